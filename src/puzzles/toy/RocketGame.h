// The spaceship room's game of chance. A rocket is taken from the aeroplane, hovers by the ship, and is carried round
// to the hole that the player picks. One hole, drawn anew at every reset, makes the spaceman jump.
#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace Pellmire {

class RocketGame {
public:
    /// Both are children of the room.
    RocketGame(Object& plane, Object& ship);

    void Reset(bool solved);
    void OnTap(const Object& hit);
    void Step();

private:
    /// There is a rocket for every hole.
    static constexpr int HoleCount = 8;

    /// What the rocket that was taken last is doing. Once it is seated it slides home, but the next may be taken.
    enum class Phase { None, Flying, Hovering, Carried, Pushed, Seated };

    Object& Missile() const { return *ToyPlaneMissile[MissileType]; }
    void Take(int rocket);
    void SendTo(int hole);
    void Hold();
    void Carry();
    void Push();
    void Jump();

    Object& ToyPlane;
    Object& ToySpaceShip;
    Object& SpaceMan;
    /// The pivot on the ship's axis that carries a rocket round.
    Object& MissileParent;
    std::array<Object*, HoleCount> ToyPlaneMissile{};
    std::array<Object*, HoleCount> ToySpaceShipHole{};
    std::array<Pose, HoleCount> racked_;
    /// In the world, in front of hole 0.
    Vector3 WaitPos;
    Quaternion WaitRot;

    Phase phase_ = Phase::None;
    int MissileType = 0;
    int HoleType = 0;
    int Answer = 0;
    /// Seconds of flight, and radians of bobbing.
    float AnimDelay = 0;
    float AnimTime = 0;
    float carriedDegrees_ = 0;
    bool PuzzleClear = false;
    bool ToyUp = false;
    float SpaceManSpeed = 0;
};

}  // namespace Pellmire
