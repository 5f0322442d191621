// The numbers of the chemist's bench: its camera poses, and the targets and speeds of its parts, in room units (a room
// unit is 20 of the world's) and world rotations.
#pragma once

#include <array>

#include "core/CameraPose.h"

namespace Pellmire::Science2 {

inline constexpr int JuiceSlot = 2, PotionSlot = 3;

// The decanting.
inline constexpr std::array<int, 3> FlaskCapacity{8, 3, 5};
/// Flask 2 holding this much solves it.
inline constexpr int FlaskGoal = 4;
inline constexpr int GoalFlask = 2;
inline constexpr float FlaskLift = 0.07f, FlaskSpeed = 0.3f, PourPhaseSeconds = 0.5f;
inline constexpr CameraPose DecantingPose{
    {-5.772583f, 0, -12.42143f}, {-0.115809f, 0.8638356f, -0.2314641f, -0.4322045f}, -87.18021f};
/// The burner and its beaker, once the camera is back in the room.
inline constexpr CameraPose TorchShot{{6.028099f, 0, 13.06432f}, {0.2588191f, 0, 0, 0.9659259f}, -93.58004f};
inline constexpr float TorchShotSeconds = 1, TorchStepSeconds = 0.5f, DrainDelaySeconds = 1, DrainPerSecond = 2;

// The ball sort.
inline constexpr CameraPose BallSortPose{
    {4.790026f, 0, 16.75562f}, {0.2332102f, 0.4189267f, -0.1122513f, 0.8703523f}, -93.33443f};
inline constexpr float BallSpeed = 0.3f;
inline constexpr float BallHideSeconds = 0.5f, BallEffectSeconds = 1, BallDropSeconds = 1.5f;
inline constexpr float SortCheckSeconds = 0.5f;
/// How long the tick or the cross stays over a tube.
inline constexpr float SortMarkSeconds = 1.2f;
inline constexpr int SpareTube = 7;
/// The colours of each tube's balls at the start, from the bottom up; -1 for none. Tube 7 is the empty one.
inline constexpr std::array<std::array<int, 4>, 8> StartLayout{{{5, 0, 0, 3},
                                                                {3, 6, 2, 3},
                                                                {1, 5, 5, 4},
                                                                {2, 4, 0, 6},
                                                                {4, 2, 0, 2},
                                                                {1, 4, 1, 3},
                                                                {6, 6, 1, 5},
                                                                {-1, -1, -1, -1}}};
/// The drawer in the rack's foot, pulled out, in the rack; and its two catches turned open, in the world.
inline constexpr Vector3 BoxOpenPos{0, 0.0486f, -0.0862f};
inline constexpr float BoxSpeed = 1, BoxDelaySeconds = 1, LockRate = 2;
inline constexpr std::array<Quaternion, 2> LockOpenedRot{
    {{-0.6646862f, 0.641674f, 0.2753219f, -0.2657904f}, {0.6425242f, -0.6638644f, -0.2661422f, 0.2749818f}}};

// The extinguisher, raised, in its prop.
inline constexpr Vector3 ExtinguisherUpPos{0.002265625f, 0.349f, 0.01284932f};
inline constexpr float ExtinguisherSpeed = 0.5f, ExtinguisherSeconds = 3;

// The key: in front of cabinet 2's lock, and in it, in the cabinet; its world rotations there and turned.
inline constexpr Vector3 KeyAtLockPos{0, 0, 0.3413f};
inline constexpr Vector3 KeyInLockPos{0, 0, 0.2302f};
inline constexpr Quaternion KeyAtLockRot{0.2705983f, 0.2705979f, 0.6532815f, 0.6532816f};
inline constexpr Quaternion KeyTurnedRot{-0.2562649f, 0.2842094f, -0.6186785f, 0.6861417f};
inline constexpr float KeySpeed = 0.2f;
inline constexpr CameraPose KeyShot{{2.296251f, 0, 12.27294f}, {-0.1796469f, 0.695348f, -0.1863179f, -0.6704505f}, -45};

// The cabinets slide out along their z.
inline constexpr float CabinetShutZ = 0.01509908f, CabinetOpenZ = 0.411f, CabinetSpeed = 0.5f;
inline constexpr int LockedCabinet = 2;

// The fruit press: a fruit in it, in the press and in the world.
inline constexpr Vector3 FruitTargetPos{0.0006f, 0.271f, 0.0009f};
inline constexpr Quaternion FruitTargetRot{0.3007058f, -9.143878e-8f, 0.953717f, -1.113067e-9f};
inline constexpr CameraPose PressShot{
    {-22.58212f, 0, -2.732866f}, {-0.1490746f, 0.7896094f, -0.2115755f, -0.5563538f}, -97.21758f};
inline constexpr float FruitStepSeconds = 1, FruitMidwaySeconds = 0.5f;
/// Per second: the fruit narrows, the juice rises in the press and drains, the stream runs and stops, the glass fills.
inline constexpr float FruitNarrowing = 0.5f, JuiceRising = 1, JuiceDraining = 0.2f;
inline constexpr float StreamRunning = 55, StreamStopping = 300, GlassFilling = 0.25f;
inline constexpr float PressedWidth = 0.5f, StreamLength = 55, JuiceLow = 0.2f;

}  // namespace Pellmire::Science2
