// The meshes of things to find, made from the very props that lie in the rooms.
#pragma once

#include <memory>

#include "engine/mesh/Mesh.h"

namespace Pellmire {

class Resources;

/// A stage's object as the item bar shows it: centred, and fitted into a box of side 1.
std::shared_ptr<Mesh> BuildStageItemIcon(Resources& resources, int stage, int slot);
/// The same for an object of the time-attack mode.
std::shared_ptr<Mesh> BuildTimeObjectIcon(Resources& resources, int number);
/// An object of the time-attack mode, standing on its origin, at the one size that all have in a room's own units.
std::shared_ptr<Mesh> BuildTimeObject(Resources& resources, int number);

/// The scene files, for Resources.
std::string StageRoomFile(int stage);
std::string TimeRoomFile(int room);
inline constexpr const char* TimeObjectsFile = "rooms/time-objects";

}  // namespace Pellmire
