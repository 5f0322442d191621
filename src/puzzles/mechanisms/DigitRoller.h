// A dial, wheel or ring with N positions, which each tap turns on by one. Its positions are evenly spaced about an
// axis, or given as a table of rotations. It either eases towards its position, or (evenly spaced) turns towards it
// at a steady rate, one way only, and stops on it.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {

struct DigitRoller {
    Object& Part;
    /// The world rotation at position 0. By default, as the room's file built it.
    Quaternion Zero = Part.Rotation();
    /// The part's own axis about which the positions go round.
    Vector3 Axis;
    int Positions;
    /// See SwingTowards. Unused by one that turns at a rate.
    float Rate = 0;
    /// Degrees a second, for one that turns at a rate; negative turns it the other way.
    float DegreesPerSecond = 0;
    int Position = 0;
    /// The angle about Axis that it shows, from 0 to 360; kept by one that turns at a rate.
    float Degrees = 0;
    /// Zero and Table are in the parent's frame rather than the world's: for a part whose parent turns, such as a
    /// focusing ring on a tube that tilts.
    bool InParent = false;
    /// For one whose positions are not evenly spaced: the world rotation at each position, which stands in for Zero
    /// and Axis. It must hold Positions entries and outlive the roller.
    std::span<const Quaternion> Table{};
    /// Some dials turn without a click, and need no sound of their own.
    bool Quiet = false;

    float DegreesAt(int position) const {
        return 360.0f * static_cast<float>(position) / static_cast<float>(Positions);
    }
    Quaternion Rotation() const {
        return Table.empty() ? RotationAt(DegreesAt(Position)) : Table[static_cast<std::size_t>(Position)];
    }
    Quaternion RotationAt(float degrees) const { return Zero * Quaternion::AngleAxis(degrees, Axis); }

    void Step();

    /// Puts it there at once.
    void Set(int position) {
        Position = position;
        Degrees = DegreesAt(position);
        Pose(Rotation());
    }
    /// Sets the rotation in the frame that Zero is in.
    void Pose(Quaternion rotation) const {
        if (InParent) {
            Part.SetLocalRotation(rotation);
        } else {
            Part.SetRotation(rotation);
        }
    }

    /// Turns it on by one, with wrap-round and its sound, if it is what was tapped.
    bool AdvanceIfHit(const Object& hit) {
        if (&hit != &Part) return false;
        Position = (Position + 1) % Positions;
        if (!Quiet) PlaySound(Part);
        return true;
    }

    /// It has come to rest on its position.
    bool IsStill() const { return DegreesPerSecond == 0 || Degrees == DegreesAt(Position); }
};

template <std::size_t Count>
bool Shows(const std::array<DigitRoller, Count>& rollers, const std::array<int, Count>& code) {
    return std::ranges::equal(rollers, code, {}, &DigitRoller::Position);
}

}  // namespace Pellmire
