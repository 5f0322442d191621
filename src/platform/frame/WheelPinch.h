// Plays the mouse wheel as two fingers that spread or close around the middle of the screen, where no button of a
// stage lies.
#pragma once

#include "engine/scene/Input.h"

namespace Pellmire {

class WheelPinch {
public:
    explicit WheelPinch(Screen screen) : centre_(Screen::Width / 2, screen.Height / 2) {}

    /// Positive notches spread the fingers.
    void Scroll(float notches);
    /// Drops what is still to be played, so that the fingers lift.
    void Stop() { pixelsLeft_ = 0; }

    bool IsPlaying() const { return down_ || pixelsLeft_ != 0; }
    Input NextStep();

private:
    Input Fingers(TouchPhase phase, float growth) const;

    Vector2 centre_;
    /// The distance between the fingers, and how much it has still to grow.
    float gap_ = 0;
    float pixelsLeft_ = 0;
    bool down_ = false;
    bool justMoved_ = false;
};

}  // namespace Pellmire
