// What the player does in one step, and the screen that it is measured on.
#pragma once

#include <array>

#include "engine/math/Math.h"

namespace Pellmire {

/// Gesture speeds are per pixel, so the game always sees a screen of this width, whatever is drawn on. Positions
/// count from the bottom left.
struct Screen {
    static constexpr float Width = 1080;
    float Height = 2340;

    float Ratio() const { return Height / Width; }
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// The same from Began to Ended or Canceled.
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{0};
    /// The movement since the step before.
    Vector2 Delta{0};
};

struct Input {
    static constexpr int MaxTouches = 5;

    /// The first `TouchCount` are down, oldest first.
    std::array<Touch, MaxTouches> Touches{};
    int TouchCount = 0;
    bool BackPressed = false;
};

}  // namespace Pellmire
