// The twelve rooms of the time-attack mode: where each stands, and how many objects it holds.
#pragma once

#include "core/Themes.h"

namespace Pellmire {

struct Placement;

/// The resources "TimeObject/0" and "TimeUIObject/0" onwards.
inline constexpr int TimeObjectCount = 135;

/// The room's pose, and the light that the mode shows it in.
Placement TimeRoomPlacement(int room);
/// The number of the room's spots, "FindObject/0" onwards. A run puts an object on each.
int TimeRoomSpotCount(int room);

}  // namespace Pellmire
