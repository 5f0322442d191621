// A drawer, button or bolt that runs at a steady speed between two local positions.
#pragma once

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {

struct Slider {
    Object& Part;
    Vector3 Target;
    /// See SlideTowards.
    float Speed;
    /// By default, where the room's file put it.
    Vector3 Origin = Part.LocalPosition();
    /// The way it is heading.
    bool IsOut = false;

    /// One that keeps to an axis of its parent (0 for x, 1 for y, 2 for z), and is given only that coordinate.
    static Slider Along(Object& part, int axis, float origin, float target, float speed) {
        Slider slider{part, part.LocalPosition(), speed};
        slider.Origin[axis] = origin;
        slider.Target[axis] = target;
        return slider;
    }

    /// True once it has arrived.
    bool Step() { return SlideTowards(Part, IsOut ? Target : Origin, Speed); }

    /// Puts it there at once.
    void Set(bool out) {
        IsOut = out;
        Part.SetLocalPosition(out ? Target : Origin);
    }

    /// For one that every tap sends out or back, with its sound. True if it was what was tapped.
    bool ToggleIfHit(const Object& hit) {
        if (&hit != &Part) return false;
        IsOut = !IsOut;
        PlaySound(Part);
        return true;
    }
};

}  // namespace Pellmire
