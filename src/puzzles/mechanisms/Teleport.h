// A part that vanishes in an effect and turns up somewhere else. The effect is the part's sibling, unless it is told to
// follow the part, and has a sound.
#pragma once

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {

struct Teleport {
    Object& Part;
    Object& Effect;
    /// Local positions. By default it starts where the room's file put it.
    Vector3 Target;
    Vector3 Origin = Part.LocalPosition();
    /// Seconds spent vanishing or reappearing.
    float Time = 0;
    /// For an effect that is not the part's sibling, or a part that changes parents on its way: the effect stands
    /// wherever the part stands in the world.
    bool EffectFollowsPart = false;

    /// One step of each half. A half takes a second, hides or shows the part midway, and returns true as it ends.
    bool Vanish();
    bool Reappear();

    /// Puts the part back at its origin, shown, and the effect out.
    void Reset();

private:
    bool RunEffectAt(Vector3 position);
    /// At that local position beside the part, or wherever the part stands.
    void PlaceEffect(Vector3 position);
};

}  // namespace Pellmire
