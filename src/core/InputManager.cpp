/*
 * Binds the camera rig and the game panel's controls, then lets the game state pick the camera's
 * work in each LateUpdate. In Play a held shot goes first, then the fingers or a scripted turn;
 * views, shots and restarts run their flights instead. Taps go to the components of the object
 * that was hit, and the button handlers turn to the current stage's controller. Load has to run
 * first, since the rest works through the pointers it fills.
 */
#include "core/InputManager.h"

#include "core/GameManager.h"
#include "core/HiddenObject.h"
#include "core/SoundClip.h"
#include "core/StageController.h"
#include "core/StageManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "interface/PanelManager.h"
#include "timeattack/TimeObject.h"

namespace Pellmire {
namespace {

/// The part of the screen's height, from the bottom, in which a finger turns the room.
constexpr float TurnStripShare = 0.2f;
constexpr float StateChangeSeconds = 0.5f;

}  // namespace

void InputManager::Load(const Field& settings) {
    Behaviour::Load(settings);
    _PanelManager = &Owner().Get<PanelManager>();
    CameraParent = &GetScene().Find("CameraParent");
    MainCamera = &CameraParent->Child("Main Camera").Get<Camera>();
    // On a screen 1000 high, touches that begin below 200 turn the room.
    TouchDivision = GetScene().GetScreen().Height * TurnStripShare;
    SlideSprite = &Owner().Child("GamePanel/Slide");
    PuzzleExit = &Owner().Child("GamePanel/PuzzleExit");
    PauseButton = &Owner().Child("GamePanel/Pause");
    NextButton = &Owner().Child("GamePanel/Next");
    ButtonSound = &Owner().Child("Sounds/Button").Get<SoundClip>();
}

void InputManager::LateUpdate() {
    GameManager& game = *GameManager::instance;
    switch (game._CurrentState) {
        case CurrentState::Menu:
            DetectMenuSwipe();
            break;
        case CurrentState::Start:
            GlideIn();
            break;
        case CurrentState::Play:
            if (heldShot_) {
                CameraMoved(*heldShot_);
                // Dropped only after the call, because CameraMoved takes the shot by reference and
                // copies it as the flight's target.
                CancelHeldShot();
            } else if (CanTouch) {
                HandleTouches();
            } else {
                // CameraRotate clears CanTouch, and this sets it again once both turn and zoom are
                // complete.
                RunScriptedTurn();
            }
            break;
        case CurrentState::ChangeToPlay:
        case CurrentState::ChangeToMenu:
            ResetTime += FrameTime;
            if (ResetTime <= StateChangeSeconds) break;
            // Both changes share this timer, so it goes back to zero for the next one.
            ResetTime = 0;
            game.ChangeState(game._CurrentState == CurrentState::ChangeToPlay ? CurrentState::Play
                                                                              : CurrentState::Menu);
            break;
        case CurrentState::InPuzzle:
            // A fourth find in the view shows the skip button, which has to wait until the view is left.
            NextButton->SetActive(false);
            // Starting either flight clears the other's flag through StopMoving. With neither set,
            // the camera rests in the view.
            if (CameraInPuzzle) FlyIntoView();
            if (CameraOutPuzzle) FlyOutOfView();
            break;
        case CurrentState::CameraMove:
            if (CameraInPuzzle) Glide(flightTarget_);
            break;
        case CurrentState::Restart:
            // Needs no flag: the state alone keeps this glide going until Glide itself changes it.
            Glide(StartPose);
            break;
        case CurrentState::Pause:
        case CurrentState::GameOver:
        case CurrentState::Clear:
        case CurrentState::Ads:
            break;
    }
}

void InputManager::StageStartSetting() {
    CancelHeldShot();
    SlideSprite->SetActive(true);
    PuzzleExit->SetActive(false);
}

// The tests are independent, so an object that carries several of these components passes the tap
// to each.
void InputManager::SignalTouch(Object& hitobj) {
    if (auto* hidden = hitobj.TryGet<HiddenObject>()) hidden->HiddenObjectTouch();
    if (auto* controller = hitobj.TryGet<StageController>()) controller->TouchedByCore();
    if (auto* target = hitobj.TryGet<TimeObject>()) target->HiddenObjectTouch();
}

void InputManager::PuzzleOut() {
    if (StageController* controller = StageManager::instance->CurrentController()) controller->PuzzleOut();
}

void InputManager::TutorialNext() {
    StageController* controller = StageManager::instance->CurrentController();
    if (!controller || !IsTutorialStage(StageManager::instance->NowStage)) return;
    controller->TutorialNext();
    ButtonSound->SoundOn();
}

// Pivot and z are local but the rotation is the world one, which is how the flights apply a pose.
CameraPose InputManager::CurrentPose() const {
    return {CameraParent->LocalPosition(), CameraParent->Rotation(), CameraZ()};
}

bool InputManager::IsTimeAttack() const {
    return _PanelManager->_GameType == GameType::TimeFind;
}

float InputManager::CameraZ() const {
    return MainCamera->Owner().LocalPosition().z;
}

// Keeps x and y at zero, so that the camera stays on the pivot's axis; panning moves CameraParent
// instead.
void InputManager::SetCameraZ(float z) {
    MainCamera->Owner().SetLocalPosition({0, 0, z});
}

}  // namespace Pellmire
