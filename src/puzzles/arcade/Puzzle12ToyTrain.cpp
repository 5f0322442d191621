/*
 * Taps and presses set flags and targets, and Animate then moves the machine's parts towards them
 * frame by frame. The coin ties the game together: a tap sends it in, its arrival opens the
 * crane's view and sets CraneStart, and from then on the arrows steer until the grab button hands
 * the claw to Grab. The end of a grab calls PuzzleOut, which closes the view and sends the coin
 * back unless a won prize or the rocket still waits for a tap. Restore rebuilds all of this from
 * the items already found.
 */
#include "puzzles/arcade/Puzzle12ToyTrain.h"

#include <algorithm>

#include "core/InputManager.h"
#include "core/SoundClip.h"
#include "engine/scene/Scene.h"
#include "puzzles/arcade/ToyCraneNumbers.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {

using namespace ToyCrane;

// Rest poses are read from the scene here and restored later, so this must run before any part has
// moved. What depends on an index, such as a door's angle, is filled in by the body, because the
// callback given to Parts receives just the object.
Puzzle12ToyTrain::Puzzle12ToyTrain(Object& room, int stage)
    : StageController(room, stage),
      ToyCraneMachine(Part("ToyCraneMachine")),
      Door(Parts<5>("ToyCraneMachine/Door",
                    [](Object& door) { return Hinge{.Part = door, .Opened = {}, .Rate = DoorRate}; })),
      DoorLock{.Part = Part("ToyCraneMachine/Door3/DoorLock"), .Opened = LatchOpenRot, .Rate = LatchRate},
      Money{.Part = Part("ToyCraneMachine/Money"), .Target = MoneyTargetPos, .Speed = MoneySpeed},
      CraneButton(Parts<5>("ToyCraneMachine/CraneButton")),
      PadKey(Parts<5>("ToyCraneMachine/CraneButton",
                      [](Object& key) {
                          const float rest = key.LocalPosition().y;
                          return Slider::Along(key, 1, rest, rest - KeyPressDepth, ButtonSpeed);
                      })),
      ArrowLight(Parts<4>("ToyCraneMachine/CraneButton", [](Object& key) { return &key.Child("Lit"); })),
      Cranehorizintal(Part("ToyCraneMachine/CraneVirtical/Cranehorizintal")),
      CranehorizintalGear(Cranehorizintal.Child("Gear")),
      CraneCrab(Cranehorizintal.Child("CraneCrab")),
      CraneCrabBody(CraneCrab.Child("CraneCrabBody")),
      ObjectPos(CraneCrabBody.Child("ObjectPos")),
      RayCaster(CraneCrabBody.Child("RayCaster")),
      Cable(CraneCrab.Child("Cable")),
      CraneCrabLeg(Parts<3>("ToyCraneMachine/CraneVirtical/Cranehorizintal/CraneCrab/CraneCrabBody/")),
      CraneCrabBodyTargetPosY(ClawFirstDepth),
      DDD(Part("ToyCraneMachine/Dalls/Dall/DDD")),
      Dall(Parts<PrizeCount>("ToyCraneMachine/Dalls/Dall/DDD/")),
      DallTarget(Parts<PrizeCount>("ToyCraneMachine/Dalls/Dall/DDD/Pos")),
      OutPos(DDD.Child("OutPos")),
      DropPos(DDD.Child("DropPos")),
      Trane{.Answer = TraneAnswer},
      CraneDoorLock{.Part = Part("ToyCraneMachine/CraneDoorLock"), .Target = {}, .Speed = LockBoxSpeed},
      Lock{.Part = CraneDoorLock.Part.Child("Lock"), .Target = {}, .Speed = ShackleSpeed},
      Button(Parts<9>("ToyCraneMachine/CraneDoorLock/",
                      [](Object& button) {
                          const float rest = button.LocalPosition().z;
                          return Slider::Along(button, 2, rest, ButtonTargetPosZ, ButtonSpeed);
                      })),
      KeyLight(Parts<9>("ToyCraneMachine/CraneDoorLock/", [](Object& key) { return &key.Child("Lit"); })),
      LockCode{.Answer = LockAnswer},
      CraneLockHint(Parts<4>("ToyCraneMachine/CraneLockHint",
                             [](Object& board) {
                                 std::array<Object*, 10> looks{};
                                 for (int bulb = 0; bulb < 9; ++bulb) looks[bulb] = &board.Child(bulb);
                                 looks[AllBulbs] = &board.Child("All");
                                 return ShowOneOf(looks);
                             })),
      HintBoard(Parts<4>("ToyCraneMachine/CraneLockHint")),
      CraneView(*this, {.Pose = CranePose, .Inner = {CraneButton.begin(), CraneButton.end()}}),
      LockView(*this, {.Pose = LockPose, .Entry = &CraneDoorLock.Part, .Inner = PartsOf(Button)}) {
    for (int door = 0; door < 5; ++door) Door[door].Opened = DoorTargetRot[door];
    // The legs keep their world rotation while the prizes below keep their local one; RestoreCrane
    // and Grab write each back in the same space, so the two must not be mixed.
    for (int leg = 0; leg < 3; ++leg) LegOriginRot[leg] = CraneCrabLeg[leg]->Rotation();
    for (int prize = 0; prize < PrizeCount; ++prize) {
        DallOriginPos[prize] = Dall[prize]->LocalPosition();
        DallOriginRot[prize] = Dall[prize]->LocalRotation();
    }
    // Capsules are added in the order of Dall, so Capsules[i] belongs to Dall[i] for every i below
    // CapsuleCount; the crane code indexes both with one number.
    for (int capsule = 0; capsule < CapsuleCount; ++capsule) {
        Object& shell = *Dall[capsule];
        Capsules.push_back({.Case = shell.Child("Case"), .Obj = shell.Child("Obj"), .Effect = shell.Child("Effect")});
    }
    // Each target starts as a copy of the rest position and changes one axis, so the box moves
    // along x alone and the shackle along y alone.
    CraneDoorLock.Target = CraneDoorLock.Origin;
    CraneDoorLock.Target.x = LockBoxAsideX;
    Lock.Target = Lock.Origin;
    Lock.Target.y = ShackleOpenY;
}

