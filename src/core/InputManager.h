// The camera rig, and the fingers that move it. Late in every step it runs whatever the game state calls for: the entry
// glide, turning, panning, zooming and tapping, or a flight.
#pragma once

#include <cstdint>
#include <optional>

#include "core/CameraPose.h"
#include "core/SingleInstance.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class Camera;
class PanelManager;
class SoundClip;
struct Touch;

class InputManager : public Behaviour {
public:
    /// The camera's z at rest lies between these.
    static constexpr float FarZ = -280;
    static constexpr float NearZ = -45;

    static inline InputManager* instance = nullptr;

    void Load(const Field& settings) override;
    void LateUpdate() override;

    void StageStartSetting();
    /// Flies into a puzzle view. The caller sets the state InPuzzle.
    void CameraPuzzleIn(const CameraPose& view);
    /// Flies out of it again; does nothing outside the state InPuzzle.
    void CameraPuzzleOut();
    /// A scripted shot. One that a stage asks for while the camera is not free is held until the state is Play; one
    /// asked for during another shot changes where that goes, not when it ends.
    void CameraMoved(const CameraPose& shot);
    void CancelHeldShot() { heldShot_.reset(); }
    bool HasHeldShot() const { return heldShot_.has_value(); }
    /// Glides back to the start pose.
    void RestartGame();
    /// Puts the rig where the next entry glide begins. The type makes no difference.
    void CameraReset(int type);
    /// A scripted turn to a yaw, a camera z and a pivot position, during which touches are ignored.
    void CameraRotate(bool rotateright, float angle, float zoom, Vector3 mainpos);

    /// Hands a tapped object on to whatever it carries.
    void SignalTouch(Object& hitobj);
    /// What the finger that is lifted in this step was lifted from, or null. The ray is cast once a step, before
    /// anything that the tap sets going has moved, so that the stage's controller and the core see the same thing.
    Object* TappedObject();
    /// The exit button of a puzzle view, and the tutorial's Next button.
    void PuzzleOut();
    void TutorialNext();
    void NextButtonOnSetting(bool state) { NextButtonOn = state; }

    /// The rig as it stands.
    CameraPose CurrentPose() const;

    PanelManager* _PanelManager = nullptr;
    Object* CameraParent = nullptr;
    Camera* MainCamera = nullptr;
    /// A touch that begins below this height turns the room; one above it pans.
    float TouchDivision = 0;
    bool CanTouch = true;
    /// Seconds spent on each gesture, for the first lesson.
    float RotateTime = 0, MovedTime = 0, ZoomTime = 0;
    /// A flight into a view or a scripted shot is running.
    bool CameraInPuzzle = false;
    /// A flight out of a view is running.
    bool CameraOutPuzzle = false;
    Object* SlideSprite = nullptr;
    Object* PuzzleExit = nullptr;
    Object* PauseButton = nullptr;
    Object* NextButton = nullptr;
    /// Whether NextButton comes back when a view is left.
    bool NextButtonOn = false;
    SoundClip* ButtonSound = nullptr;
    bool CanMoved = true, CanRotated = true, CanZoom = true;

private:
    bool IsTimeAttack() const;
    float CameraZ() const;
    void SetCameraZ(float z);

    // InputManagerTouch.cpp
    void DetectMenuSwipe();
    void HandleTouches();
    void HandleNoTouch();
    void HandleOneTouch(const Touch& touch);
    void HandlePinch(const Touch& first, const Touch& second);
    void ShowTurnCue(bool left);
    void Turn(float pixels);
    void Pan(Vector2 pixels);
    float PanOvershoot() const;
    void RunSprings();

    // InputManagerFlights.cpp
    void BeginFlight(const CameraPose& target);
    void StopMoving();
    void GlideIn();
    void FlyIntoView();
    void FlyOutOfView();
    void Glide(const CameraPose& target);
    void Approach(const CameraPose& target, float cameraSpeed, float pivotSpeed);
    bool HasFlownFor(float seconds, Quaternion endRotation);
    void RunScriptedTurn();

    /// The last sample of a single finger, and the last distance between two.
    Vector2 OneTouchPos{0};
    float StartDist = 0;
    /// Springs that are pending: back from too near, forward from too far, and towards the middle.
    bool ScailDown = false, ScailUp = false, SpringHorizontal = false;
    bool DragStop = false;
    bool Draged = false;
    /// Two fingers have been down since the screen was last free.
    bool DuobleTouch = false;
    bool TouchRotate = false;
    /// How far the finger on the strip has gone across since it came down, in pixels.
    float stripTravel_ = 0;
    /// Movement counted towards a drag. It carries over from one touch to the next.
    float DragTime = 0;
    float ResetTime = 0;
    float CameraMoveTime = 0;

    bool ComplateRotate = false, ComplateZoom = false, CameraRotateRight = false, ZoomIn = false;
    float CameraAngle = 0, CameraZoom = 0;
    Vector3 MainCameraPos{0};

    CameraPose flightTarget_;
    /// The rotation to return to from the view that is open.
    std::optional<Quaternion> CameraOriginRot;
    std::optional<CameraPose> heldShot_;
    /// The step in which the tap's ray was cast, and what it hit.
    std::uint64_t tapStep_ = 0;
    Object* tapped_ = nullptr;

    SingleInstance<InputManager> single_{instance, this};
};

}  // namespace Pellmire
