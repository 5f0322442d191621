/*
 * Helpers that act on a part once per call and keep no state: each motion starts from the part's
 * present pose, so callers repeat it every step.
 */
#include "puzzles/mechanisms/Part.h"

#include "core/SoundClip.h"
#include "engine/physics/Collider.h"

namespace Pellmire {

void PlaySound(const Object& part) {
    part.Get<SoundClip>().SoundOn();
}

void SetTouchable(const Object& part, bool touchable) {
    part.Get<Collider>().Enabled = touchable;
}

void SetTouchable(std::span<Object* const> parts, bool touchable) {
    for (const Object* part : parts) SetTouchable(*part, touchable);
}

void SwingTowards(Object& part, Quaternion rotation, float rate) {
    // At rate 3, a step of 0.02 s closes 6% of the angle left, so the turn slows as it nears.
    part.SetRotation(Slerp(part.Rotation(), rotation, rate * FrameTime));
}

void BlendTowards(Object& part, Quaternion rotation, float rate) {
    part.SetRotation(Lerp(part.Rotation(), rotation, rate * FrameTime));
}

bool SlideTowards(Object& part, Vector3 position, float speed) {
    part.SetLocalPosition(MoveTowards(part.LocalPosition(), position, speed * FrameTime));
    // Exact comparison works because MoveTowards lands on the target instead of overshooting.
    return part.LocalPosition() == position;
}

}  // namespace Pellmire
