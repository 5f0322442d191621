#include "puzzles/science/PuzzleScience0.h"

#include <algorithm>

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int HeartSlot = 2, FishSlot = 3, FossilSlot = 4;

/// The free drawers pulled out, in the chest; the locked one slides out slower once the key has turned.
constexpr std::array<Vector3, 3> DresserTargetPos{
    {{0, 0.5818f, 0.444f}, {0, 0.4010464f, 0.444f}, {0, 0.2232f, 0.444f}}};
constexpr float DrawerSpeed = 0.6f, LockedDrawerSpeed = 0.2f;

/// Degrees about each part's own x: an arm or a leg swings forward, back to hanging, back and to hanging again; a
/// forearm folds forward at the elbow and a shin back at the knee. Both turn at a steady 100 degrees a second.
constexpr std::array<float, 4> ArmAngles{0, 70, 0, -70};
constexpr std::array<float, 4> LegAngles{0, 70, 0, -50};
constexpr float ArmFold = 80, LegFold = -85;
constexpr float LimbDegreesPerSecond = 100;
/// The runner on the poster: each arm and leg's position and whether its forearm or shin is folded.
constexpr std::array<int, 2> PosedArms{1, 3}, PosedLegs{3, 1};
constexpr std::array<bool, 2> PosedArmLids{true, true}, PosedLegLids{false, true};
/// The posed shin that a new visit finds a degree past its fold.
constexpr float RestoredLegLid1 = -86;

/// The jaw dropped, in the world.
constexpr Quaternion MouseTargetRot{-0.1074743f, 0.8866966f, 0.2594661f, 0.3672818f};
constexpr float MouseRate = 2;
constexpr float MouseSeconds = 1.5f;
/// The skull, as the pose is reached.
constexpr CameraPose MouseShot{{18.15f, 27.7f, -2.126f}, {0.09244724f, 0.902206f, -0.2417461f, 0.345017f}, -90};

/// The key in front of the lock of the locked drawer, and turned in it: in the drawer and in the world.
constexpr Vector3 KeyBeforeLock{-0.0001f, -0.0361f, 0.2955f};
constexpr Vector3 KeyInLock{-0.0001f, -0.0361f, 0.2256f};
constexpr Quaternion KeyBeforeLockRot{0.6532816f, 0.6532815f, 0.270598f, 0.2705982f};
constexpr Quaternion KeyTurnedRot{0.7665773f, -0.5156673f, 0.3175268f, -0.2135962f};
constexpr float KeySpeed = 0.2f;
constexpr CameraPose KeyShot{
    {14.95179f, 0, -16.19925f}, {-0.2128013f, 0.5498049f, -0.1473203f, -0.7941832f}, -45.00145f};

/// The torso's close view.
constexpr CameraPose RibsView{{-19.57235f, 2, 14.6875f}, {-0.2404363f, 0.3575315f, -0.09580028f, -0.8973204f}, -70};
/// The rib cage swung up, and the belly's lid swung aside, in the world.
constexpr Quaternion RibsOpenRot{-0.3580438f, 0.326154f, 0.8643941f, 0.1350975f};
constexpr Quaternion CamouflageOpenRot{-1.29896e-07f, 0.4155813f, -2.043695e-07f, 0.9095561f};
constexpr float TorsoRate = 3;
/// A rib's x in the cage in each of its four positions: in line, left, in line, right.
constexpr std::array<float, 4> RibsPosX{0, -0.0214f, 0, 0.0214f};
constexpr float RibSpeed = 0.3f;
/// How the ribs stand in a new room, and which other rib each one moves with it.
constexpr std::array<int, 6> RibsStart{2, 3, 3, 2, 3, 1};
constexpr std::array<int, 6> RibPartner{2, 4, 3, 0, 2, 1};
constexpr int SolvedRib = 2;
constexpr float RibCheckSeconds = 0.5f, RibsOpenSeconds = 1.5f;

SteppedTurn LimbPart(Object& part) {
    return {.Part = part, .Axis = {1, 0, 0}, .DegreesPerSecond = LimbDegreesPerSecond};
}

}  // namespace

