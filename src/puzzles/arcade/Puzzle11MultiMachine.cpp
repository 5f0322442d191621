#include "puzzles/arcade/Puzzle11MultiMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Effect.h"
#include "engine/scene/Scene.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int MoleSlot = 1, PlushSlot = 2, BeltSlot = 3, GloveSlot = 4;
constexpr int PlushMole = 8;

// The punch pad, in degrees about its hinge: held, it leans back to 344 at 5 a second; let go, it flies forward to 63
// at 300 a second, waits 0.7 s and comes back to rest at 359 at 100 a second.
constexpr float PullDegrees = 344, PullPerSecond = 5;
constexpr float FlownDegrees = 63, FlyPerSecond = 300, FlyBackFrom = 300;
constexpr float RestDegrees = 359, BackPerSecond = 100, BackFrom = 100, WaitBeforeBack = 0.7f;
/// Every 0.3 s of holding adds 10 to 900, up to 990.
constexpr float ScoreStepSeconds = 0.3f;
constexpr int ScoreSteps = 9;
const std::string WinningScore = "970";
/// Each figure of the display rolls so long before it settles, first to third.
constexpr std::array<float, 3> RollSeconds{0.5f, 0.7f, 0.9f};
/// The display ticks on every eleventh change of a figure.
constexpr int UpdatesPerTick = 11;

constexpr int DialFigures = 10;
constexpr float DialDegreesPerSecond = 100;
constexpr std::array<int, Puzzle11MultiMachine::DialCount> LockCode{1, 0, 9, 3};

/// The padlock's body slides down off the hoop and swivels out; the padlock tips over and drops to the floor; a second
/// after it has gone the iron door swings open, and the motion ends at 3 s.
constexpr Vector3 LockPassRestPos{-0.0216f, -0.0664947f, 0};
constexpr Vector3 LockPassRestAngles{0, 180, 0};
constexpr Vector3 LockPassOpenPos{-0.0216f, -0.079f, 0};
constexpr float LockPassSpeed = 0.05f;
constexpr Quaternion LockPassOpenRot{5.960464e-08f, -0.08001858f, 1.639128e-07f, 0.9967936f};
constexpr Vector3 LockRestAngles{0, 16.10509f, 0};
constexpr Quaternion LockTumbleRot{-0.5018409f, -0.08095533f, -0.8501723f, -0.1371472f};
constexpr Vector3 LockDropPos{0.0655f, -0.0672f, -0.7358f};
constexpr float LockDropSpeed = 0.5f;
constexpr Quaternion DoorIronOpenRot{0, 0.9556854f, 0, -0.2943906f};
constexpr float TurnRate = 5;
constexpr float TumbleSeconds = 1, DropSeconds = 1.5f, DoorIronSeconds = 1, LockMotionSeconds = 3;

constexpr Vector3 DrawerOpenPos{-0.136f, 0.2662443f, -0.7841669f};
constexpr float DoorSpeed = 1;

/// A mole's height in the room, up and down, and how fast it gets there.
constexpr float MoleUpPos = 0.844f, MoleDownPos = 0.7499504f, MoleSpeed = 1;
constexpr int HitsToWin = 20;
/// A fresh game's first mole comes 3 s after the view opens; the next ones 0.5 to 1 s apart, each up 0.8 to 1.2 s.
constexpr float FirstMoleClock = -2, FirstMoleDelay = 1;
constexpr float NextMoleSoonest = 0.5f, NextMoleLatest = 1.0f;
constexpr float MoleUpShortest = 0.8f, MoleUpLongest = 1.2f;
/// Draws again so often at most when the mole drawn is already up.
constexpr int MoleRedraws = 3;
/// After the twentieth hit: a still second, then every mole stands up while the sign blinks twice, and at 3 s the
/// prize.
constexpr float WinStillSeconds = 1, BlinkSeconds = 0.5f, WinSeconds = 3;

/// Level with the padlock, from in front.
constexpr CameraPose LockPose{{-6.3f, -8.1f, -16.5f}, {-6.173064e-10f, 0.3826835f, -1.490309e-09f, 0.9238795f}, -28};
/// Looking down on the punch pad and its display.
constexpr CameraPose PunchPose{{2.143986f, 0, 2.559326f}, {0.2443362f, 0.3185867f, -0.08536493f, 0.9118745f}, -95};
/// Over the mole table, from behind the machine.
constexpr CameraPose MolePose{{0, 0, 0}, {0.09904576f, -0.8923991f, 0.2391177f, 0.3696438f}, -100};

