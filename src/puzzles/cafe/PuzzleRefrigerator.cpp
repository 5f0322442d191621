#include "puzzles/cafe/PuzzleRefrigerator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Pellmire {
namespace {

constexpr CameraPose PatternView{{1.200263f, 16.9f, 0.6553803f}, {0, 0.3826835f, 0, 0.9238795f}, -70};
constexpr CameraPose LockerView{{6.8f, -24.7f, -4.3f}, {-0.1065008f, 0.8803599f, -0.2358918f, -0.3974658f}, -30};
/// Both doors swing out by 140 degrees.
constexpr Quaternion DoorTargetRot{-1.199346e-6f, 0.6755902f, 1.356718e-7f, 0.7372774f};
constexpr float DoorRate = 3;
/// Seconds until the doors take taps again after the pattern's view is left.
constexpr float DoorDelay = 0.5f;
/// A wrong stroke rattles the lock: this long, this far each way at first, this often a second.
constexpr float RattleSeconds = 0.6f;
constexpr float RattleDegrees = 14;
constexpr float RattlesPerSecond = 5;
/// How long a failed stroke stays in sight in its red rim, so that the player sees what was drawn and that it failed.
constexpr float WrongSeconds = 1.2f;
/// A lower door tapped over a drawer that is out swings this share of the way shut, knocks on the drawer and swings
/// back: the tap shows why the door stays open.
constexpr float DoorKnockShare = 0.15f;
constexpr float DoorKnockSeconds = 0.3f;

/// Centre, top left, middle left, bottom middle, middle right, top right: the dots are numbered row by row.
const std::string Answer = "403752";
/// Each line joins two neighbouring dots, and is named after them, the smaller first.
constexpr std::array<const char*, 20> LineNames{"Line01", "Line12", "Line34", "Line45", "Line67", "Line78", "Line03",
                                                "Line36", "Line14", "Line47", "Line25", "Line58", "Line48", "Line04",
                                                "Line15", "Line37", "Line57", "Line46", "Line24", "Line13"};

constexpr float DrawerOriginPosZ = -0.1927f, DrawerTargetPosZ = 0.194f;
constexpr float DrawerSpeed = 3;

constexpr float BackboardTargetPosZ = -0.75f;
constexpr float BackboardSpeed = 0.2f;

constexpr Vector3 BodyDroppedPos{-0.0215731f, -0.0854f, 0};
constexpr Quaternion BodyTurnedRot{1.911741e-7f, -0.9868111f, -3.740221e-8f, 0.1618761f};
constexpr float BodySpeed = 0.2f;
constexpr float BodyRate = 4;
constexpr float RollerRate = 3;
/// Rings 0 to 3 are turned on by this many steps from where they start.
constexpr std::array<int, 4> LockerAnswer{0, 5, 0, 6};

/// A ring at each count stands turned about the vertical, 36 degrees a step on from 45.
Quaternion LockerRollerRot(int count) {
    return Quaternion::Euler({0, std::fmod(45.0f + 36.0f * static_cast<float>(count), 360.0f), 0});
}

Slider MakeDrawer(Object& part) {
    return Slider::Along(part, 2, DrawerOriginPosZ, DrawerTargetPosZ, DrawerSpeed);
}

Vector3 WithZ(Vector3 position, float z) {
    position.z = z;
    return position;
}

}  // namespace

PuzzleRefrigerator::PuzzleRefrigerator(Object& room, int stage)
    : StageController(room, stage),
      UpperDoor{.Part = Part("UpperDoor"), .Opened = DoorTargetRot, .Rate = DoorRate},
      LowerDoor{.Part = Part("LowerDoor"), .Opened = DoorTargetRot, .Rate = DoorRate},
      Lock(Part("UpperDoor/Lock")),
      Open(Part("UpperDoor/Open")),
      LockRestRot(Lock.LocalRotation()),
      Right(Part("UpperDoor/Pettern/Right")),
      Wrong(Part("UpperDoor/Pettern/Wrong")),
      PetternTouch(Parts<DotCount>("UpperDoor/Pettern/")),
      UpperDoorPuzzle(*this, {.Pose = PatternView,
                              .Entry = &UpperDoor.Part,
                              .Inner = {PetternTouch.begin(), PetternTouch.end()},
                              .EntryDelay = DoorDelay}),
      PetternOn(Parts<DotCount>("UpperDoor/Pettern/On")),
      Drawer(Parts<2>("RefrigeratorBody/Drawer", MakeDrawer)),
      RefrigeratorBackboard{
          .Part = Part("RefrigeratorBody/RefrigeratorBackboard"),
          .Target = WithZ(Part("RefrigeratorBody/RefrigeratorBackboard").LocalPosition(), BackboardTargetPosZ),
          .Speed = BackboardSpeed},
      Locker(Part("Locker")),
      Body(Part("Locker/Body")),
      BodyLockedPos(Body.LocalPosition()),
      BodyLockedRot(Body.Rotation()),
      LockerRoller(Parts<RollerCount>("Locker/Body/")),
      LockerSet(Part("Locker/Body/Set")),
      LockerPuzzle(*this, {.Pose = LockerView,
                           .Entry = &RefrigeratorBackboard.Part,
                           .Inner = {LockerRoller.begin(), LockerRoller.end()},
                           .EntryDelay = DoorDelay}) {
    FollowsMoves = true;
    for (std::size_t i = 0; i < LineCount; ++i) Line[i] = &Part(std::string("UpperDoor/Pettern/") + LineNames[i]);
}

