// The claw: steering, looking down for a prize, the grab, and the prizes on their way out.
#include <algorithm>

#include "core/SoundClip.h"
#include "engine/physics/Collider.h"
#include "puzzles/arcade/Puzzle12ToyTrain.h"
#include "puzzles/arcade/ToyCraneNumbers.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {

using namespace ToyCrane;

// Puts the crane, the pad and all prizes back to their starting state, whatever phase a grab was
// in.
void Puzzle12ToyTrain::RestoreCrane() {
    Cranehorizintal.SetLocalPosition(CranehorizintalOriginPos);
    CraneCrab.SetLocalPosition(CraneCrabOriginPos);
    Vector3 head = CraneCrabBody.LocalPosition();
    head.y = CraneCrabBodyOriginPosY;
    CraneCrabBody.SetLocalPosition(head);
    Cable.SetLocalScale(Vector3(1));
    for (int leg = 0; leg < 3; ++leg) CraneCrabLeg[leg]->SetRotation(LegOriginRot[leg]);
    TraneInDall = nullptr;
    // Grab reads this flag together with a delay of 0 as the descent, so both must be set this way
    // before a game.
    CraneCrabBodyMove = true;
    CraneCrabLegMove = CraneComeBack = false;
    // A grab cut short by leaving the stage starts its next descent from the beginning.
    CraneCrabBodyMoveDelay = 0;
    ReleaseSteering();
    CraneButtonClick = {};
    KeyDownSeconds = {};
    for (Slider& key : PadKey) key.Set(false);
    for (Object* light : ArrowLight) light->SetActive(false);
    CraneStart = MoneyIn = false;
    Cranehorizintal.Get<SoundClip>().SoundLoopOff();
    Trane.Clear();

    for (int prize = 0; prize < PrizeCount; ++prize) {
        Object& dall = *Dall[prize];
        // The parent comes first: a prize may still hang in the claw, and the stored positions are
        // local to DDD.
        dall.SetParent(DDD);
        dall.SetLocalPosition(DallOriginPos[prize]);
        dall.SetLocalRotation(DallOriginRot[prize]);
        dall.SetActive(true);
        // TapPrizes switches off touch on a won prize that is not a capsule, so it is given back
        // here.
        SetTouchable(dall, true);
    }
    DallMove = DallMoveToOutPos = DallDropped = {};
    for (int index = 0; index < CapsuleCount; ++index) {
        Capsule& capsule = Capsules[index];
        Dall[index]->SetLocalScale(Vector3(CapsuleRestScale));
        capsule.Effect.SetActive(false);
        capsule.Case.SetLocalPosition(Vector3(0));
        capsule.Obj.SetLocalPosition(NoteInPos);
        capsule.DallOpen = false;
        capsule.WaitDeleteObj = CapsuleSeconds;
    }
}

void Puzzle12ToyTrain::ReleaseSteering() {
    NowClickButton = nullptr;
    CranMoved = false;
    for (int button = 0; button < GrabButton; ++button) CraneButtonClick[button] = false;
}

// The limits are tested before the step, so the rail or the crab may pass one by less than a
// single step and is then held there. The gear turns only in frames that move the rail, one way
// for each direction.
void Puzzle12ToyTrain::Steer() {
    const float step = SteerSpeed * FrameTime;
    const float turn = GearDegreesPerSecond * FrameTime;
    Vector3 rail = Cranehorizintal.LocalPosition();
    if (CraneButtonClick[0] && rail.z > CranehorizintalMinZ) {
        rail.z -= step;
        CranehorizintalGear.Rotate({turn, 0, 0});
    }
    if (CraneButtonClick[1] && rail.z < CranehorizintalMaxZ) {
        rail.z += step;
        CranehorizintalGear.Rotate({-turn, 0, 0});
    }
    Cranehorizintal.SetLocalPosition(rail);

    Vector3 crab = CraneCrab.LocalPosition();
    if (CraneButtonClick[2] && crab.x > CraneCrabMinX) crab.x -= step;
    if (CraneButtonClick[3] && crab.x < CraneCrabMaxX) crab.x += step;
    CraneCrab.SetLocalPosition(crab);
}

