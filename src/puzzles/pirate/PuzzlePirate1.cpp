/*
 * Assembles a wheel from tapped pieces and fires a flag from a cannon, two chains that do not
 * depend on each other. A tap only sets things going, and Animate moves them frame by frame. The
 * cannon's events are written in order as a Sequence, which Animate steps and Restore can stop
 * partway.
 */
#include "puzzles/pirate/PuzzlePirate1.h"

#include <algorithm>

namespace Pellmire {
namespace {

constexpr CameraPose FlagShot{{0, 0, 0}, {0.2516221f, 0.2262109f, -0.06061316f, 0.9390639f}, -280};
constexpr Vector3 PoleTargetPos{0.000218811f, 0.003620949f, 0.881f};
constexpr float WickSeconds = 3;
constexpr float FurledScale = 0.1f;

}  // namespace

PuzzlePirate1::PuzzlePirate1(Object& room, int stage)
    : StageController(room, stage),
      Wheel(*HiddenItem[3]),
      WheelPeice{MakePiece(0), MakePiece(1), MakePiece(2)},
      Pole{.Part = Part("Cannon/Pole"), .Target = PoleTargetPos, .Speed = 3},
      Flag(*HiddenItem[4]),
      Clicker(Part("Cannon/Clicker")),
      Fire{.Part = Part("Cannon/Fire"), .SwellSpeed = 1} {}

// Reads Wheel, which must therefore stay declared before WheelPeice. Piece and slot are both
// children of the wheel, so the slot's local position can serve as the piece's target.
PuzzlePirate1::Piece PuzzlePirate1::MakePiece(int index) const {
    Object& piece = Wheel.Child(std::to_string(index));
    const Object& slot = Wheel.Child("Pos" + std::to_string(index));
    return {.Flight = {.Part = piece, .Target = slot.LocalPosition(), .Speed = 1},
            .Turn = {.Part = piece, .Shut = piece.Rotation(), .Opened = slot.Rotation(), .Rate = 5}};
}

void PuzzlePirate1::Restore() {
    if (!GetHiddenItem[3]) {
        WheelComplate = false;
        SetTouchable(Wheel, false);
        for (Piece& piece : WheelPeice) {
            piece.Flight.Set(false);
            piece.Turn.Set(false);
        }
    }

    const bool fired = GetHiddenItem[4];
    ClickerOn = FlagOn = fired;
    // Ends a firing still under way, which would otherwise go on moving the pole after it is put
    // back.
    Cannon.Stop();
    Pole.Set(fired);
    Fire.Set(fired);
    if (!fired) SetFlagWidth(FurledScale);
}

bool PuzzlePirate1::WorksIn(CurrentState state) const {
    return state == CurrentState::Play || state == CurrentState::InPuzzle;
}

void PuzzlePirate1::OnTap(Object& hit) {
    for (Piece& piece : WheelPeice) {
        if (&hit != &piece.Flight.Part || piece.Flight.IsOut) continue;
        piece.Flight.IsOut = piece.Turn.IsOpen = true;
        PlaySound(hit);
    }
    if (&hit == &Clicker && !ClickerOn) {
        ClickerOn = true;
        Fire.Set(true);
        PlaySound(Clicker);
        Cannon = FireCannon();
    }
}

void PuzzlePirate1::Animate() {
    AnimateWheel();
    if (ClickerOn) Fire.Step();
    Cannon.Step();
}

void PuzzlePirate1::AnimateWheel() {
    std::size_t seated = 0;
    for (Piece& piece : WheelPeice) {
        if (!piece.Flight.IsOut) continue;
        // The count starts at 0 each frame, so landed pieces are stepped again to be counted. Two
        // landed and one in flight give 2, and the wheel stays untouchable.
        if (piece.Flight.Step()) ++seated;
        piece.Turn.Step();
    }
    if (seated < WheelPeice.size() || WheelComplate) return;
    WheelComplate = true;
    SetTouchable(Wheel, true);
}

Sequence PuzzlePirate1::FireCannon() {
    co_await Seconds(WickSeconds);
    FlagOn = Pole.IsOut = true;
    StartRoutine(FlagSound());
    Reveal(FlagShot);
    // The test itself moves the pole during the firing, so the flag starts to widen only once the
    // pole has arrived.
    co_await Until([this] { return Pole.Step(); });
    co_await Until([this] {
        // Widens from 0.1 to 1 in about 0.9 seconds. The cap makes the exact comparison below
        // hold: 0.99 + 0.02 gives 1, not 1.01.
        SetFlagWidth(std::min(FlagScaX + FrameTime, 1.0f));
        return FlagScaX == 1;
    });
}

void PuzzlePirate1::SetFlagWidth(float scale) {
    FlagScaX = scale;
    Flag.SetLocalScale({scale, 1, 1});
}

Routine PuzzlePirate1::FlagSound() {
    co_await Seconds(1);
    PlaySound(*Flag.Parent());
}

}  // namespace Pellmire
