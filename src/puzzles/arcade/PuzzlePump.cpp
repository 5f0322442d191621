#include "puzzles/arcade/PuzzlePump.h"

#include <string>

#include "engine/scene/Scene.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int CardSlot = 1, PrizeSlot = 4;

/// The card out of its slot, in the machine.
constexpr Vector3 PumpCardTargetPos{0.02f, 0.5538316f, 0.4079f};
constexpr float CardSpeed = 0.3f;

/// The key in front of the keyhole and in it, in the front door; the rotations in the world.
constexpr Vector3 KeyBeforeLock{-0.15339f, 0.13771f, 0.1507f};
constexpr Vector3 KeyInLock{-0.15339f, 0.13771f, 0.0335f};
constexpr Quaternion KeyBeforeLockRot{0.3826833f, 0, -0.9238796f, 0};
constexpr Quaternion KeyTurnedRot{0.02253351f, 0.9222766f, -0.05440067f, 0.3820193f};
constexpr float KeySpeed = 0.2f;
/// The whole front of the machine as the key turns up.
constexpr CameraPose KeyShot{{-0.6593015f, 0, -7.171721f}, {0.2542746f, 0.1802207f, -0.04829004f, 0.9489642f}, -50};
constexpr Quaternion PumpFDoorTargetRot{-5.215406e-8f, -0.2159992f, 0, 0.9763936f};
constexpr float FrontDoorRate = 3;
constexpr float FrontDoorRattleDegrees = 3;

constexpr Vector3 PumpMoneyBoxTargetPos{-0.0154f, 0.05451364f, 0.5f};
constexpr float MoneyBoxSpeed = 0.3f;

/// The wheels' block drops and the shackle rises as the lock opens, in the lock.
constexpr Vector3 PumpBDoorLockTargetPos{-0.0179f, -0.1263f, 0};
constexpr Vector3 PumpLockLidTargetPos{0, 0.2076f, 0};
constexpr float LockOpenSpeed = 0.5f;
/// Four colours a wheel, a quarter turn each, at a steady rate.
constexpr int WheelSteps = 4;
constexpr float WheelDegreesPerSecond = 200;
/// The colours of the front speaker, left to right.
constexpr std::array<int, 3> LockKitAnswer{0, 1, 2};
constexpr float LockOpenSeconds = 1;
constexpr Quaternion PumpBDoorTargetRot{-0.5518199f, 0.442148f, 0.442148f, 0.5518199f};
constexpr Quaternion PumpBDoorLockLidTargetRot{-6.519258e-8f, 0.4932668f, 8.940697e-8f, 0.8698782f};
constexpr float BackDoorRate = 1;

/// The pad stood up before the screen, in the room; its rotation in the world.
constexpr Vector3 PumpPadTargetPos{0, 0.169f, 0.503f};
constexpr Quaternion PumpPadTargetRot{0.270598f, -0.6532815f, 0.6532815f, 0.270598f};
constexpr float PadUpSpeed = 2, PadDownSpeed = 1, PadRate = 3;

constexpr CameraPose LockPose{{9.543254f, -11.27f, 9.370908f}, {-0.15683f, 0.768402f, -0.2058932f, -0.5852954f}, -30};
constexpr CameraPose GamePose{{2.719218f, -1, 2.792166f}, {0.2390964f, 0.3698359f, -0.09909731f, 0.8923195f}, -220};
constexpr float EntriesBackSeconds = 1;

// The game. Heights are local to the screen, whose scale sets how long an arrow takes to rise.
constexpr float PerpectPosY = 0.857811f;
constexpr float StartPosY = 0.106f;
constexpr float EndPosY = 1.061f;
/// An arrow is met between these heights about the line.
constexpr float PerfectBelow = 0.1f, PerfectAbove = 0.05f;
/// A press below this height, long before the arrow is near, does nothing to it.
constexpr float TooEarlyY = 0.678f;
/// World units a second.
constexpr float ArrowSpeed = 5;
constexpr int ArrowsPerGame = 51;
constexpr float ShortestGap = 0.5f, LongestGap = 1;
constexpr float FlashSeconds = 0.2f;
/// The countdown's three cues, and the start.
constexpr std::array<float, 3> CueSeconds{1, 1.5f, 2};
constexpr float GoSeconds = 2.5f;
/// Stars for a score above each of these.
constexpr std::array<int, 3> StarScores{0, 10, 15};

