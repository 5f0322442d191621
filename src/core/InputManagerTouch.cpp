// The fingers: turning, panning, zooming and tapping, and the springs that keep the room in sight.
#include <cmath>

#include "core/GameManager.h"
#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace Pellmire {
namespace {

constexpr float SwipePixels = 30;
/// A touch on the strip that went less far than this turned the room too little to see, and was meant as a press.
constexpr float StillTapPixels = 24;
/// A touch that has moved for longer than this is a drag, and no tap.
constexpr float DragSeconds = 0.2f;
/// A use timer starts again with the next gesture once it is past this.
constexpr float LongUseSeconds = 10;

/// For each pixel that the fingers move in a step, times the step's length.
constexpr float TurnDegrees = 7;
constexpr float ScailSpeed = 10;
/// A pinch may carry the camera this near before the spring takes it back.
constexpr float NearestZ = -35;

/// In world units a second.
constexpr float ZoomSpringSpeed = 200;
constexpr float PanSpringSpeed = 50;

/// Where the finger was a step ago. Gestures work on these samples, and so follow the finger one step late.
Vector2 Sample(const Touch& touch) {
    return touch.Position - touch.Delta;
}

void RestartIfLong(float& useTime) {
    if (useTime > LongUseSeconds) useTime = 0;
}

/// A triangle wave that agrees with the cosine at the right angles.
float TriangleCosine(float degrees) {
    return std::abs(std::fmod(degrees + 360, 360.0f) - 180) / 90 - 1;
}

/// World units a pixel; the nearer the camera, the finer.
float PanScale(float cameraZ) {
    return 0.023f * (1 - (cameraZ + 270) / 340);
}

}  // namespace

void InputManager::DetectMenuSwipe() {
    const Input& input = GetScene().GetInput();
    if (input.TouchCount != 1) return;
    const Touch& touch = input.Touches[0];
    const bool began = touch.Phase == TouchPhase::Began;
    const bool swiped =
        touch.Phase == TouchPhase::Moved && DragStop && std::abs(Sample(touch).x - OneTouchPos.x) > SwipePixels;
    if (!began && !swiped) return;
    DragStop = began;
    OneTouchPos = Sample(touch);
}

void InputManager::HandleTouches() {
    const Input& input = GetScene().GetInput();
    if (input.TouchCount == 0) {
        HandleNoTouch();
    } else if (input.TouchCount == 1) {
        // The finger that is left over from a pinch does nothing.
        if (DuobleTouch) return;
        HandleOneTouch(input.Touches[0]);
    } else if (input.TouchCount == 2) {
        HandlePinch(input.Touches[0], input.Touches[1]);
    }
    RunSprings();
}

Object* InputManager::TappedObject() {
    const Input& input = GetScene().GetInput();
    if (input.TouchCount != 1 || input.Touches[0].Phase != TouchPhase::Ended) return nullptr;
    if (tapStep_ != GetScene().Steps()) {
        tapStep_ = GetScene().Steps();
        const std::optional<RaycastHit> hit =
            Raycast(GetScene(), MainCamera->ScreenPointToRay(input.Touches[0].Position));
        tapped_ = hit ? hit->Target : nullptr;
    }
    return tapped_;
}

void InputManager::HandleNoTouch() {
    GameManager::instance->ChangeTouch(CurrentTouch::Idle);
    DuobleTouch = false;
    Draged = false;
    RestartIfLong(ZoomTime);
    if (PanOvershoot() > 0) SpringHorizontal = true;
    if (CameraZ() > NearZ) {
        ScailDown = true;
    } else if (CameraZ() < FarZ) {
        ScailUp = true;
    }
}