PuzzleScience0::PuzzleScience0(Object& room, int stage)
    : StageController(room, stage),
      Anatomy_Dresser(Part("Anatomy_Dresser")),
      FreeDrawers{Slider{.Part = Anatomy_Dresser.Child("0"), .Target = DresserTargetPos[0], .Speed = DrawerSpeed},
                  Slider{.Part = Anatomy_Dresser.Child("1"), .Target = DresserTargetPos[1], .Speed = DrawerSpeed}},
      LockedDrawer{.Part = Anatomy_Dresser.Child("2"), .Target = DresserTargetPos[2], .Speed = LockedDrawerSpeed},
      Lab_Skeleton(Part("Lab_Skeleton")),
      Lab_SkeletonArm(Limbs(Lab_Skeleton, "Arm", ArmAngles, ArmFold)),
      Lab_SkeletonLeg(Limbs(Lab_Skeleton, "Leg", LegAngles, LegFold)),
      Lab_SkeletonMouse{.Part = Part("Lab_Skeleton/Head/Mouse"), .Opened = MouseTargetRot, .Rate = MouseRate},
      Key{.Jump = {.Part = Part("Lab_Skeleton/Head/Mouse/Key"),
                   .Effect = Part("Effect"),
                   .Target = KeyBeforeLock,
                   .EffectFollowsPart = true},
          .AtLock = KeyBeforeLockRot,
          .Home = KeyInLock,
          .Speed = KeySpeed,
          .Turned = KeyTurnedRot,
          .Shot = KeyShot},
      Anatomy_Body(Part("Anatomy_Body")),
      Body_Ribs{.Part = Anatomy_Body.Child("Body_Ribs"), .Opened = RibsOpenRot, .Rate = TorsoRate},
      Ribs(Parts<6>("Anatomy_Body/Body_Ribs/")),
      Torso(*this, {.Pose = RibsView, .Entry = &Anatomy_Body}),
      Camouflage{.Part = Part("Anatomy_Body/Camouflage/Lid"), .Opened = CamouflageOpenRot, .Rate = TorsoRate} {}

std::array<PuzzleScience0::Limb, 2> PuzzleScience0::Limbs(Object& skeleton, const std::string& name,
                                                          const std::array<float, 4>& angles, float fold) {
    auto limb = [&](int i) {
        Object& swing = skeleton.Child(name + std::to_string(i));
        return Limb{
            .Swing = LimbPart(swing), .Fold = LimbPart(swing.Child(name)), .SwingAngles = angles, .FoldAngle = fold};
    };
    return {limb(0), limb(1)};
}

void PuzzleScience0::Restore() {
    holdStill_ = false;
    for (Slider& drawer : FreeDrawers) drawer.Set(false);
    Body_RibsClick = false;
    Body_RibsClickDelay = Body_RibsOpenTime = 0;
    RestoreTorso();
    Key.Jump.Effect.SetActive(false);
    SetTouchable(Key.Jump.Part, false);
    RestoreSkeleton();
}

void PuzzleScience0::RestoreTorso() {
    // Either find behind the cage means that it was opened.
    const bool opened = GetHiddenItem[HeartSlot] || GetHiddenItem[FishSlot];
    Anatomy_BodyPuzzleClear = Body_RibsOpen = opened;
    Torso.SetCleared(opened);
    Body_Ribs.Set(opened);
    SetTouchable(*HiddenItem[HeartSlot], opened && !GetHiddenItem[HeartSlot]);
    Camouflage.Set(GetHiddenItem[FishSlot]);
    SetTouchable(*HiddenItem[FishSlot], false);
    RibsPos = RibsStart;
    if (opened) RibsPos.fill(SolvedRib);
    for (int rib = 0; rib < static_cast<int>(Ribs.size()); ++rib) PlaceRib(rib);
}

void PuzzleScience0::RestoreSkeleton() {
    Object& key = Key.Jump.Part;
    if (GetHiddenItem[FossilSlot]) {
        Lab_SkeletonClear = true;
        SetTouchable(Lab_SkeletonMouse.Part, false);
        for (int i = 0; i < 2; ++i) {
            Lab_SkeletonArm[i].Set(PosedArms[i], PosedArmLids[i]);
            Lab_SkeletonLeg[i].Set(PosedLegs[i], PosedLegLids[i]);
        }
        Lab_SkeletonLeg[1].Fold.Set(RestoredLegLid1);
        Lab_SkeletonMouse.Set(true);
        // The drawer before the key that it holds.
        LockedDrawer.Set(true);
        key.SetParent(LockedDrawer.Part);
        Key.SetTurned();
        return;
    }
    Lab_SkeletonClear = false;
    SetTouchable(Lab_SkeletonMouse.Part, true);
    for (int i = 0; i < 2; ++i) {
        Lab_SkeletonArm[i].Set(0, false);
        Lab_SkeletonLeg[i].Set(0, false);
    }
    // The jaw before the key in its mouth.
    Lab_SkeletonMouse.Set(false);
    key.SetParent(Lab_SkeletonMouse.Part);
    Key.Reset();
    LockedDrawer.Set(false);
}

void PuzzleScience0::OnTap(Object& hit) {
    for (Slider& drawer : FreeDrawers) drawer.ToggleIfHit(hit);
    // The locked drawer gives nothing away, and holds the room still for a moment.
    if (&hit == &LockedDrawer.Part) {
        holdStill_ = true;
        return;
    }

    for (int i = 0; i < 2; ++i) {
        Lab_SkeletonArm[i].TapIfHit(hit);
        Lab_SkeletonLeg[i].TapIfHit(hit);
    }

    if (&hit == &Key.Jump.Part && Key.IsWaiting()) {
        SetTouchable(hit, false);
        PlaySound(Key.Jump.Effect);
        Key.Chain = KeyIntoDrawer();
    }

    if (!Anatomy_BodyPuzzleClear) {
        if (!Torso.IsOpen()) {
            Torso.EnterIfHit(hit);
        } else if (Body_RibsClick) {
            holdStill_ = true;
        } else {
            for (int rib = 0; rib < static_cast<int>(Ribs.size()); ++rib) {
                if (&hit != Ribs[rib]) continue;
                ShiftRib(rib);
                ShiftRib(RibPartner[rib]);
                Body_RibsClick = true;
            }
        }
    } else if (&hit == &Camouflage.Part) {
        CamouflageOpen = true;
        if (!IsFound(FishSlot)) SetTouchable(*HiddenItem[FishSlot], true);
    }
}