// Runs in each steering frame and leaves Grab two things: how deep to go and what to take. Over
// empty floor the prize is forgotten, but the depth stays that of the last prize seen, or
// ClawFirstDepth before any.
void Puzzle12ToyTrain::LookDown() {
    const std::optional<RaycastHit> hit = Raycast(GetScene(), {RayCaster.Position(), {0, -1, 0}});
    if (!hit) {
        TraneInDall = nullptr;
        return;
    }
    const auto prize = std::ranges::find(Dall, hit->Target);
    // Anything else, such as a wall of the chute, changes nothing.
    if (prize == Dall.end()) return;
    // The depth is set even if the prize turns out to be too far off centre, so a near miss still
    // goes down to it and comes up empty.
    CraneCrabBodyTargetPosY = (*prize)->LocalPosition().y + AboveThePrize;
    // Only the distance on the floor counts: 3 along x and 4 along z make 5, however deep the
    // prize lies. A distance of exactly GrabRadius is a miss.
    const Vector3 across = (*prize)->Position() - RayCaster.Position();
    TraneInDall = glm::length(Vector2(across.x, across.z)) < GrabRadius ? *prize : nullptr;
}

// One call advances one phase: descent, closing, rise, return, opening. CraneCrabBodyMove is set
// for both descent and rise, and the delay tells them apart: up to ClawSeconds the claw goes down,
// and beyond it, once the closing has run, it goes up.
void Puzzle12ToyTrain::Grab() {
    // With nothing under the claw the search finds no match and prize is -1, so the phases run the
    // same way without a catch.
    const auto held = std::ranges::find(Dall, TraneInDall);
    const int prize = held == Dall.end() ? -1 : static_cast<int>(held - Dall.begin());

    if (CraneCrabBodyMove && CraneCrabBodyMoveDelay <= ClawSeconds) {
        CraneCrabBody.Translate({0, -DescentSpeed * FrameTime, 0});
        if (CraneCrabBody.LocalPosition().y < CraneCrabBodyTargetPosY) {
            if (TraneInDall) {
                // Keeping the world pose stops the prize from jumping as it changes parent. A
                // prize caught again at the drop point no longer waits there for its tap.
                TraneInDall->SetParent(CraneCrabBody, Object::Keep::WorldPose);
                DallDropped[prize] = false;
            }
            CraneCrabBodyMove = false;
            CraneCrabLegMove = true;
        }
    } else if (CraneCrabLegMove) {
        for (int leg = 0; leg < 3; ++leg) SwingTowards(*CraneCrabLeg[leg], LegTargetRot[leg], LegRate);
        // The prize is now a child of the claw's body, as ObjectPos is, so their local positions
        // can be compared.
        if (TraneInDall) SlideTowards(*TraneInDall, ObjectPos.LocalPosition(), HoldSpeed);
        CraneCrabBodyMoveDelay += FrameTime;
        if (CraneCrabBodyMoveDelay > ClawSeconds) {
            CraneCrabBodyMove = true;
            CraneCrabLegMove = false;
        }
    } else if (CraneCrabBodyMove) {
        Vector3 top = CraneCrabBody.LocalPosition();
        top.y = CraneCrabBodyOriginPosY;
        if (SlideTowards(CraneCrabBody, top, RiseSpeed)) {
            CraneCrabBodyMove = false;
            // The delay is used again to time the opening over the chute; left above ClawSeconds,
            // it would skip that phase and the prize would stay in the claw.
            CraneCrabBodyMoveDelay = 0;
            CraneComeBack = true;
        }
    } else if (CraneComeBack) {
        // Both results are stored before the test so that both axes move in every frame; calling
        // them inside the condition would hold the crab still until the rail was home.
        const bool railHome = SlideTowards(Cranehorizintal, CranehorizintalOriginPos, ReturnSpeed);
        const bool crabHome = SlideTowards(CraneCrab, CraneCrabOriginPos, ReturnSpeed);
        if (!railHome || !crabHome) return;
        if (CraneCrabBodyMoveDelay <= ClawSeconds) {
            // Over the chute the claw opens, and what it holds falls to the drop point.
            if (TraneInDall) {
                if (TraneInDall->Parent() != &DDD) TraneInDall->SetParent(DDD, Object::Keep::WorldPose);
                SlideTowards(*TraneInDall, DropPos.LocalPosition(), DropSpeed);
            }
            for (int leg = 0; leg < 3; ++leg) SwingTowards(*CraneCrabLeg[leg], LegOriginRot[leg], LegRate);
            CraneCrabBodyMoveDelay += FrameTime;
            return;
        }
        CraneCrabBodyMoveDelay = 0;
        CraneComeBack = false;
        CraneButtonClick[GrabButton] = false;
        CraneCrabBodyMove = true;
        // This has to be set before PuzzleOut, which asks SomethingWaits whether to keep the coin.
        if (prize >= 0) DallDropped[prize] = true;
        TraneInDall = nullptr;
        PuzzleOut();
    }
}