ShowOneOf Figures(Object& room, int group) {
    ShowOneOf figures;
    for (int figure = 0; figure < 10; ++figure) {
        figures.Choices.push_back(&room.Child(std::to_string(group) + std::to_string(figure)));
    }
    return figures;
}

void SetHeight(Object& mole, float height) {
    Vector3 position = mole.LocalPosition();
    position.y = height;
    mole.SetLocalPosition(position);
}

void StepHeight(Object& mole, float height) {
    Vector3 target = mole.LocalPosition();
    target.y = height;
    SlideTowards(mole, target, MoleSpeed);
}

void Burst(Object& effect) {
    effect.SetActive(true);
    effect.Get<Effect>().Play();
}

/// Moves an angle in degrees and keeps it from 0 to 360.
float Wrapped(float degrees) {
    return std::fmod(degrees + 360, 360.0f);
}

}  // namespace

Puzzle11MultiMachine::Puzzle11MultiMachine(Object& room, int stage)
    : StageController(room, stage),
      Multy_BoxingStart(Part("Multy_BoxingStart")),
      Multy_BoxingPunch(Part("Multy_BoxingPunch")),
      Multy_BoxingPunchEffect(Multy_BoxingPunch.Child("Effect")),
      Multy_BoxingScore{Figures(room, 0), Figures(room, 1), Figures(room, 2)},
      Multy_BoxingPunchObject(*HiddenItem[BeltSlot]),
      PunchDegrees(Multy_BoxingPunch.LocalEulerAngles().x),
      Multy_BoxingLock(Part("Multy_BoxingLock")),
      Multy_LockPass(Multy_BoxingLock.Child("Multy_LockPass")),
      LockChecker(Parts<DialCount>(
          "Multy_BoxingLock/Multy_LockPass/LockChecker",
          [](Object& dial) {
              return DigitRoller{
                  .Part = dial, .Axis = {0, 1, 0}, .Positions = DialFigures, .DegreesPerSecond = DialDegreesPerSecond};
          })),
      Multy_BoxingLockOriginPos(Multy_BoxingLock.LocalPosition()),
      Multy_BoxingDoorIron(Part("Multy_BoxingDoor0/Multy_BoxingDoorIron")),
      Multy_BoxingDoor1{.Part = Part("Multy_BoxingDoor1"), .Target = DrawerOpenPos, .Speed = DoorSpeed},
      Multy_MoleStart(Part("Multy_MoleStart")),
      Multy_MoleClear(Part("Multy_MoleClear")),
      Multy_MoleClearObject(*HiddenItem[MoleSlot]),
      MoleTouchCount0(Part("MoleCount00")),
      MoleTouchCount1(Parts<10>("MoleCount")),
      StartSound(Part("StartSound")),
      TouchSound(Part("TouchSound")),
      LockView(*this, {.Pose = LockPose, .Entry = &Multy_BoxingLock, .Inner = PartsOf(LockChecker)}),
      PunchView(*this, {.Pose = PunchPose, .Entry = &Multy_BoxingStart, .Inner = {&Multy_BoxingPunch}}),
      MoleView(*this, {.Pose = MolePose, .Entry = &Multy_MoleStart}) {
    const std::array<Object*, 8> moles = Parts<8>("Mole");
    std::ranges::copy(moles, Mole.begin());
    Mole[PlushMole] = HiddenItem[PlushSlot];
    for (int mole = 0; mole < MoleCount; ++mole) MoleEffect[mole] = &Mole[mole]->Child("Effect");
}

