// A part that a tap lifts for a while, and that then sinks back of itself: a cup, a plate, a roof. A tap while it is
// up, or on its way, starts its time again. A tap counts when its finger lifts, so its time stands still while a finger
// is on the screen: a finger that came down on what it uncovers is never lost as it sinks.
#pragma once

#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

struct TimedLift {
    Slider Motion;
    /// How long it stays up.
    float Seconds;
    /// Whether the time counts only once it has risen all the way, rather than from the tap.
    bool FromArrival = false;
    /// Seconds counted so far.
    float Time = 0;

    bool IsLifted() const { return Motion.IsOut; }

    void Lift() {
        Motion.IsOut = true;
        Time = 0;
    }

    /// It sinks back from where it is.
    void Drop() {
        Motion.IsOut = false;
        Time = 0;
    }

    /// Returns true in the step in which its time ends. That step still moves it up; it sinks from the next. Held by a
    /// finger on the screen, it still rises, but its time stands still.
    bool Step(bool held) {
        const bool arrived = Motion.Part.LocalPosition() == Motion.Target;
        if (Motion.IsOut && !held && (!FromArrival || arrived)) Time += FrameTime;
        const bool ends = Motion.IsOut && Time > Seconds;
        Motion.Step();
        if (ends) Drop();
        return ends;
    }
};

}  // namespace Pellmire
