// A part that hops once when it is tapped: up along its parent's y and down again where it stood, so that a tap that
// changes nothing else in sight is still seen to be taken. A candle, a key, a jar.
#pragma once

#include <algorithm>
#include <cmath>

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {

struct Hop {
    Object& Part;
    /// In the parent's units.
    float Height;
    float Seconds;
    /// By default, where the room's file put it.
    Vector3 Origin = Part.LocalPosition();
    /// Seconds of the hop still to come.
    float Left = 0;

    /// A hop that is under way starts over.
    void Start() { Left = Seconds; }

    /// Back where it stood, at once.
    void Stop() {
        Left = 0;
        Part.SetLocalPosition(Origin);
    }

    void Step() {
        if (Left <= 0) return;
        Left = std::max(Left - FrameTime, 0.0f);
        const float rise = std::sin((1 - Left / Seconds) * Pi);
        Part.SetLocalPosition(Origin + Vector3(0, Height * rise, 0));
    }
};

}  // namespace Pellmire
