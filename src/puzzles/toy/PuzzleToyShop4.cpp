/*
 * Runs a lock of two spinning wheels and passes taps and steps on to a separate rocket game.
 * OnPress stops or restarts a wheel, and Animate turns the wheels and then tests whether both rest
 * on a mark. If so, CheckRabbitDoor clears the view, leaves it and opens the door, with pauses
 * between.
 */
#include "puzzles/toy/PuzzleToyShop4.h"

#include <algorithm>
#include <cmath>

namespace Pellmire {
namespace {

constexpr CameraPose RabbitView{{12.81014f, 0, 1.194733f}, {-0.07204174f, 0.9277526f, -0.2485907f, -0.2688638f}, -30};
constexpr Quaternion RabbitDoorTarget{-0.2692176f, 0.3448468f, -0.893196f, -0.10394f};

constexpr float SpinDegreesPerSecond = 120;
constexpr float DegreesBetweenMarks = 90;
constexpr float MarkToleranceDegrees = 10;
constexpr float SecondsBetweenTicks = 0.3f;

}  // namespace

void PuzzleToyShop4::Roulette::Step() {
    if (IsStopped) return;
    // Adding 360 first keeps the angle from going negative: from 1, a step of 2 degrees gives 359.
    Degrees = std::fmod(Degrees + 360 - SpinDegreesPerSecond * FrameTime, 360.0f);
    // Built afresh from Upright each time, so rounding errors do not pile up in the rotation.
    Part.SetLocalRotation(Upright * Quaternion::AngleAxis(Degrees, {0, 0, 1}));
}

bool PuzzleToyShop4::Roulette::IsOnAMark() const {
    // The remainder is the signed distance to the nearest multiple of 90. At 355 it is -5, which
    // passes; at 78 it is -12, which does not.
    return IsStopped && std::abs(std::remainder(Degrees, DegreesBetweenMarks)) < MarkToleranceDegrees;
}

PuzzleToyShop4::PuzzleToyShop4(Object& room, int stage)
    : StageController(room, stage),
      RabbitDoor{.Part = Part("ToyRabbit/RabbitDoor"),
                 .Shut = Part("ToyRabbit").Rotation(),
                 .Opened = RabbitDoorTarget,
                 .Rate = 1},
      RabbitDoorButton(Parts<RouletteCount>("ToyRabbit/RabbitDoor/")),
      RabbitDoorRoller(Parts<RouletteCount>("ToyRabbit/Roller", [](Object& part) { return Roulette{part}; })),
      RabbitDoorPuzzle(*this, {.Pose = RabbitView, .Entry = &RabbitDoor.Part, .EntryDelay = 0.2f}),
      rockets_(Part("ToyPlane"), Part("ToySpaceShip")) {}

void PuzzleToyShop4::Restore() {
    // Degrees is kept, so the wheels turn on from wherever they stood.
    for (Roulette& roulette : RabbitDoorRoller) roulette.IsStopped = false;
    RabbitDoorRolled = 0;
    RabbitDoorPuzzleClear = GetHiddenItem[3];
    RabbitDoor.Set(RabbitDoorPuzzleClear);
    RabbitDoorPuzzle.SetCleared(RabbitDoorPuzzleClear);
    rockets_.Reset(GetHiddenItem[4]);
}

void PuzzleToyShop4::OnTap(Object& hit) {
    if (!RabbitDoorPuzzle.IsOpen()) RabbitDoorPuzzle.EnterIfHit(hit);
    rockets_.OnTap(hit);
}

void PuzzleToyShop4::OnPress(Object& hit) {
    if (!RabbitDoorPuzzle.IsOpen()) return;
    for (int i = 0; i < RouletteCount && !RabbitDoorPuzzle.IsCleared(); ++i) {
        if (&hit != RabbitDoorButton[i]) continue;
        RabbitDoorRoller[i].IsStopped = !RabbitDoorRoller[i].IsStopped;
        PlaySound(hit);
    }
}

void PuzzleToyShop4::Animate() {
    SpinRoulettes();
    // A spinning wheel is never on a mark, so this waits until both are stopped.
    if (!RabbitDoorPuzzle.IsCleared() && std::ranges::all_of(RabbitDoorRoller, &Roulette::IsOnAMark)) {
        StartRoutine(CheckRabbitDoor());
    }
    if (RabbitDoorPuzzleClear) RabbitDoor.Step();
    rockets_.Step();
}

void PuzzleToyShop4::SpinRoulettes() {
    for (Roulette& roulette : RabbitDoorRoller) roulette.Step();
    // The ticking is heard only in the view, and while at least one wheel turns.
    if (!RabbitDoorPuzzle.IsOpen() || std::ranges::all_of(RabbitDoorRoller, &Roulette::IsStopped)) return;
    RabbitDoorRolled += FrameTime;
    if (RabbitDoorRolled > SecondsBetweenTicks) {
        RabbitDoorRolled = 0;
        PlaySound(RabbitDoorRoller[0].Part);
    }
}

Routine PuzzleToyShop4::CheckRabbitDoor() {
    // This comes before the first wait, so that Animate's test fails from now on and starts no
    // second routine. It also stops OnPress from setting a wheel going again.
    RabbitDoorPuzzle.SetCleared(true);
    co_await Seconds(0.5f);
    // The buttons already answer while the camera is flying in, when leaving is refused.
    co_await Until([this] { return RabbitDoorPuzzle.Leave() || !RabbitDoorPuzzle.IsOpen(); });
    co_await Seconds(1.5f);
    // Animate steps the door only once the first flag is set; the second tells the hinge which way
    // to go.
    RabbitDoorPuzzleClear = RabbitDoor.IsOpen = true;
    PlaySound(RabbitDoor.Part);
}

}  // namespace Pellmire
