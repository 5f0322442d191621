#include "platform/frame/WheelPinch.h"

#include <algorithm>
#include <cmath>

namespace Pellmire {

namespace {

// In screen pixels.
constexpr float GapPerNotch = 120;
constexpr float NarrowestGap = 100, WidestGap = 1000;
constexpr float SlowestStep = 4, FastestStep = 50;
constexpr float LongestBacklog = 1000;

/// The share of what is left that one step plays, so that a notch eases out.
constexpr float Easing = 0.15f;

}  // namespace

void WheelPinch::Scroll(float notches) {
    pixelsLeft_ = std::clamp(pixelsLeft_ + notches * GapPerNotch, -LongestBacklog, LongestBacklog);
}

Input WheelPinch::NextStep() {
    if (!down_) {
        down_ = true;
        gap_ = pixelsLeft_ > 0 ? NarrowestGap : WidestGap;
        return Fingers(TouchPhase::Began, 0);
    }

    const float speed = std::clamp(std::abs(pixelsLeft_) * Easing, SlowestStep, FastestStep);
    const float growth = std::clamp(pixelsLeft_, -speed, speed);
    if (growth != 0 && gap_ + growth >= NarrowestGap && gap_ + growth <= WidestGap) {
        gap_ += growth;
        pixelsLeft_ -= growth;
        justMoved_ = true;
        return Fingers(TouchPhase::Moved, growth);
    }
    if (justMoved_) {
        // The camera follows one step late, and only in a step that moves.
        justMoved_ = false;
        return Fingers(TouchPhase::Moved, 0);
    }
    // Canceled, so that lifting presses nothing. Fingers that ran out of room take a new grip next.
    down_ = false;
    return Fingers(TouchPhase::Canceled, 0);
}

Input WheelPinch::Fingers(TouchPhase phase, float growth) const {
    const Vector2 reach(gap_ / 2, 0), delta(growth / 2, 0);
    Input input{.TouchCount = 2};
    input.Touches[0] = {0, phase, centre_ - reach, -delta};
    input.Touches[1] = {1, phase, centre_ + reach, delta};
    return input;
}

}  // namespace Pellmire
