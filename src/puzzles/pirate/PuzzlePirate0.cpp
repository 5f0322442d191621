/*
 * Runs a push-button lock on a box seen in close-up. An accepted tap is recorded in Lock, and
 * Animate places the buttons from that record while the view is open. CheckPuzzle judges each
 * press after a short wait, and either clears the lock, waits for more, or leaves the view and
 * opens the lid.
 */
#include "puzzles/pirate/PuzzlePirate0.h"

namespace Pellmire {
namespace {

constexpr CameraPose BoxView{{12.78187f, 0, 12.15475f}, {-0.1229693f, 0.8499409f, -0.2277415f, -0.4589258f}, -27.5f};
constexpr Quaternion TopTargetRot{0.9102529f, -0.06548363f, -0.3770392f, -0.1580915f};
constexpr float ButtonOriginPosY = -0.3982205f;
constexpr float ButtonTargetPosY = -0.3919f;

Slider MakeButton(Object& part) {
    return Slider::Along(part, /*axis=*/1, ButtonOriginPosY, ButtonTargetPosY, /*speed=*/0.1f);
}

}  // namespace

PuzzlePirate0::PuzzlePirate0(Object& room, int stage)
    : StageController(room, stage),
      Box(Part("Box")),
      Top{.Part = Part("Box/Top"), .Opened = TopTargetRot, .Rate = 2},
      Button(Parts<ButtonCount>("Box/Top/", MakeButton)),
      HiddenObj(*HiddenItem[4]),
      Puzzle(*this, {.Pose = BoxView, .Entry = &Top.Part, .Inner = PartsOf(Button)}) {}

void PuzzlePirate0::Restore() {
    Puzzle.SetCleared(GetHiddenItem[4]);
    Top.Set(GetHiddenItem[4]);
    SetTouchable(HiddenObj, GetHiddenItem[4]);
    for (Slider& button : Button) button.Set(false);
    Lock.Clear();
    ClickAnimPlay = false;
}

bool PuzzlePirate0::WorksIn(CurrentState state) const {
    return state == CurrentState::Play || state == CurrentState::InPuzzle;
}

void PuzzlePirate0::OnTap(Object& hit) {
    Puzzle.EnterIfHit(hit);
    // One press at a time: until CheckPuzzle has judged the last one, further taps are dropped.
    if (!Puzzle.Takes(hit) || ClickAnimPlay) return;
    for (int i = 0; i < ButtonCount; ++i) {
        if (&hit != &Button[i].Part || Lock.WasPressed(i)) continue;
        ClickAnimPlay = true;
        Lock.Press(i);
        PlaySound(hit);
        StartRoutine(CheckPuzzle());
    }
}

void PuzzlePirate0::Animate() {
    for (int i = 0; Puzzle.IsOpen() && i < ButtonCount; ++i) {
        Button[i].IsOut = Lock.WasPressed(i);
        Button[i].Step();
    }
    Top.Step();
}

Routine PuzzlePirate0::CheckPuzzle() {
    co_await Seconds(0.4f);
    ClickAnimPlay = false;
    if (!Lock.IsRightSoFar()) {
        // One wrong press drops the whole entry, and Animate then moves the buttons back. Pressing
        // 0, 3 and then 4 means starting again from 0.
        Lock.Clear();
        PlaySound(Box);
        co_return;
    }
    if (!Lock.IsSolved()) co_return;

    Puzzle.SetCleared(true);
    Puzzle.Leave();
    co_await Seconds(1.5f);
    Top.IsOpen = true;
    PlaySound(Top.Part);
    co_await Seconds(1);
    // Held back until the lid has had a second to swing; Restore keeps object 4 untouchable until
    // then.
    SetTouchable(HiddenObj, true);
}

}  // namespace Pellmire
