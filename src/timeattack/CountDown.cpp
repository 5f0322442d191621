#include "timeattack/CountDown.h"

#include <cmath>

#include "core/SoundClip.h"
#include "engine/scene/Object.h"

namespace Pellmire {
namespace {

constexpr float LeadInSeconds = 0.5f;
/// In interface units from the middle.
constexpr float OffScreen = 1000;
/// A sign's speed is this many times its distance from the middle, so it lingers there.
constexpr float EasePerSecond = 10;
/// Units a frame on top of that, without which it would neither arrive nor leave.
constexpr float FirstNudge = 5;
constexpr float Nudge = 1;

}  // namespace

void CountDown::Bind(Object& group, const SoundClip& beep, const SoundClip& startSound) {
    CountStart = &group;
    for (int sign = 0; sign < SignCount; ++sign) Countobj[sign] = &group.Child(sign);
    beep_ = &beep;
    startSound_ = &startSound;
    Reset();
}

bool CountDown::Step() {
    if (CountStartAnim == 2 * SignCount) {
        Reset();
        return true;
    }
    if (CountStartAnim == LeadIn) {
        leadInSeconds_ += FrameTime;
        if (leadInSeconds_ > LeadInSeconds) ++CountStartAnim;
    } else {
        CountStart->SetActive(true);
        Slide();
    }
    return false;
}

void CountDown::Slide() {
    const int number = SignCount - 1 - CountStartAnim / 2;
    const bool comingIn = CountStartAnim % 2 == 0;
    Object& sign = *Countobj[number];

    const float CountStartSpeed = EasePerSecond * std::abs(sign.LocalPosition().x);
    const float distance = CountStartSpeed * FrameTime + (CountStartAnim == 0 ? FirstNudge : Nudge);
    const Vector3 target(comingIn ? 0 : OffScreen, 0, 0);
    sign.SetLocalPosition(MoveTowards(sign.LocalPosition(), target, distance));
    if (sign.LocalPosition().x != target.x) return;

    if (comingIn) (number == 0 ? startSound_ : beep_)->SoundOn();
    ++CountStartAnim;
}

void CountDown::Reset() {
    CountStart->SetActive(false);
    for (Object* sign : Countobj) sign->SetLocalPosition({-OffScreen, 0, 0});
    CountStartAnim = LeadIn;
    leadInSeconds_ = 0;
}

}  // namespace Pellmire
