/*
 * Melts a candle and runs a dial lock on a chest, two puzzles that share only the tap and frame
 * handlers. A tap lights the candle, and a timer holds the melting back. The dials take taps only
 * in the close-up, and each accepted tap starts a delayed check that, once the answer shows,
 * leaves the view and then opens the lid.
 */
#include "puzzles/pirate/PuzzlePirate3.h"

namespace Pellmire {
namespace {

constexpr Vector3 CandleTargetPos{-0.0001f, 0.0131f, 0.017f};
constexpr Vector3 CandleBottomTargetPos{0.001f, 0.0095f, 0.0681f};
constexpr float SecondsBeforeMelting = 1;

constexpr CameraPose LockView{{-2.011176f, 0, 0.04413147f}, {0.2458916f, 0.3014581f, -0.08077554f, 0.9176795f}, -30};
/// The world rotation of the chest, which its shut lid and a dial at position 0 share.
constexpr Quaternion ChestRot{-0.270598f, -0.6532815f, -0.6532815f, 0.270598f};
constexpr Quaternion SpinBoxTopTargetRot{-0.3802834f, 0.103306f, -0.9180857f, -0.0427907f};
/// Positions. The faces count from 1, so the lock reads 5837.
constexpr std::array Answer{4, 7, 2, 6};

DigitRoller MakeDial(Object& part) {
    return {.Part = part, .Zero = ChestRot, .Axis = {1, 0, 0}, .Positions = 8, .Rate = 4};
}

}  // namespace

PuzzlePirate3::PuzzlePirate3(Object& room, int stage)
    : StageController(room, stage),
      Candle{.Part = Part("PirateSkull/Candle"), .Target = CandleTargetPos, .Speed = 0.02f},
      CandleBottom{.Part = Part("PirateSkull/CandleBottom"), .Target = CandleBottomTargetPos, .Speed = 0.01f},
      Fire{.Part = Part("PirateSkull/Candle/Fire"), .SwellSpeed = 2},
      SpinBoxTop{.Part = Part("SpinBoxBottom/SpinBoxTop"), .Shut = ChestRot, .Opened = SpinBoxTopTargetRot, .Rate = 3},
      StartButton(Part("SpinBoxBottom/Start")),
      Button(Parts<DialCount>("SpinBoxBottom/", MakeDial)),
      Puzzle(*this, {.Pose = LockView, .Entry = &StartButton}) {}

void PuzzlePirate3::Restore() {
    CandleClick = GetHiddenItem[3];
    CandleMoveTime = 0;
    Candle.Set(CandleClick);
    CandleBottom.Set(CandleClick);
    Fire.Set(false);

    const bool open = GetHiddenItem[4];
    Puzzle.SetCleared(open);
    SpinBoxTop.Set(open);
    // An unsolved lock starts with its dials at position 0, which reads 1111.
    for (int i = 0; i < DialCount; ++i) Button[i].Set(open ? Answer[i] : 0);
}

void PuzzlePirate3::OnTap(Object& hit) {
    if (&hit == &Candle.Part && !CandleClick) {
        CandleClick = Candle.IsOut = CandleBottom.IsOut = true;
        Fire.Set(true);
        PlaySound(hit);
    }
    Puzzle.EnterIfHit(hit);
    if (!Puzzle.IsOpen()) return;
    for (DigitRoller& dial : Button) {
        if (dial.AdvanceIfHit(hit)) StartRoutine(CheckPuzzle());
    }
}

void PuzzlePirate3::Animate() {
    if (CandleClick) AnimateCandle();
    // Stepped even when the view is closed, so a dial tapped just before leaving can finish its
    // turn.
    for (DigitRoller& dial : Button) dial.Step();
    SpinBoxTop.Step();
}

void PuzzlePirate3::AnimateCandle() {
    CandleMoveTime += FrameTime;
    Fire.Step();
    // For the first second only the flame moves; after that both parts of the candle slide, and
    // the flame goes out when the upper one arrives.
    if (CandleMoveTime <= SecondsBeforeMelting) return;
    CandleBottom.Step();
    if (Candle.Step()) Fire.Set(false);
}

Routine PuzzlePirate3::CheckPuzzle() {
    // The dials are read after the wait, not at the tap, so an answer merely passed through does
    // not count: a last dial tapped from 6 on to 7 within 0.6 seconds leaves the chest shut.
    co_await Seconds(0.6f);
    if (!Shows(Button, Answer)) co_return;

    // The check of an earlier tap may have solved it already, and the exit button may have left the view.
    if (Puzzle.IsCleared()) co_return;
    // Marked before the wait below, so another check that wakes during it stops at the test above
    // and the lid opens once.
    Puzzle.SetCleared(true);
    Puzzle.Leave();
    co_await Seconds(1.5f);
    SpinBoxTop.IsOpen = true;
    PlaySound(SpinBoxTop.Part);
}

}  // namespace Pellmire