void PlaceAtHeight(Object& arrow, float height) {
    Vector3 position = arrow.LocalPosition();
    position.y = height;
    arrow.SetLocalPosition(position);
}

template <std::size_t Count>
std::array<Object*, Count> Numbered(Object& parent, const std::string& prefix, int first = 0) {
    std::array<Object*, Count> parts{};
    for (std::size_t i = 0; i < Count; ++i) parts[i] = &parent.Child(prefix + std::to_string(first + i));
    return parts;
}

template <std::size_t Count>
std::array<Object*, Count> ChildOfEach(const std::array<Object*, Count>& parents, const std::string& name) {
    std::array<Object*, Count> parts{};
    for (std::size_t i = 0; i < Count; ++i) parts[i] = &parents[i]->Child(name);
    return parts;
}

}  // namespace

PuzzlePump::PuzzlePump(Object& room, int stage)
    : StageController(room, stage),
      PumpMachine(Part("PumpMachine")),
      PumpCardButton(Part("PumpMachine/PumpCardButton")),
      PumpCard{.Part = *HiddenItem[CardSlot], .Target = PumpCardTargetPos, .Speed = CardSpeed},
      PumpFDoor{.Part = Part("PumpMachine/PumpFDoor"), .Opened = PumpFDoorTargetRot, .Rate = FrontDoorRate},
      PumpFDoorRattle{.Part = PumpFDoor.Part, .Axis = {0, 1, 0}, .Degrees = FrontDoorRattleDegrees},
      Key{.Jump = {.Part = Part("PumpMachine/PumpFDoor/PumpFDoorKey"),
                   .Effect = Part("PumpMachine/PumpFDoor/Effect"),
                   .Target = KeyBeforeLock},
          .AtLock = KeyBeforeLockRot,
          .Home = KeyInLock,
          .Speed = KeySpeed,
          .Turned = KeyTurnedRot,
          .Shot = KeyShot},
      PumpMoneyBox{.Part = Part("PumpMachine/PumpMoneyBox"), .Target = PumpMoneyBoxTargetPos, .Speed = MoneyBoxSpeed},
      PumpLock(Part("PumpMachine/PumpLock")),
      PumpBDoorLock{.Part = PumpLock.Child("PumpBDoorLock"), .Target = PumpBDoorLockTargetPos, .Speed = LockOpenSpeed},
      PumpLockLid{.Part = PumpLock.Child("PumpLockLid"), .Target = PumpLockLidTargetPos, .Speed = LockOpenSpeed},
      LockKit(Parts<3>(
          "PumpMachine/PumpLock/PumpBDoorLock/",
          [](Object& wheel) {
              return DigitRoller{
                  .Part = wheel, .Axis = {0, 0, 1}, .Positions = WheelSteps, .DegreesPerSecond = WheelDegreesPerSecond};
          })),
      PumpBDoor{.Part = Part("PumpMachine/PumpBDoor"), .Opened = PumpBDoorTargetRot, .Rate = BackDoorRate},
      PumpBDoorLockLid{
          .Part = Part("PumpMachine/PumpBDoor/PumpBDoorLockLid"), .Opened = PumpBDoorLockLidTargetRot, .Rate = 1},
      PumpPad(Part("PumpPad")),
      PumpPadOriginPos(PumpPad.LocalPosition()),
      PumpPadOriginRot(PumpPad.Rotation()),
      PumpPads(Parts<Lanes>("PumpPad/")),
      GamePanel(Part("PumpMachine/GamePanel")),
      PumpStartButton(GamePanel.Child("PumpStartButton")),
      StartCue(GamePanel.Child("StartCue")),
      ClickArrow(Numbered<Lanes>(GamePanel, "Click")),
      ClickHit(ChildOfEach(ClickArrow, "Hit")),
      ClickMiss(ChildOfEach(ClickArrow, "Miss")),
      Arrow(Numbered<Lanes>(GamePanel, "")),
      ComboPanel(GamePanel.Child("Combo")),
      PumpCombo(ComboPanel.Child("PumpCombo")),
      TenNumber(Numbered<5>(ComboPanel, "0", 1)),
      OneNumber(Numbered<10>(ComboPanel, "")),
      StarPanel(GamePanel.Child("Star")),
      ResultStar(Numbered<3>(StarPanel, "")),
      ReadyCount(Numbered<3>(GamePanel, "ReadyCount")),
      LockView(*this, {.Pose = LockPose, .Entry = &PumpLock, .Inner = PartsOf(LockKit)}),
      GameView(*this, {.Pose = GamePose, .Entry = &PumpPad, .EntryDelay = EntriesBackSeconds}) {}

