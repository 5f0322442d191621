// The resources that the game loads by path.
#pragma once

namespace Pellmire {

class Resources;

/// Serves "Object/3" (a stage's room, with its controller), "UIObject/3_4" (its objects for the item bar), "Time/0",
/// "TimeObject/7" and "TimeUIObject/7".
void AddContent(Resources& resources);

}  // namespace Pellmire