// A plain prize needs one tap, which also sends the coin back. A capsule needs two: the first lets
// it out and the second opens it, so it stays touchable, and its coin returns when OpenCapsules is
// done.
void Puzzle12ToyTrain::TapPrizes(const Object& hit) {
    const auto tapped = std::ranges::find(Dall, &hit);
    if (tapped == Dall.end()) return;
    const int prize = static_cast<int>(tapped - Dall.begin());
    if (DallDropped[prize]) {
        DallDropped[prize] = false;
        DallMove[prize] = true;
        if (prize >= CapsuleCount) {
            SetTouchable(hit, false);
            SendCoinBack();
        }
        return;
    }
    // DallMoveToOutPos is set on reaching OutPos, so a capsule can be opened while still on its
    // way from there to the shelf.
    if (prize < CapsuleCount && DallMoveToOutPos[prize] && !Capsules[prize].DallOpen) {
        Capsule& capsule = Capsules[prize];
        capsule.DallOpen = true;
        capsule.Effect.SetActive(true);
        PlaySound(hit);
    }
}

void Puzzle12ToyTrain::MovePrizes() {
    for (int prize = 0; prize < PrizeCount; ++prize) {
        if (!DallMove[prize]) continue;
        Object& dall = *Dall[prize];
        // The way has two legs, first to OutPos and then to the prize's own place, where it also
        // turns. DallMove stays set after arrival, until the next RestoreCrane.
        if (!DallMoveToOutPos[prize]) {
            DallMoveToOutPos[prize] = SlideTowards(dall, OutPos.LocalPosition(), PrizeSpeed);
        } else {
            SlideTowards(dall, DallTarget[prize]->LocalPosition(), PrizeSpeed);
            SwingTowards(dall, DallTarget[prize]->Rotation(), PrizeTurnRate);
        }
        if (prize >= CapsuleCount) continue;
        const Vector3 scale = dall.LocalScale();
        // The last step of growth may overshoot; the next frame then sets the shown scale exactly.
        dall.SetLocalScale(scale.x < CapsuleShownScale ? scale + Vector3(CapsuleGrowth * FrameTime)
                                                       : Vector3(CapsuleShownScale));
    }
}

// Each stage waits for the one before: the shell slides open, the note comes out, and only then
// does the countdown run.
void Puzzle12ToyTrain::OpenCapsules() {
    for (int index = 0; index < CapsuleCount; ++index) {
        Capsule& capsule = Capsules[index];
        if (!capsule.DallOpen) continue;
        Vector3 shell = capsule.Case.LocalPosition();
        shell.z = ShellOpenZ;
        if (!SlideTowards(capsule.Case, shell, ShellSpeed)) continue;
        Vector3 note = capsule.Obj.LocalPosition();
        note.z = NoteOutZ;
        if (!SlideTowards(capsule.Obj, note, NoteSpeed)) continue;
        capsule.WaitDeleteObj -= FrameTime;
        if (capsule.WaitDeleteObj >= 0) continue;
        // Two of the capsules open a locker; the others get -1 and simply vanish.
        const int locker = index == BallCapsule ? BallLocker : index == WhaleCapsule ? WhaleLocker : -1;
        if (locker >= 0) {
            CanDoorOpen[locker] = Door[locker].IsOpen = true;
            PlaySound(Door[locker].Part);
        }
        Dall[index]->SetActive(false);
        // Without this the block would run again in the next frame, with its sound and the coin's
        // return.
        capsule.DallOpen = false;
        SendCoinBack();
    }
}

}  // namespace Pellmire