void PuzzlePump::Restore() {
    SetTouchable(PumpCard.Part, false);
    Key.Jump.Effect.SetActive(false);
    PumpGo = PumpLockPuzzleClearAnim = false;
    Combo = BestCombo = FailCount = GameCount = 0;
    ResultTime = PumpGameStart = PumpResult = Ranking = false;
    PumpGameTimer = PumpGameDelay = 0;
    PumpStartButton.SetActive(false);
    for (int lane = 0; lane < Lanes; ++lane) {
        Click[lane] = false;
        ClickArrowScail[lane] = 1;
        ClickArrow[lane]->SetLocalScale(Vector3(1));
        ClickArrow[lane]->SetActive(false);
    }

    // A found card stays where the find put it.
    PumpCardButtonClick = false;
    if (!GetHiddenItem[CardSlot]) PumpCard.Set(false);

    // The door before the key that it carries, which turned in its lock while the door was still shut.
    const bool boxFound = GetHiddenItem[3];
    PumpFDoorRattle.Stop();
    PumpFDoor.Set(false);
    if (boxFound) {
        Key.SetTurned();
        PumpFDoor.Set(true);
    } else {
        Key.Reset();
    }
    PumpMoneyBoxClick = boxFound;
    PumpMoneyBox.Set(boxFound);
    SetTouchable(PumpMoneyBox.Part, !boxFound);

    const bool doorFound = GetHiddenItem[2];
    PumpLockPuzzleClear = doorFound;
    LockView.SetCleared(doorFound);
    PumpLock.SetActive(!doorFound);
    PumpBDoorLock.Set(false);
    PumpLockLid.Set(false);
    for (DigitRoller& wheel : LockKit) wheel.Set(0);
    PumpBDoor.Set(doorFound);
    PumpBDoorLockLid.Set(doorFound);

    PumpClear = GetHiddenItem[PrizeSlot];
    GameView.SetCleared(PumpClear);
    SetTouchable(GamePanel, !PumpClear);
    SetTouchable(PumpPads, false);
    ResetArrows();
    PumpPad.SetLocalPosition(PumpPadOriginPos);
    PumpPad.SetRotation(PumpPadOriginRot);

    ComboPanel.SetActive(false);
    StarPanel.SetActive(false);
    PumpCombo.SetActive(false);
    for (Object* cue : ReadyCount) cue->SetActive(false);
    TenNumber.Show(-1);
    OneNumber.Show(-1);
    for (Object* star : ResultStar) star->SetActive(false);
    StartCueSwell.Reset();
    StartCue.SetActive(!PumpClear);
    StartCue.SetLocalScale(Vector3(1));
}

void PuzzlePump::ShowStartCue() {
    const bool shown = !PumpClear && !GameView.IsOpen();
    StartCue.SetActive(shown);
    StartCue.SetLocalScale(Vector3(shown ? StartCueSwell.Step() : 1));
}

