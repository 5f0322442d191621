/*
 * Runs the second lesson, which points out one object and then lets the player search behind the
 * lid and the doors. The routine holds the camera gestures and the hints back until PointOut is
 * done. Taps and animation run apart from it: a tap only changes which way a hinge should stand,
 * and the animation step moves it there.
 */
#include "puzzles/tutorial/PuzzleTutorial1.h"

#include "core/SoundClip.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

constexpr int GuidedSlot = 3;
constexpr CameraPose SeatShot{{-4.656682f, 0, 11.56166f}, {-0.2581477f, 0.06957696f, -0.018643f, -0.9634165f}, -112};

/// Each pair is shut, then open.
constexpr Quaternion BikeBriefcaseLidRot[] = {{5.066395e-7f, -0.9238796f, -8.940697e-8f, 0.3826834f},
                                              {-0.2428645f, -0.7139841f, -0.5863279f, 0.2957423f}};
// Entries 0 and 1 belong to BikeDoor0, entries 2 and 3 to BikeDoor1. The constructor picks them by
// index, so the order matters.
constexpr Quaternion BikeDoorRot[] = {{-0.0005843192f, -0.9238778f, 0.001410728f, -0.3826846f},
                                      {0.1893838f, -0.8028132f, -0.4572135f, -0.3325367f},
                                      {-2.533197e-7f, -0.9238797f, 1.838134e-7f, -0.382683f},
                                      {0.3415153f, -0.416853f, -0.8244923f, -0.1726659f}};
constexpr float SwingRate = 2;

enum Page { SomeAreHidden = 1, TouchThePlace, FindTheRest, AllDone };

}  // namespace

// The labels run on from the first lesson, whose 15 pages start at 0. The four pages here take
// them from 15 to 19, where the third lesson begins, so a page added to one lesson moves the start
// of those after it.
PuzzleTutorial1::PuzzleTutorial1(Object& room, int stage)
    : GuidedLesson(room, stage, {.FirstLabel = 15, .Count = AllDone}, GuidedSlot),
      BikeBriefcaseLid{Part("BikeBriefcaseLid"), BikeBriefcaseLidRot[0], BikeBriefcaseLidRot[1], SwingRate},
      BikeDoor{{{Part("BikeDoor0"), BikeDoorRot[0], BikeDoorRot[1], SwingRate},
                {Part("BikeDoor1"), BikeDoorRot[2], BikeDoorRot[3], SwingRate}}} {}

void PuzzleTutorial1::RestoreRoom() {
    GuidedLesson::RestoreRoom();
    // They swing shut while the lesson begins.
    BikeBriefcaseLid.IsOpen = false;
    for (Hinge& door : BikeDoor) door.IsOpen = false;
}

Routine PuzzleTutorial1::TutorialSetting() {
    Record().CanHintOn = false;
    AllowGestures(false);
    co_await Seconds(1);
    ShowPage(SomeAreHidden);
    co_await Seconds(1);
    co_await NextPressed();

    ShowPage(TouchThePlace);
    co_await PointOut(SeatShot);

    ShowPage(FindTheRest);
    // The gestures come back only after PointOut, so until then the player cannot turn the camera
    // away.
    AllowGestures(true);
    Hand.SetActive(false);
    Record().CanHintOn = true;
    co_await Seconds(3);
    HideText();
    co_await AllFound();

    ShowPage(AllDone);
    ClearSound.SoundOn();
    co_await Seconds(1.5f);
    TutorialButton.SetActive(true);
}

void PuzzleTutorial1::OnTap(Object& hit) {
    GuidedLesson::OnTap(hit);
    BikeBriefcaseLid.ToggleIfHit(hit);
    // Every hinge is offered the hit and decides for itself whether it was meant, so a tap
    // elsewhere changes nothing.
    for (Hinge& door : BikeDoor) door.ToggleIfHit(hit);
}

void PuzzleTutorial1::Animate() {
    BikeBriefcaseLid.Step();
    for (Hinge& door : BikeDoor) door.Step();
}

}  // namespace Pellmire
