// The keys that make several copies of an entry: row, ring, along, mirror and each.
#pragma once

#include <vector>

#include "engine/content/Field.h"
#include "engine/math/Quaternion.h"

namespace Pellmire {

/// How one copy differs from the entry as it is written.
struct Copy {
    /// Added to the entry's position.
    Vector3 Offset{0};
    /// Applied after the entry's own turn.
    Quaternion Turn;
    /// -1 on each axis of the parent's frame in which the copy is mirrored.
    Vector3 Mirror{1};
    /// A map of keys that replace the entry's.
    Field Overlay;
};

bool IsRepeatKey(std::string_view key);

/// The copies that a repeat asks for; `repeat` is the value of one of its keys.
std::vector<Copy> ReadRepeat(const Field& repeat);

}  // namespace Pellmire