void PuzzlePump::OnTap(Object& hit) {
    if (&hit == &PumpCardButton && !PumpCardButtonClick && !IsFound(CardSlot)) {
        PumpCardButtonClick = PumpCard.IsOut = true;
        PlaySound(PumpCardButton);
        PlaySound(PumpCard.Part);
    }
    if (&hit == &Key.Jump.Part) {
        Key.Start();
        PumpFDoorRattle.Stop();
    }
    if (&hit == &PumpFDoor.Part && Key.IsWaiting()) {
        PumpFDoorRattle.Start();
        PlaySound(hit);
    }
    if (&hit == &PumpMoneyBox.Part && Key.InLock && !PumpMoneyBoxClick) {
        PumpMoneyBoxClick = PumpMoneyBox.IsOut = true;
        SetTouchable(hit, false);
        PlaySound(hit);
    }

    if (!PumpLockPuzzleClear) {
        // The locked door leads to its lock, as the lock itself does.
        if (!LockView.EnterIfHit(hit) && &hit == &PumpBDoor.Part) LockView.Enter();
    }
    if (LockView.IsOpen()) {
        for (DigitRoller& wheel : LockKit) {
            if (wheel.AdvanceIfHit(hit)) StartRoutine(LockKitCheck());
        }
    }
    if (PumpLockPuzzleClear) PumpBDoor.ToggleIfHit(hit);

    // The start button takes taps only while the player stands before the screen.
    if (&hit == &PumpStartButton && GameView.IsOpen()) {
        StartPump();
        PumpStartButton.SetActive(false);
    }
    if (!PumpClear) {
        if (&hit == &PumpPad || &hit == &GamePanel) EnterGame();
    } else if (GameView.IsOpen() && &hit == HiddenItem[PrizeSlot]) {
        Collect(PrizeSlot);
    }
}

void PuzzlePump::OnPress(Object& hit) {
    if (!PumpGameStart) return;
    for (int lane = 0; lane < Lanes; ++lane) {
        if (&hit == PumpPads[lane]) PressLane(lane);
    }
}

void PuzzlePump::EnterGame() {
    if (!GameView.Enter()) return;
    ComboPanel.SetActive(true);
    // A result that is still being shown gives the button back when it is over.
    PumpStartButton.SetActive(!Ranking);
}

void PuzzlePump::PuzzleOut() {
    const bool game = GameView.IsOpen();
    if (!LockView.IsOpen() && !game) return;
    if (!GameView.Leave() && !LockView.Leave()) return;
    if (game) {
        for (Object* cue : ReadyCount) cue->SetActive(false);
        // The fails stay, like the hits, so that a result still to come is the game's own.
        GameCount = Combo = 0;
        ComboPanel.SetActive(false);
        PumpCombo.SetActive(false);
        PumpStartButton.SetActive(false);
        SetTouchable(PumpPads, false);
        ResetArrows();
        TenNumber.Show(-1);
        OneNumber.Show(-1);
        if (!PumpClear) {
            PumpGo = false;
            StarPanel.SetActive(false);
            for (Object* star : ResultStar) star->SetActive(false);
        }
    }
    StartRoutine(_PuzzleOut());
}

Routine PuzzlePump::_PuzzleOut() {
    co_await Seconds(EntriesBackSeconds);
    if (!PumpClear && !GameView.IsOpen()) SetTouchable(GamePanel, true);
}

void PuzzlePump::StartPump() {
    if (PumpClear) return;
    PlaySound(PumpPad);
    PumpGo = true;
    ResetArrows();
    TenNumber.Show(-1);
    OneNumber.Show(-1);
    StarPanel.SetActive(false);
    for (Object* star : ResultStar) star->SetActive(false);
    // The combo comes back for a game played again after a loss, which hid it.
    ComboPanel.SetActive(true);
    SetTouchable(GamePanel, false);
    SetTouchable(PumpPad, false);
    Combo = BestCombo = FailCount = GameCount = 0;
    ResultTime = PumpGameStart = PumpResult = false;
    PumpGameTimer = PumpGameDelay = 0;
    SetTouchable(PumpPads, true);
}

