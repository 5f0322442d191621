/*
 * Takes rockets from a plane to a ship's holes, one at a time, until one hits the hole held in
 * Answer. OnTap begins the two moves that the player makes, Take and SendTo, and Step carries on
 * whichever phase_ is current. A rocket changes parent on its way, from the plane to the turning
 * pivot and then to the ship's own parent, and Reset puts it back. A wrong hole leaves the game at
 * Seated, from where another rocket can be taken; the right one sets ToyUp, and Jump then runs
 * beside the phases.
 */
#include "puzzles/toy/RocketGame.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

/// In world units a second.
constexpr float RocketSpeed = 10;
// The flight ends after this time, whether or not the rocket has arrived; at full speed it covers
// up to 15 units.
constexpr float FlightSeconds = 1.5f;
constexpr float TurnRate = 6;
constexpr float BobRadiansPerSecond = 7;
constexpr float BobPerStep = 0.01f;
constexpr float DegreesBetweenHoles = 45;
constexpr float CarryDegreesPerSecond = 100;
/// From the ship's centre.
constexpr float SeatedDistance = 6.5f;
// Less than SeatedDistance, so the rocket counts as seated half a unit before it stops.
constexpr float HomeDistance = 6;

/// The spaceman's local z.
constexpr float InsideHeight = 0.0029f;
constexpr float OutsideHeight = 0.12f;
/// His speed counts in tens of world units a second.
constexpr float JumpSpeed = 10;
constexpr float Gravity = 10;
constexpr float UnitsPerSpeed = 10;

}  // namespace

RocketGame::RocketGame(Object& plane, Object& ship)
    : ToyPlane(plane),
      ToySpaceShip(ship),
      SpaceMan(ship.Child("SpaceMan")),
      MissileParent(ship.Child("Parent")),
      WaitPos(ship.Child("WaitPos").Position()),
      WaitRot(ship.Child("WaitPos").Rotation()) {
    for (int i = 0; i < HoleCount; ++i) {
        ToyPlaneMissile[i] = &plane.Child(i);
        ToySpaceShipHole[i] = &ship.Child(i);
        // Relative to the plane, and read before any rocket has left it.
        racked_[i] = ToyPlaneMissile[i]->LocalPose();
    }
}

void RocketGame::Reset(bool solved) {
    for (int i = 0; i < HoleCount; ++i) {
        // The parent goes first, because the racked pose is relative to the plane.
        ToyPlaneMissile[i]->SetParent(ToyPlane);
        ToyPlaneMissile[i]->SetLocalPose(racked_[i]);
    }
    SetTouchable(ToyPlaneMissile, true);
    SetTouchable(ToySpaceShipHole, true);
    MissileParent.SetLocalRotation({});
    phase_ = Phase::None;
    AnimTime = 0;

    Answer = ToySpaceShip.GetScene().GetRandom().Range(0, HoleCount);
    PuzzleClear = solved;
    ToyUp = false;
    // A jump uses up this speed, so it has to be set again.
    SpaceManSpeed = JumpSpeed;
    SpaceMan.SetLocalPosition({0, 0, solved ? OutsideHeight : InsideHeight});
}

void RocketGame::OnTap(const Object& hit) {
    // A rocket that is on its way is not sent elsewhere: its first hole would be used up untried.
    if (PuzzleClear || phase_ == Phase::Carried || phase_ == Phase::Pushed) return;
    // Read once, since Take and SendTo change phase_ within the loop.
    const bool inHand = phase_ == Phase::Flying || phase_ == Phase::Hovering;
    for (int i = 0; i < HoleCount; ++i) {
        if (inHand && &hit == ToySpaceShipHole[i]) SendTo(i);
        if (!inHand && &hit == ToyPlaneMissile[i]) Take(i);
    }
}

void RocketGame::Take(int rocket) {
    phase_ = Phase::Flying;
    MissileType = rocket;
    AnimDelay = 0;
    // It stays so until Reset, so a rocket that has been used cannot be taken again. The same goes
    // for a hole in SendTo.
    SetTouchable(Missile(), false);
    PlaySound(Missile());
}

