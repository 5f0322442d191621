// The claw machine's numbers: poses, speeds, waits and codes. Lengths are in the machine's units, a room unit each,
// unless they say world units.
#pragma once

#include <array>
#include <string_view>

#include "core/CameraPose.h"

namespace Pellmire::ToyCrane {

constexpr int RocketSlot = 0, PenguinSlot = 1, BraceletSlot = 2, BallSlot = 3, WhaleSlot = 4;

// The doors: the lockers 0 to 2 on the side, the back door 3 and the prize flap 4, opened in the world.
constexpr int BallLocker = 0, BraceletLocker = 1, WhaleLocker = 2, BackDoor = 3, FlapDoor = 4;
constexpr Quaternion LockerOpenRot{-8.940697e-08f, -0.805566f, -2.980232e-08f, 0.5925061f};
constexpr std::array<Quaternion, 5> DoorTargetRot{{LockerOpenRot,
                                                   LockerOpenRot,
                                                   LockerOpenRot,
                                                   {-1.043081e-07f, -0.7041835f, 0, 0.7100182f},
                                                   {0.3328142f, -0.4560328f, -0.8034847f, -0.188895f}}};
constexpr float DoorRate = 5;
/// The flap shuts by itself after this long.
constexpr float FlapSeconds = 3;

/// The coin in its slot, on the machine's front.
constexpr Vector3 MoneyTargetPos{0.2829908f, 0.5293465f, 0.417f};
constexpr float MoneySpeed = 0.2f;

// The crane. Buttons 0 and 1 run the rail back and forth, 2 and 3 the carriage right and left along it.
constexpr int GrabButton = 4;
/// How far a pressed key sinks into the pad, and the least time that it stays down.
constexpr float KeyPressDepth = 0.014f;
constexpr float KeyShownSeconds = 0.3f;
constexpr float CranehorizintalMinZ = -0.2221f, CranehorizintalMaxZ = 0.305468f;
constexpr float CraneCrabMinX = -0.3598f, CraneCrabMaxX = 0.2806534f;
constexpr float SteerSpeed = 0.2f;
constexpr float GearDegreesPerSecond = 10;
/// The claw's head at rest below the carriage, and how deep it goes before it has seen a prize.
constexpr float CraneCrabBodyOriginPosY = -0.07245278f;
constexpr float ClawFirstDepth = -0.38f;
/// The head stops this high above the prize that it looks down on.
constexpr float AboveThePrize = 0.15f;
/// The prize is caught if its middle is this close to the claw's, across, in world units.
constexpr float GrabRadius = 1.5f;
/// World units a second.
constexpr float DescentSpeed = 3;
constexpr float RiseSpeed = 0.1f, ReturnSpeed = 0.2f, HoldSpeed = 1, DropSpeed = 1.2f;
constexpr float LegRate = 2;
/// How long the claw closes, and how long it takes to open over the chute.
constexpr float ClawSeconds = 1;
/// The legs closed, in the world.
constexpr std::array<Quaternion, 3> LegTargetRot{{{-0.15229f, -0.4731845f, 0.08343534f, -0.8636799f},
                                                  {0.1484018f, -0.5113764f, 0.09016937f, 0.8416298f},
                                                  {-0.003888205f, -0.9845608f, 0.1736048f, -0.02205022f}}};

// The prizes on their way out, and the capsules opening on the shelf.
constexpr float PrizeSpeed = 1, PrizeTurnRate = 3;
constexpr float CapsuleRestScale = 0.5f, CapsuleShownScale = 2, CapsuleGrowth = 2;
constexpr float ShellOpenZ = 0.2f, ShellSpeed = 0.5f;
constexpr Vector3 NoteInPos{0, 0, -0.0471f};
constexpr float NoteOutZ = 0.1f, NoteSpeed = 0.3f;
constexpr float CapsuleSeconds = 1;
/// The capsules whose notes open the ball's and the whale's lockers.
constexpr int BallCapsule = 0, WhaleCapsule = 2;

/// Up, down, left, right, up and grab.
constexpr std::string_view TraneAnswer = "013204";

// The back lock.
constexpr std::string_view LockAnswer = "380154726";
constexpr float ButtonTargetPosZ = -0.0093f, ButtonSpeed = 0.2f;
constexpr float ShackleOpenY = -0.0332f, ShackleSpeed = 0.1f;
constexpr float LockBoxAsideX = 0.15f, LockBoxSpeed = 0.5f;
constexpr Quaternion LatchOpenRot{-8.568168e-08f, -0.4937386f, -4.470348e-08f, 0.8696104f};
constexpr float LatchRate = 5;
/// The latch is open once the size of its rotation's w passes this: the same turn written with the opposite sign
/// must open it too.
constexpr float LatchOpenW = 0.8f;

// The bulb boards: all blink three times, then the bulbs light one a second in the order of the code.
constexpr int AllBulbs = 9;
constexpr float BlinkSeconds = 0.5f;
constexpr int Blinks = 3;
constexpr float BulbSeconds = 1;
constexpr std::array<int, 9> BulbOrder{3, 8, 0, 1, 5, 4, 7, 2, 6};
constexpr float HintCycleSeconds = 2 * Blinks * BlinkSeconds + BulbOrder.size() * BulbSeconds;

/// From high above the machine's front, looking down on the pit and the buttons.
constexpr CameraPose CranePose{{1.926731f, 0, -2.022191f}, {-0.593785f, 0.2933788f, -0.2461778f, -0.7076332f}, -142};
/// Close to the lock box on the back.
constexpr CameraPose LockPose{{-10.10185f, 0, 13.01138f}, {0.1000114f, 0.8908976f, -0.2387154f, 0.373248f}, -28.3347f};

}  // namespace Pellmire::ToyCrane