void PuzzleRefrigerator::Restore() {
    UpperDoor.IsOpen = LowerDoor.IsOpen = false;
    DoorKnock = 0;
    SetTouchable(LowerDoor.Part, true);
    ClearStroke();
    ClearStrokeLook();
    for (Slider& drawer : Drawer) drawer.Set(false);

    LockerRollerCount = {};
    for (Object* roller : LockerRoller) roller->SetLocalRotation(Quaternion::Euler({0, 0, 0}));
    LockAnim = false;
    LockerSet.SetActive(false);
    const bool lockerOpen = GetHiddenItem[3];
    LockerPuzzle.SetCleared(lockerOpen);
    RefrigeratorBackboard.Set(false);
    RefrigeratorBackboard.Part.SetActive(!lockerOpen);
    Locker.SetActive(!lockerOpen);
    Body.SetLocalPosition(BodyLockedPos);
    Body.SetRotation(BodyLockedRot);

    const bool patternSolved = GetHiddenItem[4];
    UpperDoorPuzzle.SetCleared(patternSolved);
    // A solved door is no longer a way in, but it still opens and shuts.
    SetTouchable(UpperDoor.Part, true);
    Lock.SetActive(!patternSolved);
    Open.SetActive(patternSolved);
    Right.SetActive(patternSolved);
    LockRattle = 0;
    Lock.SetLocalRotation(LockRestRot);
}

void PuzzleRefrigerator::PuzzleOut() {
    const bool leavesPattern = UpperDoorPuzzle.IsOpen();
    StageController::PuzzleOut();
    if (leavesPattern && !UpperDoorPuzzle.IsOpen()) StartRoutine(LowerDoorBack());
}

void PuzzleRefrigerator::OnTap(Object& hit) {
    if (&hit == &UpperDoor.Part) {
        if (UpperDoorPuzzle.IsCleared()) {
            UpperDoor.ToggleIfHit(hit);
        } else if (UpperDoorPuzzle.EnterIfHit(hit)) {
            SetTouchable(LowerDoor.Part, false);
        }
    }
    // The notes on its front take no tap of their own: a tap on them is one on the door.
    if (&hit == &LowerDoor.Part) {
        // It does not shut over a drawer that is out.
        if (!LowerDoor.IsOpen || (!Drawer[0].IsOut && !Drawer[1].IsOut)) {
            LowerDoor.IsOpen = !LowerDoor.IsOpen;
        } else {
            DoorKnock = DoorKnockSeconds;
        }
        PlaySound(hit);
    }
    // A finger lifted anywhere on the board or the freezer ends the stroke. One that did not open the lock stays in
    // sight a moment in a red rim, with a rattle of the lock but no sound; one that did stays lit in the green one.
    if (UpperDoorPuzzle.IsOpen()) {
        const bool failed = NowTouchPettern != -1 && Lock.IsActive();
        ClearStroke();
        if (failed) {
            LockRattle = RattleSeconds;
            WrongLeft = WrongSeconds;
            Wrong.SetActive(true);
        } else if (Lock.IsActive()) {
            ClearStrokeLook();
        }
    }
    for (Slider& drawer : Drawer) {
        if (LowerDoor.IsOpen) drawer.ToggleIfHit(hit);
    }
    LockerPuzzle.EnterIfHit(hit);
    if (LockerPuzzle.IsOpen()) TapRoller(hit);
}

void PuzzleRefrigerator::TapRoller(const Object& hit) {
    // Set to the code, the rings hold still while the padlock opens.
    if (LockerRollerCount == LockerAnswer) return;
    for (std::size_t i = 0; i < RollerCount; ++i) {
        if (&hit != LockerRoller[i]) continue;
        LockerRollerCount[i] = (LockerRollerCount[i] + 1) % 10;
        PlaySound(hit);
        StartRoutine(CheckLocker());
    }
}

// A dot lights as soon as the finger is on it, so that a tap on a single dot shows too.
void PuzzleRefrigerator::OnPress(Object& hit) {
    OnMove(hit);
}