void Puzzle11MultiMachine::Restore() {
    // The padlock and the doors, and what every game shares.
    for (bool& turning : LockCheckerRotate) turning = false;
    for (DigitRoller& dial : LockChecker) dial.Position = 0;
    Multy_BoxingDoor1.IsOut = false;
    LockRotate = LockClearMotionOn = Multy_BoxingDoorIronSoundOn = false;
    LockCloerMotion = 0;
    ScoreCount = 0;
    Multy_BoxingPunchEffect.SetActive(false);
    for (Object* effect : MoleEffect) effect->SetActive(false);

    // The moles.
    if (GetHiddenItem[MoleSlot]) {
        MoleTouchCount0.SetActive(false);
        MoleTouchCount1.Show(-1);
        SetTouchable(*Mole[PlushMole], true);
        MoleClear = true;
        for (int mole = 0; mole < MoleCount; ++mole) {
            if (!IsParked(mole)) SetHeight(*Mole[mole], MoleUpPos);
        }
    } else {
        Multy_MoleClear.SetActive(false);
        Multy_MoleClearObject.SetActive(false);
        for (int mole = 0; mole < PlushMole; ++mole) SetHeight(*Mole[mole], MoleDownPos);
        for (Object* mole : Mole) SetTouchable(*mole, false);
        MoleTouchCount0.SetActive(false);
        MoleTouchCount1.Show(0);
        MoleClear = ClearMotion = false;
        PlayMoleTime = FirstMoleClock;
        NextMoleUpDelay = FirstMoleDelay;
        TouchCount = 0;
    }
    MoleUp = {};
    MoleView.SetCleared(MoleClear);

    // The punch game.
    for (ShowOneOf& digit : Multy_BoxingScore) digit.Show(-1);
    BoxingClear = GetHiddenItem[BeltSlot];
    if (!BoxingClear) {
        Multy_BoxingPunchObject.SetActive(false);
        PunchClick = Punching = PunchingReset = ScoreView = false;
        PunchTime = ScoreTime = PunchingResetTime = 0;
        CanPunch = true;
        PunchScore.clear();
    }
    PunchView.SetCleared(BoxingClear);

    // The padlock, parents first.
    LockClear = GetHiddenItem[GloveSlot];
    if (LockClear) {
        Multy_BoxingLock.SetActive(false);
        Multy_BoxingDoorIron.SetRotation(DoorIronOpenRot);
    } else {
        Multy_BoxingLock.SetActive(true);
        Multy_BoxingLock.SetLocalPosition(Multy_BoxingLockOriginPos);
        Multy_BoxingLock.SetLocalEulerAngles(LockRestAngles);
        Multy_LockPass.SetLocalPosition(LockPassRestPos);
        Multy_LockPass.SetLocalEulerAngles(LockPassRestAngles);
        Multy_BoxingDoorIron.SetLocalEulerAngles({0, 0, 0});
        Multy_BoxingDoor1.Set(false);
        for (DigitRoller& dial : LockChecker) dial.Set(0);
    }
    LockView.SetCleared(LockClear);
}

void Puzzle11MultiMachine::OnTap(Object& hit) {
    if (PunchView.EnterIfHit(hit)) {
        PlaySound(Multy_BoxingStart);
        PlaySound(StartSound);
    }

    if (!LockClear) LockView.EnterIfHit(hit);
    if (LockView.IsOpen() && !LockRotate) {
        for (std::size_t dial = 0; dial < LockChecker.size(); ++dial) {
            if (!LockChecker[dial].AdvanceIfHit(hit)) continue;
            LockCheckerRotate[dial] = LockRotate = true;
        }
    }

    if (LockClear) Multy_BoxingDoor1.ToggleIfHit(hit);

    if (MoleView.IsOpen()) {
        for (int mole = 0; mole < MoleCount; ++mole) {
            if (&hit == Mole[mole]) HitMole(mole);
        }
    } else if (MoleView.EnterIfHit(hit)) {
        PlaySound(Multy_MoleStart);
        PlaySound(StartSound);
    }
}

void Puzzle11MultiMachine::OnPress(Object& hit) {
    if (!PunchView.IsOpen() || !CanPunch || &hit != &Multy_BoxingPunch) return;
    CanPunch = false;
    PunchClick = true;
}

void Puzzle11MultiMachine::OnLift() {
    if (PunchClick) CheckPunchPower();
}

void Puzzle11MultiMachine::Animate() {
    if (PunchView.IsOpen()) AnimatePunch();
    if (LockView.IsOpen() && LockRotate && !LockClear) AnimateDials();
    if (LockClearMotionOn) AnimateLockOpening();
    if (LockClear) Multy_BoxingDoor1.Step();

    if (MoleView.IsOpen() && !MoleClear) AnimateMoleClock();
    if (!MoleClear) {
        for (int mole = 0; mole < MoleCount; ++mole) {
            if (!IsParked(mole)) StepHeight(*Mole[mole], MoleUp[mole] == 1 ? MoleUpPos : MoleDownPos);
        }
        return;
    }
    if (ClearMotion) AnimateWin();
}