void Puzzle12ToyTrain::Restore() {
    // This comes first because it shows every prize again and stops the coin's way in; the steps
    // below then hide the used capsules and place the coin.
    RestoreCrane();

    // Clearing the flag does not swing doors 0 to 3 shut, since MoveDoors steps those only while
    // they are open; their poses are set further down or in RestoreLock.
    for (Hinge& door : Door) door.IsOpen = false;
    CanDoorOpen = {};
    CanDoorOpen[FlapDoor] = true;
    Door4CloseDelay = 0;

    // Object 0 holds the coin back while it is to be found; once it is, nothing does until a prize is won.
    ItemWaits = !GetHiddenItem[RocketSlot];
    if (GetHiddenItem[RocketSlot]) {
        Money.Set(false);
        SendCoinBack();
    } else {
        Money.Set(true);
        // RestoreCrane clears MoneyIn but not MoneyOn, so a return begun before the restore is
        // cancelled here and the coin stays put until the rocket is tapped.
        MoneyOn = false;
    }

    RestoreLock(GetHiddenItem[PenguinSlot]);

    const std::array<std::pair<int, int>, 3> lockers{
        {{BallLocker, BallSlot}, {BraceletLocker, BraceletSlot}, {WhaleLocker, WhaleSlot}}};
    for (const auto& [locker, slot] : lockers) {
        Door[locker].Set(GetHiddenItem[slot]);
        CanDoorOpen[locker] = GetHiddenItem[slot];
    }
    // A capsule whose locker has already given up its item has done its work, so it does not lie
    // in the pit again.
    Dall[BallCapsule]->SetActive(!GetHiddenItem[BallSlot]);
    Dall[WhaleCapsule]->SetActive(!GetHiddenItem[WhaleSlot]);
}

void Puzzle12ToyTrain::OnDisable() {
    Cranehorizintal.Get<SoundClip>().SoundLoopOff();
}

void Puzzle12ToyTrain::OnTap(Object& hit) {
    if (&hit == HiddenItem[RocketSlot]) {
        SendCoinBack();
        ItemWaits = false;
    }

    for (int door = 0; door < 5; ++door) {
        if (&hit != &Door[door].Part || !CanDoorOpen[door]) continue;
        // The flap, tapped while it stands open, stays open for another while.
        if (door == FlapDoor) Door4CloseDelay = 0;
        // A door already open ignores further taps, so its sound is not repeated.
        if (Door[door].IsOpen) continue;
        Door[door].IsOpen = true;
        PlaySound(hit);
    }

    TapPrizes(hit);

    if (&hit == &Money.Part && !CraneStart) {
        SendCoinIn();
        PlaySound(hit);
    }

    // The grab joins the same sequence as the arrows from OnPress, and the answer is compared only
    // here, so the right arrows open nothing until the claw is sent down. The arrow flags are
    // dropped so that none is still set when steering resumes. Testing CanDoorOpen keeps a later
    // correct order from opening the locker and sounding it again.
    if (CraneStart && &hit == CraneButton[GrabButton]) {
        CraneButtonClick[GrabButton] = true;
        for (int button = 0; button < GrabButton; ++button) CraneButtonClick[button] = false;
        Trane.PressRolling(GrabButton);
        if (Trane.IsSolved() && !CanDoorOpen[BraceletLocker]) {
            CanDoorOpen[BraceletLocker] = Door[BraceletLocker].IsOpen = true;
            PlaySound(Door[BraceletLocker].Part);
        }
    }

    TapLock(hit);
}

