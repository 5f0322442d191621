// The camera's own movements: the entry glide, puzzle views, scripted shots and the glide back after a restart.
#include "core/GameManager.h"
#include "core/InputManager.h"
#include "engine/scene/Scene.h"

namespace Pellmire {
namespace {

/// Where the camera waits for a room, and where it goes when a view is left.
constexpr float WaitingZ = -320;
constexpr Vector3 CameraPuzzleOutPos{0, 0, -220};

constexpr float ViewFlightSeconds = 1;
constexpr float GlideSeconds = 1.5f;
/// The share of the remaining turn that a flight makes in a step.
constexpr float TurnShare = 5 * FrameTime;

/// In world units, or degrees, a second.
constexpr float StageEntrySpeed = 100;
constexpr float TimeRoomEntrySpeed = 15;
constexpr float InCameraSpeed = 300, InPivotSpeed = 150;
constexpr float OutCameraSpeed = 200, OutPivotSpeed = 100;
constexpr float GlideSpeed = 200;
constexpr float ScriptedTurnSpeed = 180, ScriptedZoomSpeed = 100, ScriptedPanSpeed = 20;

CurrentState State() {
    return GameManager::instance->_CurrentState;
}

/// Moves a value up or down by a step, and stops it at the target once it has passed that.
bool StepPast(float& value, float target, float step) {
    value += step;
    const bool passed = (value - target) * step > 0;
    if (passed) value = target;
    return passed;
}

}  // namespace

void InputManager::CameraPuzzleIn(const CameraPose& view) {
    // From one view to the next, the way back still leads to where the player stood.
    if (!CameraOriginRot) CameraOriginRot = CameraParent->Rotation();
    BeginFlight(view);
    // Only Play resets the touch state, and the view's controls answer to Idle alone.
    GameManager::instance->ChangeTouch(CurrentTouch::Idle);
    SlideSprite->SetActive(false);
    PauseButton->SetActive(false);
    NextButton->SetActive(false);
}

void InputManager::CameraPuzzleOut() {
    if (State() != CurrentState::InPuzzle || CameraOutPuzzle) return;
    StopMoving();
    CameraOutPuzzle = true;
    PuzzleExit->SetActive(false);
}

void InputManager::CameraMoved(const CameraPose& shot) {
    const bool free = State() == CurrentState::Play || State() == CurrentState::CameraMove;
    // In the time-attack mode it is the clear panel that asks, on the way to the next room.
    if (!free && !IsTimeAttack()) {
        heldShot_ = shot;
        return;
    }
    // A shot asked for while another flies takes its place, but the flight still ends when the first would have.
    if (State() == CurrentState::CameraMove && CameraInPuzzle) {
        flightTarget_ = shot;
        return;
    }
    GameManager::instance->ChangeState(CurrentState::CameraMove);
    BeginFlight(shot);
}

void InputManager::RestartGame() {
    StopMoving();
    CameraOriginRot.reset();
    GameManager::instance->ChangeState(CurrentState::Restart);
}

void InputManager::CameraReset(int /*type*/) {
    StopMoving();
    CameraOriginRot.reset();
    CameraParent->SetLocalRotation(StartPose.Rotation);
    CameraParent->SetLocalPosition(StartPose.Pivot);
    SetCameraZ(WaitingZ);
    // A stage may end inside a view, and a time room starts without StageStartSetting.
    StageStartSetting();
}

void InputManager::CameraRotate(bool rotateright, float angle, float zoom, Vector3 mainpos) {
    ComplateRotate = ComplateZoom = CanTouch = false;
    CameraRotateRight = rotateright;
    CameraAngle = angle;
    CameraZoom = zoom;
    MainCameraPos = mainpos;
    ZoomIn = CameraZ() < zoom;
}

void InputManager::BeginFlight(const CameraPose& target) {
    StopMoving();
    flightTarget_ = target;
    CameraInPuzzle = true;
}

/// Ends the flight and the springs that are under way, so that none of them acts on the next pose.
void InputManager::StopMoving() {
    CameraInPuzzle = CameraOutPuzzle = false;
    ScailDown = ScailUp = SpringHorizontal = false;
    CameraMoveTime = 0;
}

void InputManager::GlideIn() {
    if (CameraZ() < FarZ) {
        SetCameraZ(CameraZ() + (IsTimeAttack() ? TimeRoomEntrySpeed : StageEntrySpeed) * FrameTime);
        return;
    }
    SetCameraZ(FarZ);
    // A time room is put into Play by its count-down.
    if (!IsTimeAttack()) GameManager::instance->ChangeState(CurrentState::Play);
}

void InputManager::FlyIntoView() {
    CameraParent->SetRotation(Slerp(CameraParent->Rotation(), flightTarget_.Rotation, TurnShare));
    Approach(flightTarget_, InCameraSpeed, InPivotSpeed);
    if (HasFlownFor(ViewFlightSeconds, flightTarget_.Rotation)) PuzzleExit->SetActive(true);
}

void InputManager::FlyOutOfView() {
    const CameraPose back{StartPose.Pivot, CameraOriginRot.value_or(CameraParent->Rotation()), CameraPuzzleOutPos.z};
    CameraParent->SetRotation(Slerp(CameraParent->Rotation(), back.Rotation, TurnShare));
    Approach(back, OutCameraSpeed, OutPivotSpeed);
    if (!HasFlownFor(ViewFlightSeconds, back.Rotation)) return;

    CameraOriginRot.reset();
    SlideSprite->SetActive(true);
    PauseButton->SetActive(true);
    if (NextButtonOn) NextButton->SetActive(true);
    GameManager::instance->ChangeState(CurrentState::Play);
}

void InputManager::Glide(const CameraPose& target) {
    CameraParent->SetRotation(Lerp(CameraParent->Rotation(), target.Rotation, TurnShare));
    Approach(target, GlideSpeed, GlideSpeed);
    if (!HasFlownFor(GlideSeconds, target.Rotation)) return;
    GameManager::instance->ChangeState(IsTimeAttack() ? CurrentState::Start : CurrentState::Play);
}

void InputManager::Approach(const CameraPose& target, float cameraSpeed, float pivotSpeed) {
    SetCameraZ(MoveTowards(CameraZ(), target.Z, cameraSpeed * FrameTime));
    CameraParent->SetLocalPosition(MoveTowards(CameraParent->LocalPosition(), target.Pivot, pivotSpeed * FrameTime));
}

/// Counts a step of the flight, and ends it when its time is up. Only the rotation is then made exact.
bool InputManager::HasFlownFor(float seconds, Quaternion endRotation) {
    CameraMoveTime += FrameTime;
    if (CameraMoveTime <= seconds) return false;
    StopMoving();
    CameraParent->SetRotation(endRotation);
    return true;
}

void InputManager::RunScriptedTurn() {
    if (!ComplateRotate) {
        Vector3 angles = CameraParent->EulerAngles();
        ComplateRotate =
            StepPast(angles.y, CameraAngle, (CameraRotateRight ? -1.0f : 1.0f) * ScriptedTurnSpeed * FrameTime);
        CameraParent->SetEulerAngles(angles);
    }
    if (!ComplateZoom) {
        float z = CameraZ();
        ComplateZoom = StepPast(z, CameraZoom, (ZoomIn ? 1.0f : -1.0f) * ScriptedZoomSpeed * FrameTime);
        SetCameraZ(z);
    }
    CanTouch = ComplateRotate && ComplateZoom;
    const Vector3 onTheWay = MoveTowards(CameraParent->LocalPosition(), MainCameraPos, ScriptedPanSpeed * FrameTime);
    CameraParent->SetLocalPosition(CanTouch ? MainCameraPos : onTheWay);
}

}  // namespace Pellmire