void PuzzleScience0::Limb::TapIfHit(const Object& hit) {
    if (&hit == &Swing.Part && IsResting()) {
        On = (On + 1) % static_cast<int>(SwingAngles.size());
        Swing.Target = SwingAngles[On];
        PlaySound(Swing.Part);
    }
    if (&hit == &Fold.Part && IsResting()) {
        LidOn = !LidOn;
        Fold.Target = LidOn ? FoldAngle : 0;
        PlaySound(Fold.Part);
    }
}

void PuzzleScience0::Limb::Step() {
    Swing.Step();
    Fold.Step();
}

void PuzzleScience0::Limb::Set(int on, bool lidOn) {
    On = on;
    LidOn = lidOn;
    Swing.Set(SwingAngles[on]);
    Fold.Set(lidOn ? FoldAngle : 0);
}

void PuzzleScience0::ShiftRib(int rib) {
    RibsPos[rib] = (RibsPos[rib] + 1) % static_cast<int>(RibsPosX.size());
}

void PuzzleScience0::PlaceRib(int rib) const {
    Vector3 position = Ribs[rib]->LocalPosition();
    position.x = RibsPosX[RibsPos[rib]];
    Ribs[rib]->SetLocalPosition(position);
}

bool PuzzleScience0::IsPosed() const {
    for (int i = 0; i < 2; ++i) {
        const Limb& arm = Lab_SkeletonArm[i];
        const Limb& leg = Lab_SkeletonLeg[i];
        if (!arm.IsResting() || !leg.IsResting()) return false;
        if (arm.On != PosedArms[i] || arm.LidOn != PosedArmLids[i]) return false;
        if (leg.On != PosedLegs[i] || leg.LidOn != PosedLegLids[i]) return false;
    }
    return true;
}

Routine PuzzleScience0::HeadMouseDown() {
    Reveal(MouseShot);
    co_await Seconds(MouseSeconds);
    Lab_SkeletonMouseOn = true;
    PlaySound(Lab_SkeletonMouse.Part);
    SetTouchable(Key.Jump.Part, true);
    SetTouchable(Lab_SkeletonMouse.Part, false);
}

Sequence PuzzleScience0::KeyIntoDrawer() {
    co_await Key.Vanishing();
    Key.Jump.Part.SetParent(LockedDrawer.Part);
    co_await Key.TurningUp();
    co_await Key.SlidingIn();
    co_await Key.Turning();
    Key.InLock = true;
    PlaySound(LockedDrawer.Part);
    LockedDrawer.IsOut = true;
    co_await Until([this] { return LockedDrawer.Step(); });
}

void PuzzleScience0::Animate() {
    if (std::exchange(holdStill_, false)) return;
    for (Slider& drawer : FreeDrawers) drawer.Step();
    if (Lab_SkeletonMouseOn) Lab_SkeletonMouse.Step();
    for (int i = 0; i < 2; ++i) {
        Lab_SkeletonArm[i].Step();
        Lab_SkeletonLeg[i].Step();
    }
    Key.Step();
    StepTorso();
    if (!Lab_SkeletonClear && IsPosed()) {
        Lab_SkeletonClear = true;
        StartRoutine(HeadMouseDown());
    }
}

void PuzzleScience0::StepTorso() {
    if (Anatomy_BodyPuzzleClear) {
        if (!Body_RibsOpen) {
            Body_Ribs.Step();
            Body_RibsOpenTime += FrameTime;
            if (Body_RibsOpenTime > RibsOpenSeconds) {
                if (!IsFound(HeartSlot)) SetTouchable(*HiddenItem[HeartSlot], true);
                Body_RibsOpen = true;
                PuzzleOut();
            }
        }
        if (CamouflageOpen) Camouflage.Step();
        return;
    }
    if (!Torso.IsOpen()) return;
    if (Body_RibsClick) {
        Body_RibsClickDelay += FrameTime;
        if (Body_RibsClickDelay > RibCheckSeconds) {
            Body_RibsClickDelay = 0;
            Body_RibsClick = false;
            if (std::ranges::all_of(RibsPos, [](int pos) { return pos % 2 == 0; })) {
                Anatomy_BodyPuzzleClear = true;
                Torso.SetCleared(true);
                Body_Ribs.IsOpen = true;
            }
        }
    }
    for (int rib = 0; rib < static_cast<int>(Ribs.size()); ++rib) {
        Vector3 target = Ribs[rib]->LocalPosition();
        target.x = RibsPosX[RibsPos[rib]];
        SlideTowards(*Ribs[rib], target, RibSpeed);
    }
}

}  // namespace Pellmire