void PuzzlePump::ResetArrows() {
    for (int lane = 0; lane < Lanes; ++lane) RestArrow(lane);
}

void PuzzlePump::RestArrow(int lane) {
    PlaceAtHeight(*Arrow[lane], StartPosY);
    ArrowMove[lane] = false;
    // Out of sight behind the speaker bar until it is launched again.
    Arrow[lane]->SetActive(false);
}

void PuzzlePump::PressLane(int lane) {
    Object& arrow = *Arrow[lane];
    const float y = arrow.LocalPosition().y;
    Verdict verdict = Verdict::Early;
    if (!ArrowMove[lane]) {
        Combo = 0;
        ++FailCount;
        PlaySound(*PumpPads[lane]);
        verdict = Verdict::Broken;
    } else if (y > PerpectPosY - PerfectBelow && y < PerpectPosY + PerfectAbove) {
        ++Combo;
        ++BestCombo;
        PlaySound(ComboPanel);
        RestArrow(lane);
        verdict = Verdict::Met;
    } else if (y > TooEarlyY) {
        Combo = 0;
        RestArrow(lane);
        PlaySound(*PumpPads[lane]);
        verdict = Verdict::Broken;
    }
    Flash(lane, verdict);
    SettingCombo();
}

void PuzzlePump::Flash(int lane, Verdict verdict) {
    Click[lane] = true;
    ClickArrowScail[lane] = 1;
    ClickArrow[lane]->SetActive(true);
    ClickHit[lane]->SetActive(verdict == Verdict::Met);
    ClickMiss[lane]->SetActive(verdict == Verdict::Broken);
}

void PuzzlePump::SettingCombo() {
    TenNumber.Show(-1);
    OneNumber.Show(-1);
    if (Combo < 10) {
        OneNumber.Show(Combo);
        return;
    }
    TenNumber.Show(Combo / 10 - 1);
    OneNumber.Show(Combo % 10);
}

void PuzzlePump::Animate() {
    if (PumpCardButtonClick && !IsFound(CardSlot) && PumpCard.Step()) {
        PumpCardButtonClick = false;
        SetTouchable(PumpCard.Part, true);
    }

    PumpFDoorRattle.Step();
    if (Key.Step()) PumpFDoor.IsOpen = true;
    if (Key.InLock) PumpFDoor.Step();
    if (PumpMoneyBoxClick) PumpMoneyBox.Step();

    for (DigitRoller& wheel : LockKit) wheel.Step();
    StepLock();
    PumpBDoor.Step();

    ShowStartCue();
    if (GameView.IsOpen()) {
        SlideTowards(PumpPad, PumpPadTargetPos, PadUpSpeed);
        SwingTowards(PumpPad, PumpPadTargetRot, PadRate);
        if (PumpGo) {
            if (!PumpGameStart) {
                CountDown();
            } else if (!PumpResult) {
                LaunchAndRise();
            }
        }
    } else {
        SlideTowards(PumpPad, PumpPadOriginPos, PadDownSpeed);
        SwingTowards(PumpPad, PumpPadOriginRot, PadRate);
    }

    for (int lane = 0; lane < Lanes; ++lane) {
        if (!Click[lane]) continue;
        ClickArrowScail[lane] += FrameTime;
        if (ClickArrowScail[lane] > 1 + FlashSeconds) {
            ClickArrowScail[lane] = 1;
            Click[lane] = false;
            ClickArrow[lane]->SetActive(false);
        }
        const float scale = ClickArrowScail[lane];
        ClickArrow[lane]->SetLocalScale({scale, scale, 1});
    }
}

void PuzzlePump::StepLock() {
    if (!PumpLockPuzzleClearAnim) return;
    PumpBDoorLock.Step();
    PumpLockLid.Step();
    if (PumpBDoorLock.Part.LocalPosition() != PumpBDoorLock.Target) return;
    PumpBDoorLockLid.Step();
    if (!PumpLock.IsActive()) return;
    PlaySound(PumpBDoorLockLid.Part);
    PumpLock.SetActive(false);
    // Only the lock's own view: the player may have gone on to the screen meanwhile.
    if (LockView.Leave()) StartRoutine(_PuzzleOut());
}

