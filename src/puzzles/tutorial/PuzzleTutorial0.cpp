/*
 * Runs the first lesson as a routine and a step function that work side by side. The routine shows
 * the pages in order, allows one camera gesture at a time, and then waits for a page number that
 * it does not set itself. The step function supplies that number: on a gesture's page it moves the
 * hand, tests the camera and, once the gesture is made, raises TutorialType by one. The two meet
 * in TutorialType, so the order of the pages is part of the logic. With the gestures learnt, the
 * routine points out the apple and leaves the rest to the player.
 */
#include "puzzles/tutorial/PuzzleTutorial0.h"

#include <cmath>

#include "core/InputManager.h"
#include "core/SoundClip.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Scene.h"
#include "puzzles/mechanisms/Part.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

constexpr int Apple = 0;
constexpr CameraPose AppleShot{{6.241884f, 0, 1.922118f}, {0.1375954f, 0.8181186f, -0.2192152f, 0.5135116f}, -104};

// Each gesture's page must be followed directly by a Next page, because EveryStep gets there by
// adding one: Turning is 5 and ZoomingNext 6, Zooming 7 and PanningNext 8, Panning 9 and
// FindingNext 10. AllDone, 15, is also the page count given to the base class.
enum Page {
    Welcome = 1,
    AboutTheGame,
    ControlsFirst,
    TurningNext,
    Turning,
    ZoomingNext,
    Zooming,
    PanningNext,
    Panning,
    FindingNext,
    TheGoal,
    HelpOffered,
    TouchTheApple,
    FindTheRest,
    AllDone,
};

/// The clips of the panel's hand.
constexpr int DragClip = 0, PinchClip = 2;
/// The hand's strokes, in units of the interface: half their length, their speed, and how far the turn strip lies
/// below the text box.
constexpr float StrokeReach = 250, StrokeSpeed = 600, StripDrop = 276;
constexpr float SwayRadiansPerSecond = 3;
constexpr float EffectDegreesPerSecond = -90;

/// A gesture is learnt once it has taken the camera this far, or has been tried for this long.
constexpr float TurnedDegrees = 80, ZoomedZ = -120, PannedDistance = 8;
constexpr float TriedSeconds = 3;

}  // namespace

PuzzleTutorial0::PuzzleTutorial0(Object& room, int stage)
    : GuidedLesson(room, stage, {.FirstLabel = 0, .Count = AllDone}, Apple),
      _Animator(Tutorial_Hand.Get<Animator>()),
      Tutorial_HandPos(Tutorial_Hand.LocalPosition()),
      turnArea_(TutorialPanel.Child("TurnArea")),
      roomArea_(TutorialPanel.Child("RoomArea")),
      ItemEffect(room.GetScene().Find("UI Root/GamePanel/Hidden/Item/0/Effect")),
      ClearNext(room.GetScene().Find("GameObject/TutorialNext").Get<SoundClip>()) {}

void PuzzleTutorial0::RestoreRoom() {
    GuidedLesson::RestoreRoom();
    SetTouchable(HiddenItem, false);
    Tutorial_HandMoved = 0;
    ItemEffect.SetActive(false);
}

void PuzzleTutorial0::OnDisable() {
    // The item bar is every stage's, and the panel every lesson's.
    for (Object* shared : {&ItemEffect, &turnArea_, &roomArea_}) shared->SetActive(false);
}

