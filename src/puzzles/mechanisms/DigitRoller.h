// A dial or ring with evenly spaced positions, which each tap turns on by one.
#pragma once

#include <algorithm>
#include <array>

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {

struct DigitRoller {
    Object& Part;
    /// The world rotation at position 0.
    Quaternion Zero;
    /// The part's own axis about which the positions go round.
    Vector3 Axis;
    int Positions;
    /// See SwingTowards.
    float Rate;
    int Position = 0;

    Quaternion Rotation() const {
        return Zero *
               Quaternion::AngleAxis(360.0f * static_cast<float>(Position) / static_cast<float>(Positions), Axis);
    }

    void Step() { SwingTowards(Part, Rotation(), Rate); }

    /// Puts it there at once.
    void Set(int position) {
        Position = position;
        Part.SetRotation(Rotation());
    }

    /// Turns it on, with its sound, if it is what was tapped.
    bool AdvanceIfHit(const Object& hit) {
        if (&hit != &Part) return false;
        Position = (Position + 1) % Positions;
        PlaySound(Part);
        return true;
    }
};

template <std::size_t Count>
bool Shows(const std::array<DigitRoller, Count>& rollers, const std::array<int, Count>& code) {
    return std::ranges::equal(rollers, code, {}, &DigitRoller::Position);
}

}  // namespace Pellmire
