#include "puzzles/pirate/PuzzlePirate0.h"

namespace Pellmire {
namespace {

constexpr CameraPose BoxView{{12.78187f, 0, 12.15475f}, {-0.1229693f, 0.8499409f, -0.2277415f, -0.4589258f}, -27.5f};
constexpr Quaternion TopOriginRot{0.6532815f, -0.2705981f, -0.2705981f, -0.6532815f};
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
      Top{.Part = Part("Box/Top"), .Shut = TopOriginRot, .Opened = TopTargetRot, .Rate = 2},
      Button(Parts<ButtonCount>("Box/Top/", MakeButton)),
      HiddenObj(*HiddenItem[4]) {}

void PuzzlePirate0::Restore() {
    PuzzleClear = GetHiddenItem[4];
    Top.Set(PuzzleClear);
    SetTouchable(HiddenObj, PuzzleClear);
    for (Slider& button : Button) button.Set(false);
    Lock.Clear();
    ClickAnimPlay = false;
    ShowView(false);
}

bool PuzzlePirate0::WorksIn(CurrentState state) const {
    return state == CurrentState::Play || state == CurrentState::InPuzzle;
}

void PuzzlePirate0::PuzzleIn() {
    if (EnterView(BoxView)) ShowView(true);
}

void PuzzlePirate0::PuzzleOut() {
    if (LeaveView()) ShowView(false);
}

void PuzzlePirate0::ShowView(bool open) {
    PuzzleStart = open;
    SetTouchable(Top.Part, !open);
    for (const Slider& button : Button) SetTouchable(button.Part, open);
}

void PuzzlePirate0::OnTap(Object& hit) {
    if (!PuzzleStart && !PuzzleClear && &hit == &Top.Part) PuzzleIn();
    if (!PuzzleStart || ClickAnimPlay) return;
    for (int i = 0; i < ButtonCount; ++i) {
        if (&hit != &Button[i].Part || Lock.WasPressed(i)) continue;
        ClickAnimPlay = true;
        Lock.Press(i);
        PlaySound(hit);
        StartRoutine(CheckPuzzle());
    }
}

void PuzzlePirate0::Animate() {
    for (int i = 0; PuzzleStart && i < ButtonCount; ++i) {
        Button[i].IsOut = Lock.WasPressed(i);
        Button[i].Step();
    }
    if (PuzzleClear) Top.Step();
}

Routine PuzzlePirate0::CheckPuzzle() {
    co_await Seconds(0.4f);
    ClickAnimPlay = false;
    if (!Lock.IsRightSoFar()) {
        Lock.Clear();
        PlaySound(Box);
        co_return;
    }
    if (!Lock.IsSolved()) co_return;

    PuzzleOut();
    SetTouchable(Top.Part, false);
    co_await Seconds(1.5f);
    PuzzleClear = Top.IsOpen = true;
    PlaySound(Top.Part);
    co_await Seconds(1);
    SetTouchable(HiddenObj, true);
}

}  // namespace Pellmire
