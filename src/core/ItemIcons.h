// What the item bar and the time-attack strip share: how their models turn, and the check marks over them.
#pragma once

#include <algorithm>

namespace Pellmire {

inline constexpr float IconRestSeconds = 10;
inline constexpr float IconTurnDegreesPerSecond = 100;

/// In the world, in front of the models.
inline constexpr float CheckMarkZ = -0.8f;

/// The wider the screen, the larger the mark.
inline float CheckMarkScale(float screenRatio) {
    const float factor = 3.166667f - screenRatio;
    return 243.75f * (factor > 1.1f ? factor * 0.95f : std::max(factor, 1.0f));
}

}  // namespace Pellmire
