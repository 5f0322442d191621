// A value that swings from 1 to a peak and back at a steady speed: the swell of a button, the blink of a notice.
#pragma once

#include "engine/scene/Component.h"

namespace Pellmire {

class Pulse {
public:
    /// The peak may lie above or below 1. The speed is per second.
    constexpr Pulse(float peak, float speed) : peak_(peak), speed_(peak > 1 ? speed : -speed) {}

    /// Advances by one frame and gives the new value. It turns once it has passed an end, so it overshoots a little.
    float Step() {
        value_ += (outward_ ? speed_ : -speed_) * FrameTime;
        if (outward_ && (value_ - peak_) * speed_ > 0) {
            outward_ = false;
        } else if (!outward_ && (value_ - 1) * speed_ < 0) {
            outward_ = true;
            ++swells_;
        }
        return value_;
    }

    /// Back to 1, and about to set out for the peak.
    void Reset() {
        value_ = 1;
        outward_ = true;
        swells_ = 0;
    }

    float Value() const { return value_; }
    /// How often it has been to the peak and back since the last reset.
    int Swells() const { return swells_; }

private:
    float peak_;
    float speed_;
    float value_ = 1;
    bool outward_ = true;
    int swells_ = 0;
};

}  // namespace Pellmire
