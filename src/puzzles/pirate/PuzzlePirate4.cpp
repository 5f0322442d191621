/*
 * Runs a pistol, a book cover, a compass whose rings release a key, and a strongbox which that key
 * opens. Taps set flags, turn rings or start timed jobs, and Animate carries the movement forward
 * frame by frame. Restore rebuilds each group from the found flags of objects 1, 3 and 4. The way
 * to the strongbox leads from the ring taps through CheckPuzzle, which slides the key box out, to
 * the tap on the key, which starts KeyIntoLock.
 */
#include "puzzles/pirate/PuzzlePirate4.h"

namespace Pellmire {
namespace {

constexpr CameraPose CompassView{{5.735121f, 0, -13.89144f}, {0.5488841f, 0, 0, 0.8358985f}, -36};
constexpr CameraPose PistolShot{{-4.884879f, 0, 2.919449f}, {0.1700734f, 0.7281089f, -0.1950967f, 0.6347203f}, -196};
constexpr CameraPose KeyShot{{3.420593f, 0, -10.02067f}, {0.2584773f, 0.04968033f, -0.01331179f, 0.9646472f}, -85};

constexpr Quaternion BookOriginRot{-0.1328313f, -0.6945184f, -0.6945184f, 0.1328315f};
constexpr Quaternion BookTargetRot{0.677719f, 0.06259051f, -0.2017352f, 0.7043312f};

constexpr std::size_t Lever = 0, Trigger = 1;
constexpr std::array PistolOriginRot{Quaternion{0.356478f, -0.610675f, 0.6106727f, 0.3564806f},
                                     Quaternion{-0.1812853f, -0.6834733f, -0.6834732f, 0.1812854f}};
constexpr std::array PistolTargetRot{Quaternion{0.6417015f, -0.297018f, 0.2970148f, 0.6417022f},
                                     Quaternion{-0.08876042f, -0.7015139f, -0.7015138f, 0.08876049f}};
// The lever is drawn back slowly at rate 1 and snaps home at rate 5. AnimatePistol picks between
// them each frame.
constexpr float CockingRate = 1, SpringRate = 5;
constexpr float TriggerSeconds = 0.2f;
constexpr Vector3 EyeTargetPos{0.2984f, -0.0022f, 0.0001f};
constexpr float EyeRate = 2;

/// Every part of the compass and the strongbox starts square with the room.
constexpr Quaternion Square{-0.270598f, -0.6532815f, -0.6532815f, 0.270598f};
constexpr Quaternion TopOpenRot{-0.3621604f, 0.2984889f, -0.8743328f, -0.1236381f};
constexpr Quaternion LockOpenRot{-0.2918252f, 0.5976562f, -0.7045286f, -0.2475572f};
constexpr Vector3 KeyBoxOutPos{0, -0.0825f, 0.006387434f};
// One entry per ring, each from 0 to 9 to fit the ten positions in MakeRoller. Scrambled must
// differ from Solved, or TapCompass would ignore the rings from the start.
constexpr std::array Scrambled{3, 7, 5};
constexpr std::array Solved{0, 0, 0};

constexpr Vector3 KeyAtLockPos{0.2311f, 0.1294f, 0.0076f};
constexpr Vector3 KeyInLockPos{0.2311f, 0.1985f, 0.0076f};
// Entry 0 is how the key lies in its box, entry 1 how it points once it reappears at the lock.
constexpr std::array KeyRot{Quaternion{0.2705981f, -0.6532813f, 0.6532817f, 0.2705979f},
                            Quaternion{-0.6532815f, 0.6532817f, -0.2705979f, 0.270598f}};

constexpr Quaternion KeepBoxTopOpenRot{-0.3538354f, 0.3519052f, -0.8542343f, -0.1457639f};
constexpr Vector3 KeepBoxLockFallenPos{-0.0001f, -0.1664f, 0.0126f};
constexpr Quaternion KeepBoxLockFallenRot{0, -0.9238796f, 0, 0.3826834f};
constexpr Quaternion KeepBoxLidOpenRot{-0.6726315f, -0.629841f, -0.2180984f, -0.3214034f};
constexpr Quaternion BoxClipOpenRot{0.2388398f, -0.7218546f, 0.5766104f, 0.2990019f};

DigitRoller MakeRoller(Object& part) {
    return {.Part = part, .Zero = Square, .Axis = {0, 0, 1}, .Positions = 10, .Rate = 4};
}

// Animate does not step the strongbox hinges, so they move only while KeyIntoLock calls this.
void StepOpen(Hinge& hinge) {
    hinge.IsOpen = true;
    hinge.Step();
}

}  // namespace

// Members are built in the order the class declares them, not in the order of this list. Top must
// stay declared before Puzzle, which takes the address of its part, and KeepBoxLock before
// KeepBoxLockOrigin, whose default value reads the lock's position.
PuzzlePirate4::PuzzlePirate4(Object& room, int stage)
    : StageController(room, stage),
      BookTop{.Part = Part("Book/Top"), .Shut = BookOriginRot, .Opened = BookTargetRot, .Rate = 3},
      Pistol{Hinge{Part("PistolGun/0"), PistolOriginRot[Lever], PistolTargetRot[Lever], SpringRate},
             Hinge{Part("PistolGun/1"), PistolOriginRot[Trigger], PistolTargetRot[Trigger], SpringRate}},
      PistolGunEffect(Part("PistolGun/Effect")),
      Eye(*HiddenItem[3]),
      Top{.Part = Part("Compass/Top"), .Shut = Square, .Opened = TopOpenRot, .Rate = 2},
      Lock(Part("Compass/Top/Lock")),
      Roller(Parts<RollerTotal>("Compass/", MakeRoller)),
      KeyBox{.Part = Part("Compass/KeyBox"), .Target = KeyBoxOutPos, .Speed = 0.1f},
      Puzzle(*this, {.Pose = CompassView, .Entry = &Top.Part}),
      Key{.Part = Part("Compass/KeyBox/Key"), .Effect = Part("Compass/KeyBox/Effect"), .Target = KeyAtLockPos},
      KeepBoxTop{.Part = Part("KeepBox/KeepBoxTop"), .Shut = Square, .Opened = KeepBoxTopOpenRot, .Rate = 3},
      KeepBoxLock{.Part = Part("KeepBox/KeepBoxLock"), .Shut = Square, .Opened = KeepBoxLockFallenRot, .Rate = 5},
      KeepBoxLid{
          .Part = Part("KeepBox/KeepBoxLock/KeepBoxLid"), .Shut = Square, .Opened = KeepBoxLidOpenRot, .Rate = 3},
      BoxClip{.Part = Part("KeepBox/BoxClip"), .Shut = Square, .Opened = BoxClipOpenRot, .Rate = 3} {}

// The compass and the strongbox share the flag of object 4. If the rings were solved but object 4
// was not found, a restore scrambles the rings to 3, 7, 5 and locks the box again.
void PuzzlePirate4::Restore() {
    BookTop.Set(GetHiddenItem[1]);
    RestorePistol(GetHiddenItem[3]);
    RestoreCompass(GetHiddenItem[4]);
    RestoreKeepBox(GetHiddenItem[4]);
}

void PuzzlePirate4::OnTap(Object& hit) {
    BookTop.ToggleIfHit(hit);
    TapPistol(hit);
    TapCompass(hit);
    // KeyClick lets the sequence start once; a second tap would replace KeyMove with a new run
    // from the beginning.
    if (&hit == &Key.Part && !KeyClick) {
        KeyClick = true;
        PlaySound(Key.Effect);
        KeyMove = KeyIntoLock();
    }
}

void PuzzlePirate4::Animate() {
    BookTop.Step();
    AnimatePistol();
    AnimateCompass();
    KeyMove.Step();
}

// The pistol.

void PuzzlePirate4::RestorePistol(bool fired) {
    PistolGunEffect.SetActive(false);
    PistolMoveTime = 0;
    EyeMove = false;
    // After a restore with object 3 found, both parts count as open, so AnimatePistol lets them
    // spring back after 0.2 seconds. HiddenEyeGet keeps the eye from being moved again.
    GetEye = HiddenEyeGet = Pistol[Lever].IsOpen = Pistol[Trigger].IsOpen = fired;
}

void PuzzlePirate4::TapPistol(const Object& hit) {
    for (const std::size_t i : {Lever, Trigger}) {
        // A part that is already open ignores taps. Pulling the trigger with the lever at rest
        // only makes its sound, and the trigger returns by itself.
        if (&hit != &Pistol[i].Part || Pistol[i].IsOpen) continue;
        Pistol[i].IsOpen = true;
        if (i == Trigger && Pistol[Lever].IsOpen) {
            Fire();
        } else {
            PlaySound(hit);
        }
    }
    if (&hit == &Eye) HiddenEyeGet = true;
}

void PuzzlePirate4::Fire() {
    EyeMove = true;
    // The exchange yields the old value, so the first shot passes on to the camera move and the
    // effect, and later ones stop at the trigger's sound.
    if (std::exchange(GetEye, true)) {
        PlaySound(Pistol[Trigger].Part);
        return;
    }
    Reveal(PistolShot);
    PistolGunEffect.SetActive(true);
    PlaySound(PistolGunEffect);
}

void PuzzlePirate4::AnimatePistol() {
    Pistol[Lever].Rate = Pistol[Lever].IsOpen ? CockingRate : SpringRate;
    for (Hinge& part : Pistol) part.Step();
    if (Pistol[Trigger].IsOpen) PistolMoveTime += FrameTime;
    // The time runs only while the trigger is open. Past 0.2 seconds both parts are released
    // together, so the lever has to be cocked again before the next shot.
    if (PistolMoveTime > TriggerSeconds) {
        Pistol[Lever].IsOpen = Pistol[Trigger].IsOpen = false;
        PistolMoveTime = 0;
    }
    // Each frame covers a share of the distance left: with a frame of 0.02 seconds, 2 * 0.02 = 4
    // percent. The eye therefore starts fast and slows down, until a tap on it sets HiddenEyeGet.
    if (EyeMove && !HiddenEyeGet) Eye.SetLocalPosition(Lerp(Eye.LocalPosition(), EyeTargetPos, EyeRate * FrameTime));
}

// The compass.

void PuzzlePirate4::RestoreCompass(bool solved) {
    Puzzle.SetCleared(solved);
    Top.Set(solved);
    Lock.SetRotation(solved ? LockOpenRot : Square);
    for (std::size_t i = 0; i < RollerTotal; ++i) Roller[i].Set(solved ? Solved[i] : Scrambled[i]);
    KeyBox.Set(solved);
}

void PuzzlePirate4::TapCompass(const Object& hit) {
    if (&hit == &Top.Part && !Puzzle.IsCleared() && !Puzzle.IsOpen()) {
        Puzzle.Enter();
        PlaySound(hit);
    }
    // Once the rings show the solution they take no more taps, so it cannot be undone while
    // CheckPuzzle waits.
    if (!Puzzle.IsOpen() || Shows(Roller, Solved)) return;
    for (DigitRoller& roller : Roller) {
        if (roller.AdvanceIfHit(hit)) StartRoutine(CheckPuzzle());
    }
}

void PuzzlePirate4::AnimateCompass() {
    Top.IsOpen = Puzzle.IsOpen();
    Top.Step();
    if (Puzzle.IsOpen()) {
        // The rings turn only while the view is open. CheckPuzzle's first wait keeps it open for a
        // second, which gives the last ring time to turn.
        for (DigitRoller& roller : Roller) roller.Step();
    }
    if (!KeyBox.IsOut) return;
    // This swing comes on top of the hinge's own step above.
    SwingTowards(Top.Part, Top.Shut, /*rate=*/1);
    KeyBox.Step();
}

// Started by each tap that turns a ring, and ends at once unless all three rings match Solved.
Routine PuzzlePirate4::CheckPuzzle() {
    if (!Shows(Roller, Solved)) co_return;
    co_await Seconds(1);
    Puzzle.SetCleared(true);
    Puzzle.Leave();
    co_await Seconds(1.5f);
    // A box that is already out is not sent or sounded a second time.
    if (KeyBox.IsOut) co_return;
    KeyBox.IsOut = true;
    PlaySound(KeyBox.Part);
}

// The key and the strongbox.

void PuzzlePirate4::RestoreKeepBox(bool open) {
    KeyClick = open;
    CameraMoved = false;
    // The sequence is stopped before the key and the hinges are reset, since a run still under way
    // would move them again.
    KeyMove.Stop();
    Key.Reset();
    Key.Part.SetRotation(KeyRot[0]);
    Key.Part.SetActive(!open);
    KeepBoxLock.Part.SetLocalPosition(open ? KeepBoxLockFallenPos : KeepBoxLockOrigin);
    for (Hinge* hinge : {&KeepBoxTop, &KeepBoxLock, &KeepBoxLid, &BoxClip}) hinge->Set(open);
}

// Each wait must end before the next movement begins. KeyMove.Step in Animate drives it, and the
// waits call their functions again until these return true or the time is up.
Sequence PuzzlePirate4::KeyIntoLock() {
    co_await Until([this] { return Key.Vanish(); });
    co_await Until([this] {
        Key.Part.SetRotation(KeyRot[1]);
        // This function runs on each step of the wait, and CameraMoved limits the camera move to
        // the first.
        if (!std::exchange(CameraMoved, true)) Reveal(KeyShot);
        return Key.Reappear();
    });
    // The push into the lock is along y alone, from 0.1294 to 0.1985.
    co_await Until([this] { return SlideTowards(Key.Part, KeyInLockPos, /*speed=*/0.3f); });
    co_await Seconds(0.5f);

    Key.Part.SetActive(false);
    PlaySound(KeepBoxLock.Part);
    co_await During(0.5f, [this](float) { StepOpen(KeepBoxLid); });
    // The lid is a child of the lock, so it falls with it while it goes on opening.
    co_await Until([this] {
        StepOpen(KeepBoxLid);
        return SlideTowards(KeepBoxLock.Part, KeepBoxLockFallenPos, /*speed=*/0.2f);
    });
    co_await During(1, [this](float) { StepOpen(KeepBoxLock); });
    PlaySound(BoxClip.Part);
    co_await During(1, [this](float) { StepOpen(BoxClip); });
    PlaySound(KeepBoxTop.Part);
    co_await During(3, [this](float) { StepOpen(KeepBoxTop); });
}

}  // namespace Pellmire