Routine PuzzleTutorial0::TutorialSetting() {
    InputManager& input = *InputManager::instance;
    Record().CanHintOn = false;
    // HasMadeGesture compares these times with TriedSeconds, so time left over from earlier play
    // would pass a gesture before it had been tried.
    input.RotateTime = input.ZoomTime = input.MovedTime = 0;
    AllowGestures(false);
    co_await Seconds(1);
    for (const Page page : {Welcome, AboutTheGame, ControlsFirst, TurningNext}) {
        ShowPage(page);
        co_await Seconds(1);
        co_await NextPressed();
    }

    input.CanRotated = true;
    ShowPage(Turning);
    _Animator.SetInteger("Type", DragClip);
    // The pause gives MoveHand time to place the hand below the text box before the hand is shown.
    co_await Seconds(0.1f);
    Tutorial_Hand.SetActive(true);
    co_await PageReached(ZoomingNext);
    co_await Praise();
    co_await NextPressed();

    input.CanZoom = true;
    Demonstrate(Zooming, PinchClip, {0, 0, 0});
    co_await PageReached(PanningNext);
    co_await Praise();
    co_await NextPressed();

    input.CanMoved = true;
    // The start matches stroke 0, along x, which RestoreRoom has chosen. MoveHand carries on from
    // wherever the hand stands.
    Demonstrate(Panning, DragClip, {-StrokeReach, 0, 0});
    co_await PageReached(FindingNext);
    co_await Praise();
    co_await NextPressed();

    for (const Page page : {TheGoal, HelpOffered}) {
        ShowPage(page);
        co_await Seconds(1);
        co_await NextPressed();
    }
    ShowPage(TouchTheApple);
    // RestoreRoom has made all the hidden objects untouchable. The apple alone answers now, and
    // the others follow with FindTheRest.
    SetTouchable(*HiddenItem[Apple], true);
    ItemEffect.SetActive(true);
    co_await PointOut(AppleShot);
    ItemEffect.SetActive(false);
    Hand.SetActive(false);
    co_await Seconds(2);

    ShowPage(FindTheRest);
    SetTouchable(HiddenItem, true);
    Record().CanHintOn = true;
    co_await Seconds(3);
    HideText();
    co_await AllFound();

    MultiplayManager::Instance->SetAchievement(AchievementFirstStageClear);
    ShowPage(AllDone);
    ClearSound.SoundOn();
    co_await Seconds(1.5f);
    TutorialButton.SetActive(true);
}

void PuzzleTutorial0::Demonstrate(int page, int clip, Vector3 from) {
    ShowPage(page);
    Tutorial_Hand.SetLocalPosition(from);
    Tutorial_Hand.SetActive(true);
    _Animator.SetInteger("Type", clip);
}

// This is no routine: the chime and the hiding happen at the call, and the caller awaits only the
// second that is returned.
Wait PuzzleTutorial0::Praise() {
    ClearNext.SoundOn();
    Tutorial_Hand.SetActive(false);
    return Seconds(1);
}

void PuzzleTutorial0::EveryStep() {
    GuidedLesson::EveryStep();
    MoveHand();
    // The new page is a Next page, for which HasMadeGesture answers false, so one gesture adds
    // only one. The frames are set afterwards and thus change in the same step.
    if (HasMadeGesture()) ++TutorialType;
    turnArea_.SetActive(TutorialType == Turning);
    roomArea_.SetActive(TutorialType == Zooming || TutorialType == Panning);
    if (ItemEffect.IsActive()) ItemEffect.Rotate({0, 0, EffectDegreesPerSecond * FrameTime});
}

void PuzzleTutorial0::MoveHand() {
    if (TutorialType == Turning) {
        // The sine carries the hand 250 units to either side of its original x, there and back in
        // about 2.1 seconds (2π / 3).
        const auto sway = static_cast<float>(std::sin(SwayRadiansPerSecond * GetScene().Time()));
        Tutorial_Hand.SetLocalPosition(
            {Tutorial_HandPos.x + StrokeReach * sway, Introduce.LocalPosition().y - StripDrop, 0});
    } else if (TutorialType == Panning) {
        float along = Tutorial_Hand.LocalPosition()[Tutorial_HandMoved] + StrokeSpeed * FrameTime;
        // A stroke covers 500 units at 600 a second, so it takes about 0.83 seconds. Then the axis
        // flips between 0 and 1, and the next stroke starts again at -250.
        if (along > StrokeReach) {
            Tutorial_HandMoved = 1 - Tutorial_HandMoved;
            along = -StrokeReach;
        }
        Vector3 position{0};
        position[Tutorial_HandMoved] = along;
        Tutorial_Hand.SetLocalPosition(position);
    }
}

bool PuzzleTutorial0::HasMadeGesture() const {
    const InputManager& input = *InputManager::instance;
    switch (TutorialType) {
        case Turning: {
            const float yaw = input.CameraParent->LocalEulerAngles().y;
            // The yaw is taken as 0 to 360, so a small turn the other way reads as a large angle.
            // At 350 the camera has turned only ten degrees and does not pass; 100 and 260 both
            // do.
            return (yaw > TurnedDegrees && yaw < 360 - TurnedDegrees) || input.RotateTime > TriedSeconds;
        }
        case Zooming:
            return input.CurrentPose().Z > ZoomedZ || input.ZoomTime > TriedSeconds;
        case Panning:
            return glm::length(input.CurrentPose().Pivot) > PannedDistance || input.MovedTime > TriedSeconds;
        default:
            return false;
    }
}

}  // namespace Pellmire