void Puzzle12ToyTrain::OnPress(Object& hit) {
    for (int key = 0; key < 5; ++key) {
        if (&hit == CraneButton[key]) PressPadKey(key);
    }
    // The keys sink even without a game, but steering needs one. CranMoved lets a single arrow act
    // at a time: a second finger is ignored until Animate sees no touch left.
    if (!CraneStart || CranMoved) return;
    for (int button = 0; button < GrabButton; ++button) {
        if (&hit != CraneButton[button]) continue;
        CranMoved = true;
        NowClickButton = &hit;
        CraneButtonClick[button] = true;
        Trane.PressRolling(button);
    }
}

void Puzzle12ToyTrain::Animate() {
    // A held arrow lets go with the finger.
    if (CranMoved && GetScene().GetInput().TouchCount == 0) {
        ReleaseSteering();
        Cranehorizintal.Get<SoundClip>().SoundLoopOff();
    }
    // This looks at the flags after the release above, so the frame in which the finger lifts does
    // not start the hum again. A running grab keeps its own flag set and therefore hums to its
    // end.
    if (CraneStart && std::ranges::find(CraneButtonClick, true) != CraneButtonClick.end()) {
        Cranehorizintal.Get<SoundClip>().SoundLoopOn();
    }

    MovePadKeys();
    MoveDoors();
    MovePrizes();
    OpenCapsules();
    MoveCoin();
    // Steering and looking down stop for the whole grab, so the prize and depth that LookDown last
    // found stay fixed while the claw is on its way.
    if (CraneStart) {
        if (CraneButtonClick[GrabButton]) {
            Grab();
        } else {
            Steer();
            LookDown();
        }
        // The scale is the claw's depth over its rest depth: 1 at the top, and 2 when it hangs
        // twice as low.
        Cable.SetLocalScale({1, CraneCrabBody.LocalPosition().y / CraneCrabBodyOriginPosY, 1});
    }
    CycleBulbs();
    PressButtons();
    OpenLock();
}

void Puzzle12ToyTrain::PressPadKey(int key) {
    KeyDownSeconds[key] = KeyShownSeconds;
}

void Puzzle12ToyTrain::MovePadKeys() {
    for (int key = 0; key < 5; ++key) {
        KeyDownSeconds[key] = std::max(0.0f, KeyDownSeconds[key] - FrameTime);
        // The grab key follows its timer alone, because its click flag stays set for the whole
        // grab and would hold the key down all that time.
        const bool held = key < GrabButton ? CraneButtonClick[key] : false;
        PadKey[key].IsOut = held || KeyDownSeconds[key] > 0;
        PadKey[key].Step();
        if (key < GrabButton) ArrowLight[key]->SetActive(PadKey[key].IsOut);
    }
}

void Puzzle12ToyTrain::MoveDoors() {
    for (int door = 0; door < FlapDoor; ++door) {
        if (Door[door].IsOpen) Door[door].Step();
    }
    Hinge& flap = Door[FlapDoor];
    flap.Step();
    // The flap stays down while the rocket still lies behind it, so that the rocket, once seen, waits for its tap.
    if (flap.IsOpen && IsFound(RocketSlot)) {
        // The time counts from the tap that opened the flap, its swing included, and OnTap sets it
        // back to 0 on another tap.
        Door4CloseDelay += FrameTime;
        if (Door4CloseDelay > FlapSeconds) {
            flap.IsOpen = false;
            Door4CloseDelay = 0;
        }
    }
}

// The coin goes only one way at a time: a tap that sends it while it comes back turns it round.
void Puzzle12ToyTrain::SendCoinIn() {
    MoneyIn = true;
    MoneyOn = false;
}

void Puzzle12ToyTrain::SendCoinBack() {
    MoneyOn = true;
    MoneyIn = false;
}

void Puzzle12ToyTrain::MoveCoin() {
    if (MoneyOn) {
        Money.IsOut = false;
        if (Money.Step()) MoneyOn = false;
    }
    // The game starts on the coin's arrival, not on the tap, and MoneyIn is cleared first so that
    // one trip asks for the view only once.
    if (!MoneyIn) return;
    Money.IsOut = true;
    if (!Money.Step()) return;
    MoneyIn = false;
    // Refused while the camera flies back from a view, or while the lock's view is open: the coin then stays in the
    // slot for another tap.
    CraneStart = CraneView.Enter();
}

bool Puzzle12ToyTrain::SomethingWaits() const {
    return ItemWaits || std::ranges::find(DallDropped, true) != DallDropped.end();
}

// Grab calls this when the claw is done and OpenLock when the latch is off. If the crane's view
// refuses to close, nothing changes and the game goes on. With a prize waiting, the coin is held,
// and TapPrizes or OpenCapsules sends it back later.
void Puzzle12ToyTrain::PuzzleOut() {
    if (CraneView.IsOpen()) {
        if (!CraneView.Leave()) return;
        Cranehorizintal.Get<SoundClip>().SoundLoopOff();
        CraneStart = false;
        if (SomethingWaits()) {
            MoneyOn = false;
        } else {
            SendCoinBack();
        }
        return;
    }
    LockView.Leave();
}

}  // namespace Pellmire
