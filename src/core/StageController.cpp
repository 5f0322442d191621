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
    openView_.reset();

    std::string& score = Record().StageScore[stage_];
    if (std::exchange(ReStartGame, false) || IsTutorialStage(stage_)) score = "00000";
    for (int slot = 0; slot < ItemCount; ++slot) {
        GetHiddenItem[slot] = score[slot] == '1';
        HiddenItem[slot]->Get<HiddenObject>().Restore(GetHiddenItem[slot]);
        if (!GetHiddenItem[slot]) HiddenItem[slot]->SetLocalPosition(HiddenItemPos[slot]);
    }
    Restore();
}

void StageController::Update() {
    if (std::exchange(InitializationStage, false)) Initialization();
    EveryStep();
    if (WorksIn(GameManager::instance->_CurrentState) && HandleTouch()) Animate();
}

bool StageController::WorksIn(CurrentState state) const {
    return state == CurrentState::Play || state == CurrentState::InPuzzle || state == CurrentState::CameraMove;
}

bool StageController::HandleTouch() {
    const Input& input = GetScene().GetInput();
    if (input.TouchCount != 1) return true;
    if (GameManager::instance->_CurrentTouch != CurrentTouch::Idle) return false;
    if (input.Touches[0].Phase != TouchPhase::Ended) return true;
    const Ray ray = InputManager::instance->MainCamera->ScreenPointToRay(input.Touches[0].Position);
    if (const std::optional<RaycastHit> hit = Raycast(GetScene(), ray)) OnTap(*hit->Target);
    // In play the core casts the same ray later in this step, and must not find what the tap has just uncovered.
    return GameManager::instance->_CurrentState != CurrentState::Play;
}

bool StageController::EnterView(const CameraPose& view) {
    GameManager& game = *GameManager::instance;
    const bool inAnother = openView_ && *openView_ != view;
    if (InputManager::instance->CameraOutPuzzle || inAnother || !StageController::WorksIn(game._CurrentState)) {
        return false;
    }
    openView_ = view;
    game.ChangeState(CurrentState::InPuzzle);
    InputManager::instance->CameraPuzzleIn(view);
    return true;
}

bool StageController::LeaveView() {
    if (InputManager::instance->CameraInPuzzle) return false;
    openView_.reset();
    InputManager::instance->CameraPuzzleOut();
    return true;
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

}  // namespace Pellmire
