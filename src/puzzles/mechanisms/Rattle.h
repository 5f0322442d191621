// A part that shakes on the spot for a moment, about one axis of its parent, and settles where it stood: the answer
// of something locked to a tap, so that the player sees the tap was taken and that it will not give yet.
#pragma once

#include <algorithm>
#include <cmath>

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {

struct Rattle {
    Object& Part;
    /// The parent's axis that it shakes about.
    Vector3 Axis;
    /// How far each way at first; the shake dies away from there.
    float Degrees;
    float Seconds = 0.5f;
    float ShakesPerSecond = 9;
    /// By default, as the room's file built it.
    Quaternion Rest = Part.LocalRotation();
    /// Seconds of the shake still to come.
    float Left = 0;

    /// A shake that is under way starts over.
    void Start() { Left = Seconds; }

    /// Back as it stood, at once.
    void Stop() {
        Left = 0;
        Part.SetLocalRotation(Rest);
    }

    void Step() {
        if (Left <= 0) return;
        Left = std::max(Left - FrameTime, 0.0f);
        if (Left == 0) {
            Part.SetLocalRotation(Rest);
            return;
        }
        const float left = Left / Seconds;
        const float swing = std::sin((1 - left) * Seconds * ShakesPerSecond * 2 * Pi);
        Part.SetLocalRotation(Rest * Quaternion::AngleAxis(Degrees * left * swing, Axis));
    }
};

}  // namespace Pellmire
