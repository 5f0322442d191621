/*
 * Carries each step of a stage from its pending set-up through EveryStep and the state and drag
 * gates to one finger's touch, and then to Animate. The touch becomes a call to OnTap, OnPress or
 * OnMove with the object it hit, which is where a stage's own rules take over. Set-up reads one
 * character of the recorded score for each hidden object, restores that object from it, and calls
 * Restore last, since the stage poses its mechanisms by the flags just filled in.
 */
#include "core/StageController.h"

#include "core/HiddenObject.h"
#include "core/HiddenSelelt.h"
#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "services/MultiplayManager.h"

namespace Pellmire {

StageController::StageController(Object& room, int stage)
    : HiddenItem(room.Get<HiddenSelelt>()._HiddenObject), room_(room), stage_(stage) {
    for (int slot = 0; slot < ItemCount; ++slot) HiddenItemPos[slot] = HiddenItem[slot]->LocalPosition();
}

void StageController::Initialization() {
    // A check or a shot left over from before must not solve the room that is being set up.
    StopAllRoutines();
    InputManager::instance->CancelHeldShot();
    openView_ = nullptr;
    for (PuzzleView* view : views_) view->Reset();

    std::string& score = Record().StageScore[stage_];
    // The exchange stands first so that a restart request is used up on a lesson too. The score is
    // a reference, so the reset goes straight into the record.
    if (std::exchange(ReStartGame, false) || IsTutorialStage(stage_)) score = "00000";
    for (int slot = 0; slot < ItemCount; ++slot) {
        GetHiddenItem[slot] = score[slot] == '1';
        HiddenItem[slot]->Get<HiddenObject>().Restore(GetHiddenItem[slot]);
        // With "01000" the object in slot 1 is not moved here, while the other four go back to
        // where they lay at construction.
        if (!GetHiddenItem[slot]) HiddenItem[slot]->SetLocalPosition(HiddenItemPos[slot]);
    }
    Restore();
}

void StageController::PuzzleOut() {
    if (openView_) openView_->Leave();
}

bool StageController::TakesTapsIn(CurrentState state) {
    return state == CurrentState::Play || state == CurrentState::InPuzzle || state == CurrentState::CameraMove;
}

void StageController::Update() {
    if (std::exchange(InitializationStage, false)) Initialization();
    EveryStep();
    // This comes before the state gate, so a held part is let go even in a state that takes no
    // taps.
    if (GetScene().GetInput().TouchCount == 0) held_ = nullptr;
    if (!WorksIn(GameManager::instance->_CurrentState)) return;
    const Input& input = GetScene().GetInput();
    // One finger that drags the room holds everything still.
    if (input.TouchCount == 1 && GameManager::instance->_CurrentTouch != CurrentTouch::Idle) return;
    if (input.TouchCount == 1) HandleTouch();
    Animate();
}

void StageController::HandleTouch() {
    const Touch& touch = GetScene().GetInput().Touches[0];
    switch (touch.Phase) {
        case TouchPhase::Ended:
            // The lift asks InputManager for the tapped object instead of casting a ray here.
            if (Object* hit = InputManager::instance->TappedObject()) OnTap(*hit);
            OnLift();
            break;
        case TouchPhase::Began:
            if (Object* hit = CastFrom(touch)) {
                held_ = hit;
                OnPress(*hit);
            }
            break;
        case TouchPhase::Moved:
            if (Object* hit = FollowsMoves ? CastFrom(touch) : nullptr) OnMove(*hit);
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            break;
    }
}

Object* StageController::CastFrom(const Touch& touch) const {
    const Ray ray = InputManager::instance->MainCamera->ScreenPointToRay(touch.Position);
    const std::optional<RaycastHit> hit = Raycast(GetScene(), ray);
    return hit ? hit->Target : nullptr;
}

void StageController::Reveal(const CameraPose& shot) {
    InputManager::instance->CameraMoved(shot);
}

void StageController::Collect(int slot) {
    HiddenItem[slot]->Get<HiddenObject>().HiddenObjectTouch();
}

bool StageController::IsFound(int slot) const {
    return HiddenItem[slot]->Get<HiddenObject>().IsFound();
}

bool StageController::FingerIsDown() const {
    return GetScene().GetInput().TouchCount > 0;
}

}  // namespace Pellmire