void RocketGame::SendTo(int hole) {
    phase_ = Phase::Carried;
    HoleType = hole;
    carriedDegrees_ = 0;
    // The pivot is unturned at this point. Keeping the world pose means that the rocket does not
    // jump as it changes parent.
    Missile().SetParent(MissileParent, Object::Keep::WorldPose);
    SetTouchable(*ToySpaceShipHole[hole], false);
}

void RocketGame::Step() {
    switch (phase_) {
        case Phase::None:
            break;
        case Phase::Flying:
        case Phase::Hovering:
            Hold();
            break;
        case Phase::Carried:
            Carry();
            break;
        case Phase::Pushed:
        case Phase::Seated:
            Push();
            break;
    }
    if (ToyUp) Jump();
}

void RocketGame::Hold() {
    Object& rocket = Missile();
    if (phase_ == Phase::Flying) {
        rocket.SetPosition(MoveTowards(rocket.Position(), WaitPos, RocketSpeed * FrameTime));
        AnimDelay += FrameTime;
        if (AnimDelay > FlightSeconds) phase_ = Phase::Hovering;
    } else {
        AnimTime += BobRadiansPerSecond * FrameTime;
        rocket.SetPosition(rocket.Position() + Vector3(0, BobPerStep * std::sin(AnimTime), 0));
    }
    SwingTowards(rocket, WaitRot, TurnRate);
}

void RocketGame::Carry() {
    // The shorter way round.
    const int steps = HoleType <= HoleCount / 2 ? HoleType : HoleType - HoleCount;
    // Hole 3 gives 135 degrees and hole 6 gives -2 steps, or -90. Hole 0 gives 0, so the rocket
    // arrives in its first step.
    const float target = static_cast<float>(steps) * DegreesBetweenHoles;
    const bool arrived = std::abs(carriedDegrees_) >= std::abs(target);
    // A step may overshoot; the next one then finds the rocket arrived and sets the exact angle.
    carriedDegrees_ = arrived ? target : carriedDegrees_ + std::copysign(CarryDegreesPerSecond * FrameTime, target);
    MissileParent.SetLocalEulerAngles({0, 0, carriedDegrees_});
    if (!arrived) return;

    phase_ = Phase::Pushed;
    // The rocket must leave the pivot before the pivot is turned back, or it would swing back with
    // it.
    Missile().SetParent(*ToySpaceShip.Parent(), Object::Keep::WorldPose);
    MissileParent.SetLocalRotation({});
}

void RocketGame::Push() {
    Object& rocket = Missile();
    const Vector3 centre = ToySpaceShip.Position();
    const float distance = glm::distance(rocket.Position(), centre);
    if (distance > HomeDistance) rocket.SetPosition(MoveTowards(rocket.Position(), centre, RocketSpeed * FrameTime));
    // A seated rocket still slides in above, but the sound and the check of the hole happen only
    // once.
    if (distance >= SeatedDistance || phase_ == Phase::Seated) return;

    phase_ = Phase::Seated;
    PlaySound(ToySpaceShip);
    if (HoleType != Answer) return;
    // PuzzleClear makes OnTap ignore the other rockets, while ToyUp starts the jump in this same
    // Step.
    ToyUp = PuzzleClear = true;
    PlaySound(SpaceMan);
}

void RocketGame::Jump() {
    SpaceManSpeed -= Gravity * FrameTime;
    // He starts below OutsideHeight, so the height alone would end the jump at once; the speed
    // must have turned downwards too. That takes about 10 / 10 = 1 second.
    if (SpaceManSpeed < 0 && SpaceMan.LocalPosition().z < OutsideHeight) ToyUp = false;
    SpaceMan.Translate({0, 0, UnitsPerSpeed * SpaceManSpeed * FrameTime});
}

}  // namespace Pellmire
