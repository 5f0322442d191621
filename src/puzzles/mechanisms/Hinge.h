// A lid, door or lever that eases between two world rotations.
#pragma once

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {

struct Hinge {
    Object& Part;
    /// By default, as the room's file built it.
    Quaternion Shut = Part.Rotation();
    Quaternion Opened;
    /// See SwingTowards.
    float Rate;
    /// The way it is heading.
    bool IsOpen = false;
    /// Eases by BlendTowards rather than SwingTowards.
    bool Linear = false;

    void Step() {
        const Quaternion target = IsOpen ? Opened : Shut;
        if (Linear) {
            BlendTowards(Part, target, Rate);
        } else {
            SwingTowards(Part, target, Rate);
        }
    }

    /// Puts it there at once.
    void Set(bool open) {
        IsOpen = open;
        Part.SetRotation(open ? Opened : Shut);
    }

    /// For one that every tap opens or shuts, with its sound.
    void ToggleIfHit(const Object& hit) {
        if (&hit != &Part) return;
        IsOpen = !IsOpen;
        PlaySound(Part);
    }
};

}  // namespace Pellmire
