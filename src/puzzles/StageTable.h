// Which class controls which stage.
#pragma once

namespace Pellmire {

class Object;

/// Gives a freshly built room its controller. Throws if the stage has none, or the room lacks one of its parts.
void AddStageController(Object& room, int stage);

}  // namespace Pellmire
