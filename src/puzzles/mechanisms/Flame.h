// The flame of a wick. Once lit it swells from nothing, and then breathes between two sizes.
#pragma once

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {

struct Flame {
    /// Local scales.
    static constexpr float Smallest = 1.5f;
    static constexpr float Largest = 2;

    Object& Part;
    /// Scale gained in a second. It always shrinks by 1 a second.
    float SwellSpeed;
    float Scale = 0;
    bool IsSwelling = true;

    /// Shows or hides it, to swell from nothing.
    void Set(bool lit) {
        Scale = 0;
        IsSwelling = true;
        Part.SetLocalScale(Vector3(Scale));
        Part.SetActive(lit);
    }

    void Step() {
        Scale += (IsSwelling ? SwellSpeed : -1) * FrameTime;
        IsSwelling = IsSwelling ? Scale <= Largest : Scale < Smallest;
        Part.SetLocalScale(Vector3(Scale));
    }
};

}  // namespace Pellmire
