#include "puzzles/travel/Puzzle5TripPlane.h"

namespace Pellmire {
namespace {

// The wings folded up over the plane, in the world.
constexpr std::array<Quaternion, 2> WingTarget{
    Quaternion{-0.22616f, -0.2027717f, -0.7869154f, -0.5371217f},
    Quaternion{0.2678944f, -0.1431687f, 0.7738701f, -0.5557523f},
};
constexpr float WingRate = 5;

// The drawer out, in the stand.
constexpr Vector3 BoxTargetPos{-1.907349e-08f, -0.113f, 0.1469f};
constexpr float BoxSpeed = 0.2f;

// The key in front of its keyhole, and pushed in, in the keyhole; its world rotation there; the keyhole turned.
constexpr Vector3 KeyShownPos{0, 0, 0.0671f};
constexpr Vector3 KeyInsertedPos{0, 0, 0.00729f};
constexpr Quaternion KeyShownRot{-0.3265057f, 0.3265056f, 0.6272116f, -0.6272113f};
constexpr Quaternion KeyHoleTurned{-0.3007058f, 9.313226e-09f, -0.9537171f, 4.470348e-08f};
constexpr float KeySpeed = 0.2f;

// The camera goes round to the drawer's front as the key turns up there.
constexpr CameraPose KeyShot{{10.70581f, 0, 3.00755f}, {-0.03460808f, 0.9572508f, -0.2564982f, -0.1291587f}, -130};

// The map's halves turned over, in the world.
constexpr std::array<Quaternion, 2> MapTarget{
    Quaternion{-0.4304596f, -0.5963677f, -0.5609856f, 0.3799283f},
    Quaternion{-0.3799284f, -0.5609854f, -0.5963678f, 0.4304595f},
};
constexpr float MapRate = 5;

// The globe gathers speed up to this, and waits this long once stopped.
constexpr float TopSpeed = 20, Acceleration = 3, StopSeconds = 2;

}  // namespace

Puzzle5TripPlane::Puzzle5TripPlane(Object& room, int stage)
    : StageController(room, stage),
      Trip_Sphere(Part("Trip_Globe/Trip_Sphere")),
      Trip_GlobePlaneWing{
          Hinge{.Part = Part("Trip_Globeplane/Trip_GlobePlane/0"), .Opened = WingTarget[0], .Rate = WingRate},
          Hinge{.Part = Part("Trip_Globeplane/Trip_GlobePlane/1"), .Opened = WingTarget[1], .Rate = WingRate}},
      Trip_GlobeplaneBox{.Part = Part("Trip_Globeplane/Trip_GlobeplaneBox"), .Target = BoxTargetPos, .Speed = BoxSpeed},
      Key{.Jump = {.Part = Part("Trip_Globeplane/Trip_GlobeplaneBox/Trip_KeyHole/Trip_GlobeKey"),
                   .Effect = Part("Trip_Globeplane/Trip_GlobeplaneBox/Trip_KeyHole/Effect"),
                   .Target = KeyShownPos},
          .AtLock = KeyShownRot,
          .Home = KeyInsertedPos,
          .Speed = KeySpeed,
          .Turned = KeyHoleTurned,
          .Shot = KeyShot,
          .Turner = &Part("Trip_Globeplane/Trip_GlobeplaneBox/Trip_KeyHole")},
      Trip_Map{Hinge{.Part = Part("Trip_MapC/0"), .Opened = MapTarget[0], .Rate = MapRate},
               Hinge{.Part = Part("Trip_MapC/1"), .Opened = MapTarget[1], .Rate = MapRate}},
      Trip_MapCard(*HiddenItem[CardSlot]) {
    SetTouchable(Trip_MapCard, false);
}

void Puzzle5TripPlane::Restore() {
    Trip_SphereRollin = true;
    WaitingTime = RollinSpeed = 0;
    const bool boxFound = GetHiddenItem[BoxSlot];
    // The drawer first: the keyhole and the key ride in it.
    BoxOut = false;
    Trip_GlobeplaneBox.Set(boxFound);
    if (boxFound) {
        Key.SetTurned();
    } else {
        Key.Reset();
    }
    for (Hinge& wing : Trip_GlobePlaneWing) wing.Set(boxFound);
    const bool cardFound = GetHiddenItem[CardSlot];
    for (Hinge& half : Trip_Map) half.Set(cardFound);
    SetTouchable(Trip_MapCard, cardFound);
}

void Puzzle5TripPlane::OnTap(Object& hit) {
    if (&hit == &Trip_Sphere && Trip_SphereRollin) {
        Trip_SphereRollin = false;
        RollinSpeed = 0;
    }
    for (Hinge& wing : Trip_GlobePlaneWing) wing.ToggleIfHit(hit);
    if (&hit == &Key.Jump.Part) Key.Start();
    for (Hinge& half : Trip_Map) half.ToggleIfHit(hit);
    // Whatever was tapped, the card follows the first half of the map.
    SetTouchable(Trip_MapCard, Trip_Map[0].IsOpen);
}

void Puzzle5TripPlane::TurnGlobe() {
    if (Trip_SphereRollin) {
        if (RollinSpeed < TopSpeed) RollinSpeed += Acceleration * FrameTime;
        Trip_Sphere.Rotate({0, 0, -RollinSpeed * FrameTime});
        return;
    }
    WaitingTime += FrameTime;
    if (WaitingTime <= StopSeconds) return;
    // It sets off again from rest in the next step.
    WaitingTime = 0;
    Trip_SphereRollin = true;
}

void Puzzle5TripPlane::Animate() {
    TurnGlobe();
    for (Hinge& wing : Trip_GlobePlaneWing) wing.Step();
    if (Key.Step()) {
        PlaySound(Trip_GlobeplaneBox.Part);
        BoxOut = Trip_GlobeplaneBox.IsOut = true;
    }
    if (BoxOut && Trip_GlobeplaneBox.Step()) BoxOut = false;
    for (Hinge& half : Trip_Map) half.Step();
}

}  // namespace Pellmire