void PuzzleRefrigerator::OnMove(Object& hit) {
    if (!UpperDoorPuzzle.IsOpen()) return;
    for (int dot = 0; dot < static_cast<int>(DotCount); ++dot) {
        if (&hit != PetternTouch[dot]) continue;
        if (NowTouchPettern == -1) {
            // A new stroke clears what is left in sight of a failed one.
            ClearStrokeLook();
            Check = std::to_string(dot);
            NowTouchPettern = dot;
        } else if (NowTouchPettern != dot) {
            PreTouchPettern = std::exchange(NowTouchPettern, dot);
            StartRoutine(CheckPettern());
        }
        // A dot joins the stroke once: hidden, it is not hit again.
        PetternOn[dot]->SetActive(true);
        PetternTouch[dot]->SetActive(false);
        PlaySound(*PetternTouch[0]);
    }
}

void PuzzleRefrigerator::ClearStroke() {
    NowTouchPettern = -1;
    Check.clear();
    // Every dot takes the finger again, also while a failed stroke's lit dots still show over them.
    for (Object* dot : PetternTouch) dot->SetActive(true);
}

void PuzzleRefrigerator::ClearStrokeLook() {
    for (Object* lit : PetternOn) lit->SetActive(false);
    for (Object* line : Line) line->SetActive(false);
    WrongLeft = 0;
    Wrong.SetActive(false);
}

void PuzzleRefrigerator::Animate() {
    if (WrongLeft > 0) {
        WrongLeft = std::max(WrongLeft - FrameTime, 0.0f);
        if (WrongLeft == 0) ClearStrokeLook();
    }
    if (LockRattle > 0) {
        LockRattle = std::max(LockRattle - FrameTime, 0.0f);
        const float left = LockRattle / RattleSeconds;
        const float swing = std::sin((1 - left) * RattleSeconds * RattlesPerSecond * 2 * Pi);
        Lock.SetLocalRotation(LockRestRot * Quaternion::Euler({0, 0, RattleDegrees * left * swing}));
    }
    UpperDoor.Step();
    if (DoorKnock > 0 && LowerDoor.IsOpen) {
        DoorKnock = std::max(DoorKnock - FrameTime, 0.0f);
        SwingTowards(LowerDoor.Part, Slerp(LowerDoor.Opened, LowerDoor.Shut, DoorKnockShare), 4 * DoorRate);
    } else {
        DoorKnock = 0;
        LowerDoor.Step();
    }
    for (Slider& drawer : Drawer) drawer.Step();
    Object& backboard = RefrigeratorBackboard.Part;
    if (RefrigeratorBackboard.IsOut && backboard.IsActive() && RefrigeratorBackboard.Step()) backboard.SetActive(false);
    if (LockAnim && SlideTowards(Body, BodyDroppedPos, BodySpeed)) SwingTowards(Body, BodyTurnedRot, BodyRate);
    for (std::size_t i = 0; i < RollerCount; ++i) {
        // The rings turn on the body's own axis, so after each step of its drop and turn each keeps its digit to the
        // player rather than being carried round to other numbers.
        if (LockAnim) {
            LockerRoller[i]->SetRotation(LockerRollerRot(LockerRollerCount[i]));
        } else if (LockerPuzzle.IsOpen()) {
            // Outside the view a ring holds still, even in mid-turn.
            SwingTowards(*LockerRoller[i], LockerRollerRot(LockerRollerCount[i]), RollerRate);
        }
    }
}

Routine PuzzleRefrigerator::CheckPettern() {
    const std::string pre = std::to_string(PreTouchPettern), now = std::to_string(NowTouchPettern);
    for (Object* line : Line) {
        if (line->Name() == "Line" + pre + now || line->Name() == "Line" + now + pre) line->SetActive(true);
    }
    if (Check.size() == Answer.size()) Check.erase(0, 1);
    Check += now;
    if (Check != Answer) co_return;
    Lock.SetActive(false);
    Open.SetActive(true);
    Right.SetActive(true);
    PlaySound(Open);
    co_await Seconds(0.5f);
    // Solved already, so that the door's way in stays shut while it waits to swing open.
    UpperDoorPuzzle.SetCleared(true);
    UpperDoorPuzzle.Leave();
    co_await Seconds(1.5f);
    SetTouchable(UpperDoor.Part, true);
    SetTouchable(LowerDoor.Part, true);
    UpperDoor.IsOpen = true;
    PlaySound(UpperDoor.Part);
}

Routine PuzzleRefrigerator::CheckLocker() {
    if (LockerRollerCount != LockerAnswer) co_return;
    // The padlock takes a second to open: the bands light at once, with a click, so that the wait reads as its own.
    LockerSet.SetActive(true);
    PlaySound(LockerSet);
    co_await Seconds(1);
    LockAnim = true;
    PlaySound(Locker);
    co_await Seconds(2);
    Locker.SetActive(false);
    LockerPuzzle.SetCleared(true);
    LockerPuzzle.Leave();
    co_await Seconds(1.5f);
    RefrigeratorBackboard.IsOut = true;
    PlaySound(RefrigeratorBackboard.Part);
}

Routine PuzzleRefrigerator::LowerDoorBack() {
    co_await Seconds(DoorDelay);
    SetTouchable(LowerDoor.Part, !UpperDoorPuzzle.IsOpen());
}

}  // namespace Pellmire
