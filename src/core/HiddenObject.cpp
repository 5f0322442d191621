/*
 * Takes an object from its first report to a recorded find. A touch marks it Reported and starts a
 * delayed routine, whose last step, Vanish, parks it and passes its name to HiddenFindMode.
 * FinishFind takes that step early.
 */
#include "core/HiddenObject.h"

#include "core/GameManager.h"
#include "core/HiddenFindMode.h"
#include "engine/scene/Object.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

constexpr float VanishSeconds = 0.1f;

}  // namespace

void HiddenObject::LateUpdate() {
    // A mechanism may still be carrying the object somewhere.
    if (state_ == State::Parked && Owner().LocalPosition() != ParkingPosition) {
        Owner().SetLocalPosition(ParkingPosition);
    }
}

void HiddenObject::HiddenObjectTouch() {
    if (IsFound()) return;
    state_ = State::Reported;
    // A routine ends when its owner is hidden, which the game manager never is.
    find_ = GameManager::instance->StartRoutine(Find());
}

// Parks a found object directly and not through Vanish, so that CheckFind is not called for it.
void HiddenObject::Restore(bool found) {
    StopRoutine(find_);
    state_ = found ? State::Parked : State::Unfound;
    if (found) Owner().SetLocalPosition(ParkingPosition);
}

Routine HiddenObject::Find() {
    HiddenFindMode::Of(GetScene()).Add_CheckFind();
    MultiplayManager::Instance->SetAchievement(AchievementFirstObject);
    GameManager::instance->PlayTouchEffect(Owner().Position());

    co_await Seconds(VanishSeconds);
    Vanish();
}

void HiddenObject::FinishFind() {
    if (state_ != State::Reported) return;
    // Left running, the routine would wake after the delay and call Vanish a second time.
    StopRoutine(find_);
    Vanish();
}

void HiddenObject::Vanish() {
    state_ = State::Parked;
    Owner().SetLocalPosition(ParkingPosition);
    HiddenFindMode::Of(GetScene()).CheckFind(Owner().Name());
}

}  // namespace Pellmire