Routine PuzzlePump::LockKitCheck() {
    if (!Shows(LockKit, LockKitAnswer)) co_return;
    PumpLockPuzzleClear = true;
    LockView.SetCleared(true);
    co_await Seconds(LockOpenSeconds);
    PumpLockPuzzleClearAnim = PumpBDoorLock.IsOut = PumpLockLid.IsOut = PumpBDoorLockLid.IsOpen = true;
    PlaySound(PumpLock);
}

void PuzzlePump::CountDown() {
    PumpGameTimer += FrameTime;
    if (PumpGameTimer > GoSeconds) {
        ReadyCount[2]->SetActive(false);
        PumpCombo.SetActive(true);
        PumpGameStart = true;
        PlaySound(GamePanel);
        SettingCombo();
        return;
    }
    for (int cue = 2; cue >= 0; --cue) {
        if (PumpGameTimer <= CueSeconds[cue]) continue;
        if (!ReadyCount[cue]->IsActive()) {
            ReadyCount[cue]->SetActive(true);
            if (cue > 0) ReadyCount[cue - 1]->SetActive(false);
            PlaySound(*ReadyCount[cue]);
        }
        return;
    }
}

void PuzzlePump::LaunchAndRise() {
    PumpGameDelay -= FrameTime;
    if (PumpGameDelay < 0) {
        if (GameCount >= ArrowsPerGame) {
            StartRoutine(CheckPumpRank());
        } else {
            Random& random = GetScene().GetRandom();
            const int lane = random.Range(0, Lanes);
            // A lane whose arrow is still rising is drawn again in the next step.
            if (!ArrowMove[lane]) {
                ArrowMove[lane] = true;
                Arrow[lane]->SetActive(true);
                PumpGameDelay = random.Range(ShortestGap, LongestGap);
                ++GameCount;
            }
        }
    }
    for (int lane = 0; lane < Lanes; ++lane) {
        if (!ArrowMove[lane]) continue;
        Object& arrow = *Arrow[lane];
        arrow.Translate({0, ArrowSpeed * FrameTime, 0});
        if (arrow.LocalPosition().y <= EndPosY) continue;
        RestArrow(lane);
        Combo = 0;
        ++FailCount;
        // An arrow let through is crossed out on its mark as a broken press would be.
        Flash(lane, Verdict::Broken);
        // The count shows the broken run at once, not at the next press.
        SettingCombo();
    }
}

Routine PuzzlePump::CheckPumpRank() {
    if (ResultTime) co_return;
    ResultTime = Ranking = true;
    for (int lane = 0; lane < Lanes; ++lane) {
        co_await Until([this, lane] { return !ArrowMove[lane]; });
    }
    PumpResult = true;
    ComboPanel.SetActive(false);
    ResetArrows();
    co_await Seconds(1);
    StarPanel.SetActive(true);
    co_await Seconds(0.5f);
    const int score = BestCombo - FailCount;
    for (int star = 0; star < 3; ++star) {
        if (score > StarScores[star]) {
            ResultStar[star]->SetActive(true);
            if (star > 0) ResultStar[star - 1]->SetActive(false);
            PlaySound(*ResultStar[star]);
            if (star == 2) {
                PumpClear = true;
                Ranking = false;
                GameView.SetCleared(true);
                co_return;
            }
        }
        if (star < 2) co_await Seconds(0.5f);
    }
    co_await Seconds(1);
    StarPanel.SetActive(false);
    for (Object* star : ResultStar) star->SetActive(false);
    // Seen from the room, the start button waits for the next visit to the screen.
    Ranking = false;
    if (GameView.IsOpen()) PumpStartButton.SetActive(true);
}

}  // namespace Pellmire