void Puzzle11MultiMachine::AnimatePunch() {
    if (PunchClick) {
        PunchTime += FrameTime;
        PunchDegrees = PunchDegrees > PullDegrees ? PunchDegrees - PullPerSecond * FrameTime : PullDegrees;
    }

    if (Punching) {
        if (PunchDegrees < FlownDegrees || PunchDegrees > FlyBackFrom) {
            PunchDegrees = Wrapped(PunchDegrees + FlyPerSecond * FrameTime);
        } else {
            PlaySound(Multy_BoxingPunch);
            Punching = false;
            PunchingReset = true;
            PunchDegrees = FlownDegrees;
            ScoreView = true;
        }
    }

    if (PunchingReset) {
        PunchingResetTime += FrameTime;
        if (PunchingResetTime > WaitBeforeBack) {
            if (PunchDegrees < BackFrom || PunchDegrees > RestDegrees) {
                PunchDegrees = Wrapped(PunchDegrees - BackPerSecond * FrameTime);
            } else {
                PunchDegrees = RestDegrees;
                CanPunch = true;
                PunchingReset = false;
                PunchingResetTime = 0;
                if (PunchScore == WinningScore) {
                    BoxingClear = true;
                    ScoreSetting(Multy_BoxingScore[0], 0);
                }
            }
        }
    }
    Multy_BoxingPunch.SetLocalEulerAngles({PunchDegrees, 0, 0});

    if (!ScoreView) return;
    ScoreTime += FrameTime;
    for (std::size_t figure = 0; figure < Multy_BoxingScore.size(); ++figure) {
        const bool rolling = ScoreTime < RollSeconds[figure];
        ScoreSetting(Multy_BoxingScore[figure],
                     rolling ? GetScene().GetRandom().Range(0, 10) : PunchScore[figure] - '0');
    }
    if (ScoreTime < RollSeconds.back()) return;
    ScoreTime = 0;
    ScoreView = false;
}

void Puzzle11MultiMachine::CheckPunchPower() {
    PunchClick = false;
    Punching = true;
    Burst(Multy_BoxingPunchEffect);
    const int steps = std::min(static_cast<int>(PunchTime / ScoreStepSeconds), ScoreSteps);
    PunchScore = std::to_string(900 + 10 * steps);
    PunchTime = 0;
}

void Puzzle11MultiMachine::ScoreSetting(ShowOneOf& digit, int score) {
    if (BoxingClear) {
        for (ShowOneOf& each : Multy_BoxingScore) each.Show(-1);
        Multy_BoxingPunchObject.SetActive(true);
        PlaySound(Multy_BoxingPunchObject);
        PunchView.SetCleared(true);
        // Only the punch view: a prize never sends the player out of another game.
        if (PunchView.IsOpen()) PunchView.Leave();
        return;
    }
    digit.Show(score);
    if (++ScoreCount < UpdatesPerTick) return;
    ScoreCount = 0;
    PlaySound(*digit.Choices[static_cast<std::size_t>(score)]);
}

void Puzzle11MultiMachine::AnimateDials() {
    for (std::size_t dial = 0; dial < LockChecker.size(); ++dial) {
        if (!LockCheckerRotate[dial]) continue;
        LockChecker[dial].Step();
        if (!LockChecker[dial].IsStill()) continue;
        LockCheckerRotate[dial] = LockRotate = false;
        CheckLock();
    }
}

void Puzzle11MultiMachine::CheckLock() {
    if (LockClear || LockClearMotionOn || !Shows(LockChecker, LockCode)) return;
    LockClearMotionOn = true;
    PlaySound(Multy_BoxingLock);
}

