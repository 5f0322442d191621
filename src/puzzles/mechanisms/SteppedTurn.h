// A part that turns about an axis of its own at a steady rate to the angle that it is sent to, and rests exactly on
// it: a limb, a lever or a tube moved a step at a time. Its angle is kept as a number rather than read back from its
// rotation, so that what it shows never drifts from the step it stands for, however the steps come.
#pragma once

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {

struct SteppedTurn {
    Object& Part;
    /// Its own axis, about which it turns.
    Vector3 Axis;
    float DegreesPerSecond;
    /// Its local rotation at angle 0. By default, as the room's file built it.
    Quaternion Rest = Part.LocalRotation();
    /// The angle that it shows, and the one it is heading for; either may be negative.
    float Degrees = 0;
    float Target = 0;

    bool IsStill() const { return Degrees == Target; }

    /// Puts it there at once.
    void Set(float degrees) {
        Degrees = Target = degrees;
        Show();
    }

    /// True once it rests on its target.
    bool Step() {
        if (IsStill()) return true;
        Degrees = MoveTowards(Degrees, Target, DegreesPerSecond * FrameTime);
        Show();
        return IsStill();
    }

    void Show() const { Part.SetLocalRotation(Rest * Quaternion::AngleAxis(Degrees, Axis)); }
};

}  // namespace Pellmire
