// The small things that controllers do to the parts of a room.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Object.h"

namespace Pellmire {

/// The parts that a row of mechanisms moves, for a view's inner parts or for SetTouchable.
template <class Mechanisms>
std::vector<Object*> PartsOf(const Mechanisms& mechanisms) {
    std::vector<Object*> parts;
    for (const auto& mechanism : mechanisms) parts.push_back(&mechanism.Part);
    return parts;
}

/// Plays the part's SoundClip.
void PlaySound(const Object& part);

/// Switches colliders. A ray passes through a part that is not touchable.
void SetTouchable(const Object& part, bool touchable);
void SetTouchable(std::span<Object* const> parts, bool touchable);

/// One step of easing the world rotation: it closes `rate` times the remaining angle in a second.
void SwingTowards(Object& part, Quaternion rotation, float rate);
/// The same step by a normalised straight blend of the two rotations, which turns a little less far while the way is
/// long, and so eases in more gently.
void BlendTowards(Object& part, Quaternion rotation, float rate);
/// One step towards a local position, at `speed` of the parent's units a second. True once it is there.
bool SlideTowards(Object& part, Vector3 position, float speed);

}  // namespace Pellmire