void InputManager::HandleOneTouch(const Touch& touch) {
    if (touch.Phase == TouchPhase::Ended && !Draged) {
        if (Object* hit = TappedObject()) SignalTouch(*hit);
        if (TouchRotate && CanRotated && stripTravel_ < StillTapPixels) {
            ShowTurnCue(touch.Position.x < Screen::Width / 2);
        }
    } else if (touch.Phase == TouchPhase::Began) {
        OneTouchPos = Sample(touch);
        TouchRotate = OneTouchPos.y < TouchDivision;
        stripTravel_ = 0;
        RestartIfLong(TouchRotate ? RotateTime : MovedTime);
    } else if (touch.Phase == TouchPhase::Moved) {
        const Vector2 OneDragPos = Sample(touch);
        const Vector2 movement = OneDragPos - OneTouchPos;
        if (TouchRotate && CanRotated) Turn(movement.x);
        stripTravel_ += std::abs(movement.x);
        if (!TouchRotate && CanMoved) Pan(movement);
        OneTouchPos = OneDragPos;

        if (Draged) return;
        DragTime += FrameTime;
        if (DragTime <= DragSeconds) return;
        Draged = true;
        DragTime = 0;
        GameManager::instance->ChangeTouch(CurrentTouch::Drag);
    }
}

void InputManager::HandlePinch(const Touch& first, const Touch& second) {
    GameManager::instance->ChangeTouch(CurrentTouch::Zoom);
    DuobleTouch = true;

    const auto eitherIs = [&](TouchPhase phase) { return first.Phase == phase || second.Phase == phase; };
    const float NowDist = glm::distance(Sample(first), Sample(second));
    if (eitherIs(TouchPhase::Began)) {
        StartDist = NowDist;
    } else if (eitherIs(TouchPhase::Moved) && CanZoom) {
        if (NowDist > 0) ZoomTime += FrameTime;
        const float spread = NowDist - StartDist;
        const bool atLimit = (spread > 0 && CameraZ() > NearestZ) || (spread < 0 && CameraZ() < FarZ);
        if (!atLimit) SetCameraZ(CameraZ() + spread * FrameTime * ScailSpeed);
        StartDist = NowDist;
    }
}

/// A tap turns nothing, so the strip shows the finger that would: a drag towards the side that was tapped.
void InputManager::ShowTurnCue(bool left) {
    Object& shown = SlideSprite->Child(left ? "Cue0" : "Cue1");
    Object& other = SlideSprite->Child(left ? "Cue1" : "Cue0");
    other.SetActive(false);
    // Shown afresh, so that its stroke starts again from the middle.
    shown.SetActive(false);
    shown.SetActive(true);
}

void InputManager::Turn(float pixels) {
    RotateTime += FrameTime;
    const Quaternion turn = Quaternion::AngleAxis(pixels * FrameTime * TurnDegrees, {0, 1, 0});
    CameraParent->SetLocalRotation((turn * CameraParent->LocalRotation()).Normalized());
}

void InputManager::Pan(Vector2 pixels) {
    MovedTime += FrameTime;
    const float yaw = CameraParent->LocalEulerAngles().y;
    const float cosine = TriangleCosine(yaw);
    const float sine = TriangleCosine(yaw - 90);
    // The pivot goes against the finger, so that the room follows it.
    const Vector2 step = -pixels * PanScale(CameraZ());
    const Vector3 offset{step.x * cosine + step.y * sine, 0, step.y * cosine - step.x * sine};
    CameraParent->SetLocalPosition(CameraParent->LocalPosition() + offset);
}

/// How far the pivot lies outside the area in which it may rest; negative inside.
float InputManager::PanOvershoot() const {
    const Vector3 pivot = CameraParent->LocalPosition();
    return std::hypot(pivot.x, pivot.z) - (pivot.z + 270) / 11.5f;
}

void InputManager::RunSprings() {
    if (ScailDown) {
        SetCameraZ(glm::max(CameraZ() - ZoomSpringSpeed * FrameTime, NearZ));
        ScailDown = CameraZ() > NearZ;
    } else if (ScailUp) {
        SetCameraZ(glm::min(CameraZ() + ZoomSpringSpeed * FrameTime, FarZ));
        ScailUp = CameraZ() < FarZ;
    }
    if (SpringHorizontal) {
        const Vector3 pivot = CameraParent->LocalPosition();
        CameraParent->SetLocalPosition(MoveTowards(pivot, {0, pivot.y, 0}, PanSpringSpeed * FrameTime));
        SpringHorizontal = PanOvershoot() >= 0;
    }
}

}  // namespace Pellmire
