/*
 * Turns the rings of a barrel to a common position, then slides a basket out. Animate compares the
 * rings with the solution each frame until they match. Two flags keep the order: BasketOpen stops
 * the taps at the match, and PuzzleClear lets the basket move 1.5 seconds later.
 */
#include "puzzles/pirate/PuzzlePirate2.h"

namespace Pellmire {
namespace {

constexpr CameraPose BarrelShot{StartPose.Pivot, StartPose.Rotation, -200};
constexpr Quaternion SpinerRot{0, -0.9452174f, 0, -0.3264419f};
constexpr Vector3 BasketTargetPos{0, -0.765f, 0.147f};
// Positions among the nine on a ring; the last ring, at 8, starts one place away from 0.
constexpr std::array Scrambled{4, 2, 5, 8};
constexpr std::array Solved{0, 0, 0, 0};

DigitRoller MakeRing(Object& part) {
    return {.Part = part, .Zero = SpinerRot, .Axis = {0, 0, -1}, .Positions = 9, .Rate = 2};
}

}  // namespace

PuzzlePirate2::PuzzlePirate2(Object& room, int stage)
    : StageController(room, stage),
      Spiner(Parts<RingCount>("SpinBasket/", MakeRing)),
      Basket{.Part = Part("SpinBasket/Basket"), .Target = BasketTargetPos, .Speed = 0.3f} {}

void PuzzlePirate2::Restore() {
    BasketOpen = PuzzleClear = GetHiddenItem[4];
    Basket.Set(PuzzleClear);
    for (std::size_t i = 0; i < RingCount; ++i) Spiner[i].Set(BasketOpen ? Solved[i] : Scrambled[i]);
}

void PuzzlePirate2::OnTap(Object& hit) {
    if (BasketOpen) return;
    for (DigitRoller& ring : Spiner) ring.AdvanceIfHit(hit);
}

void PuzzlePirate2::Animate() {
    for (DigitRoller& ring : Spiner) ring.Step();
    if (!BasketOpen && Shows(Spiner, Solved)) {
        // Set at once, because this test runs every frame and would otherwise send the camera and
        // start the routine again.
        BasketOpen = true;
        Reveal(BarrelShot);
        StartRoutine(BasketOpend());
    }
    if (PuzzleClear) Basket.Step();
}

Routine PuzzlePirate2::BasketOpend() {
    co_await Seconds(1.5f);
    PlaySound(Basket.Part);
    PuzzleClear = Basket.IsOut = true;
}

}  // namespace Pellmire
