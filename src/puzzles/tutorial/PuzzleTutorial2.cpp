/*
 * Runs the third lesson, in which a case must be unlocked with four dials. A tap on the lid enters
 * the puzzle view, and the first such tap also moves TutorialType on, which is what the lesson's
 * routine waits for. The routine then explains the dials and raises FirstPuzzleIn, without which
 * they do not turn. The right code starts CheckPuzzle, which marks the puzzle as cleared, leaves
 * the view and opens the lid. Doors, dials and lid are moved by the animation step.
 */
#include "puzzles/tutorial/PuzzleTutorial2.h"

#include "core/HiddenFindMode.h"
#include "core/SoundClip.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

constexpr CameraPose CaseView{{12.077f, -1.6f, 12.73766f}, {-0.2099337f, 0.7763499f, -0.4945895f, -0.32953f}, -29};
constexpr std::array Code{1, 2, 5, 4};

/// The bonnet, the two side doors and the trunk.
constexpr Quaternion DoorOriginRot[] = {{-0.6567674f, -0.2791263f, -0.262024f, 0.6496834f},
                                        {-0.6532816f, -0.2705979f, -0.2705981f, 0.6532815f},
                                        {-0.6532816f, -0.2705979f, -0.2705981f, 0.6532815f},
                                        {-0.6567678f, -0.2791257f, -0.2620234f, 0.6496835f}};
constexpr Quaternion DoorTargetRot[] = {{-0.445085f, 0.07379928f, -0.5494536f, 0.7032452f},
                                        {-0.7010574f, 0.09229594f, 0.09229583f, 0.7010574f},
                                        {-0.4304594f, -0.5609856f, -0.5609856f, 0.4304593f},
                                        {-0.5682392f, -0.6993826f, 0.4208379f, 0.1042292f}};
// The index of the trunk in the rotations above and in Door, and also the number in its part's
// name, "Door3".
constexpr int Trunk = 3;
/// Shut, then open.
constexpr Quaternion LidRot[] = {{-0.02921795f, 0.3824921f, 0.0121025f, 0.9234174f},
                                 {-0.6058653f, 0.2889063f, 0.2509577f, 0.6974817f}};
constexpr float SwingRate = 2;

enum Page { LookFreely = 1, SomeNeedAPuzzle, TouchTheDigits, FindTheClue, AllDone, MoreThemes };

Hinge MakeDoor(const Object& room, int door) {
    return {room.Child("Door" + std::to_string(door)), DoorOriginRot[door], DoorTargetRot[door], SwingRate};
}

DigitRoller MakeDial(Object& part) {
    return {.Part = part, .Zero = LidRot[0], .Axis = {1, 0, 0}, .Positions = 10, .Rate = 3};
}

}  // namespace

PuzzleTutorial2::PuzzleTutorial2(Object& room, int stage)
    : LessonController(room, stage, {.FirstLabel = 19, .Count = MoreThemes}),
      Door{MakeDoor(room, 0), MakeDoor(room, 1), MakeDoor(room, 2), MakeDoor(room, Trunk)},
      ClasicCarCase(Part("ClasicCarCase")),
      Lid{Part("ClasicCarCase/Lid"), LidRot[0], LidRot[1], SwingRate},
      Button(Parts<Code.size()>("ClasicCarCase/Lid/", MakeDial)),
      Puzzle(*this, {.Pose = CaseView, .Entry = &Lid.Part, .Inner = PartsOf(Button)}) {}

// Set is used here where the running game assigns IsOpen and leaves the movement to Animate.
void PuzzleTutorial2::RestoreRoom() {
    for (Hinge& door : Door) door.Set(false);
    Lid.Set(false);
    for (DigitRoller& dial : Button) dial.Set(0);
    CanTutorialStart = true;
    FirstPuzzleIn = false;
    SetTouchable(Door[Trunk].Part, true);
}

Routine PuzzleTutorial2::TutorialSetting() {
    co_await Seconds(1);
    // A quick player may have tapped the lid already.
    ShowPage(CanTutorialStart ? LookFreely : SomeNeedAPuzzle);
    co_await Seconds(3);
    HideText();
    // The first tap on the lid sets this page in OnTap. If it came during the first second, the
    // page is already up; if it came while LookFreely was showing, the wait ends as soon as the
    // text is hidden.
    co_await PageReached(SomeNeedAPuzzle);

    Record().CanHintOn = false;
    ShowPage(SomeNeedAPuzzle);
    co_await Seconds(1);
    co_await NextPressed();
    ShowPage(TouchTheDigits);
    co_await Seconds(1);
    co_await NextPressed();

    ShowPage(FindTheClue);
    FirstPuzzleIn = true;
    co_await Seconds(3);
    Record().CanHintOn = true;
    HideText();
    co_await AllFound();

    MultiplayManager::Instance->SetAchievement(AchievementTutorialComplete);
    ShowPage(AllDone);
    co_await Seconds(1);
    co_await NextPressed();
    ShowPage(MoreThemes);
    co_await Seconds(1.5f);
    TutorialButton.SetActive(true);
}

void PuzzleTutorial2::EndLesson() {
    TutorialPanel.SetActive(false);
    HiddenFindMode::Of(GetScene()).CheckFind("Next");
    ClearSound.SoundOn();
}

void PuzzleTutorial2::PuzzleOut() {
    // Leave is not even tried before the lesson has explained the lock. The trunk answers taps
    // again only if the view was really left, which undoes what OnTap did on entering.
    if (FirstPuzzleIn && Puzzle.Leave()) SetTouchable(Door[Trunk].Part, true);
}

void PuzzleTutorial2::OnTap(Object& hit) {
    for (Hinge& door : Door) door.ToggleIfHit(hit);
    // The lid does not toggle like the doors. A tap on it leads into the view until the puzzle is
    // cleared, and CheckPuzzle alone opens it.
    if (&hit == &Lid.Part && !Puzzle.IsCleared()) {
        if (Puzzle.Enter()) {
            SetTouchable(Door[Trunk].Part, false);
            // The lid can be tapped under a trunk that is swinging shut, which would then hide the dials.
            Door[Trunk].IsOpen = true;
        }
        // This stands outside the test of Enter, so the first tap moves the lesson on even if the
        // view was not entered. The exchange makes sure that later taps do not set the page back.
        if (std::exchange(CanTutorialStart, false)) TutorialType = SomeNeedAPuzzle;
    }
    // The last condition freezes the dials once the code is right. CheckPuzzle waits a second
    // before it clears the puzzle, and a tap in that time could otherwise spoil the code or start
    // the routine twice.
    if (!Puzzle.IsOpen() || !FirstPuzzleIn || Shows(Button, Code)) return;
    for (DigitRoller& dial : Button) {
        // The code is compared only after a dial has moved. With the dials at 1, 2, 5 and 3, the
        // advance of the last to 4 starts the check.
        if (dial.AdvanceIfHit(hit) && Shows(Button, Code)) StartRoutine(CheckPuzzle());
    }
}

void PuzzleTutorial2::Animate() {
    for (Hinge& door : Door) door.Step();
    for (DigitRoller& dial : Button) dial.Step();
    Lid.Step();
}

Routine PuzzleTutorial2::CheckPuzzle() {
    co_await Seconds(1);
    // Cleared comes before the view is left, so that a tap on the lid cannot lead back in while it
    // is still shut.
    Puzzle.SetCleared(true);
    PuzzleOut();
    co_await Seconds(1.5f);
    Lid.IsOpen = true;
    PlaySound(ClasicCarCase);
}

}  // namespace Pellmire
