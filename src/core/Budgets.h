// What a room may cost to draw. The tests hold every room to these counts, and the benchmark every frame.
#pragma once

#include "engine/render/DrawCost.h"

namespace Pellmire {

/// A whole frame's draw calls, the interface's included.
inline constexpr int StageFrameDrawCalls = 100;
inline constexpr int TimeFrameDrawCalls = 200;

/// What a room itself may spend, shadows included, leaving the rest of a frame's draw calls to the interface.
inline constexpr DrawBudget StageRoomBudget{60'000, 80};
inline constexpr DrawBudget TimeRoomBudget{100'000, 180};

/// A drawn frame may take this many times as long as its floor: the same triangles in one plain draw call.
inline constexpr double FrameOverFloor = 1.5;

}  // namespace Pellmire