void Puzzle11MultiMachine::AnimateLockOpening() {
    LockCloerMotion += FrameTime;
    if (LockCloerMotion < TumbleSeconds) {
        if (SlideTowards(Multy_LockPass, LockPassOpenPos, LockPassSpeed)) {
            SwingTowards(Multy_LockPass, LockPassOpenRot, TurnRate);
        }
    } else if (LockCloerMotion < DropSeconds) {
        SwingTowards(Multy_BoxingLock, LockTumbleRot, TurnRate);
    } else if (SlideTowards(Multy_BoxingLock, LockDropPos, LockDropSpeed) && !LockClear) {
        Multy_BoxingLock.SetActive(false);
        LockClear = true;
        LockView.SetCleared(true);
        LockCloerMotion = 0;
        if (LockView.IsOpen()) LockView.Leave();
    }

    if (Multy_BoxingLock.IsActive() || LockCloerMotion <= DoorIronSeconds) return;
    SwingTowards(Multy_BoxingDoorIron, DoorIronOpenRot, TurnRate);
    if (!std::exchange(Multy_BoxingDoorIronSoundOn, true)) PlaySound(Multy_BoxingDoorIron);
    if (LockCloerMotion > LockMotionSeconds) LockClearMotionOn = false;
}

void Puzzle11MultiMachine::AnimateMoleClock() {
    PlayMoleTime += FrameTime;
    if (PlayMoleTime <= NextMoleUpDelay) return;
    PlayMoleTime = 0;
    NextMoleUpDelay = GetScene().GetRandom().Range(NextMoleSoonest, NextMoleLatest);
    const int mole = MoleUpChoise();
    MoleUp[mole] = 1;
    SetTouchable(*Mole[mole], true);
    PlaySound(*Mole[mole]);
    StartRoutine(MoleDown(mole));
}

int Puzzle11MultiMachine::MoleUpChoise() {
    // A found plush mole stays parked, so the draw is among the others: it would take taps where nothing shows.
    const int choices = IsParked(PlushMole) ? PlushMole : MoleCount;
    int mole = GetScene().GetRandom().Range(0, choices);
    for (int redraw = 0; redraw < MoleRedraws && MoleUp[mole] == 1; ++redraw) {
        mole = GetScene().GetRandom().Range(0, choices);
    }
    return mole;
}

Routine Puzzle11MultiMachine::MoleDown(int temp) {
    const int rise = ++moleRises_[temp];
    co_await Seconds(GetScene().GetRandom().Range(MoleUpShortest, MoleUpLongest));
    // A hit mole may be up again already, and its new rise has a timer of its own.
    if (rise != moleRises_[temp]) co_return;
    SetTouchable(*Mole[temp], false);
    MoleUp[temp] = 0;
}

void Puzzle11MultiMachine::HitMole(int mole) {
    MoleUp[mole] = 0;
    SetTouchable(*Mole[mole], false);
    ++TouchCount;
    PlaySound(TouchSound);
    Burst(*MoleEffect[mole]);
    MoleTouchCountSetting();
    if (TouchCount != HitsToWin) return;
    MoleClear = ClearMotion = true;
    MoleView.SetCleared(true);
    PlayMoleTime = 0;
}

bool Puzzle11MultiMachine::IsParked(int mole) const {
    // The plush mole is one of the five objects: once it is found, no mole's motion draws it back.
    return mole == PlushMole && IsFound(PlushSlot);
}

void Puzzle11MultiMachine::MoleTouchCountSetting() {
    if (TouchCount == HitsToWin) {
        MoleTouchCount0.SetActive(false);
        MoleTouchCount1.Show(-1);
        return;
    }
    if (TouchCount >= 10 && TouchCount < HitsToWin) MoleTouchCount0.SetActive(true);
    MoleTouchCount1.Show(TouchCount % 10);
}

void Puzzle11MultiMachine::AnimateWin() {
    PlayMoleTime += FrameTime;
    if (PlayMoleTime < WinStillSeconds) return;
    for (int mole = 0; mole < MoleCount; ++mole) {
        if (!IsParked(mole)) StepHeight(*Mole[mole], MoleUpPos);
    }
    // Two blinks of the sign: on, off, on, off.
    const int blinks = static_cast<int>((PlayMoleTime - WinStillSeconds) / BlinkSeconds);
    Multy_MoleClear.SetActive(blinks % 2 == 0 && PlayMoleTime < WinSeconds);
    if (PlayMoleTime < WinSeconds) return;
    Multy_MoleClearObject.SetActive(true);
    SetTouchable(*Mole[PlushMole], true);
    // Only the mole view: a prize never sends the player out of another game.
    if (MoleView.IsOpen()) MoleView.Leave();
    ClearMotion = false;
    PlaySound(Multy_MoleClearObject);
}

}  // namespace Pellmire
