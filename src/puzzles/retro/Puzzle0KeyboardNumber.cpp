#include "puzzles/retro/Puzzle0KeyboardNumber.h"

#include <cmath>

namespace Pellmire {
namespace {

constexpr CameraPose ComputerView{{-8.026299f, 0, -7.898096f}, {0.2377967f, 0.3813337f, -0.1021783f, 0.8874666f}, -80};

// The keypad while the view is open, in the room.
constexpr Vector3 TargetPosition{0, -0.3333f, 0.1834f};
constexpr Quaternion TargetQuaternion{-0.09263015f, -0.8964058f, -0.223629f, 0.3713034f};
constexpr float KeyboardSpeed = 0.3f, KeyboardRate = 5;

// The button pressed and the floppy out of the drive, in the room.
constexpr Vector3 DisketButtonTargetPos{-0.1003453f, -0.1663f, 0.1307f};
constexpr Vector3 DiskTargetPos{-0.06159364f, -0.207f, 0.1229809f};
constexpr float DisketButtonSpeed = 0.3f, DiskSpeed = 0.5f;

// The card turned over.
constexpr Quaternion DiskHintTargetRot{-0.7068496f, 0.01906994f, -0.01906988f, -0.7068496f};
constexpr float DiskHintRate = 10;

constexpr int FloppySlot = 0, ChipSlot = 2, SkullSlot = 3, ClearSlot = 4;
constexpr float WrongScreenSeconds = 1;
// The display blinks four times in that second; the keys swing sideways, in the keypad's units (a key is 0.064
// across), and settle as the second runs out.
constexpr float FlashPeriod = 0.25f;
constexpr float ShakeAmplitude = 0.006f, ShakeRadiansPerSecond = 38;

ShowOneOf MakeDigits(std::array<Object*, 10> digits) {
    return ShowOneOf(digits);
}

}  // namespace

Puzzle0KeyboardNumber::Puzzle0KeyboardNumber(Object& room, int stage)
    : StageController(room, stage),
      Screen(Part("Screen")),
      KeyboardNumberLift{.Part = Part("KeyboardNumber"), .Target = TargetPosition, .Speed = KeyboardSpeed},
      KeyboardNumberTilt{.Part = KeyboardNumberLift.Part, .Opened = TargetQuaternion, .Rate = KeyboardRate},
      KeyBlock(Parts<KeyCount>("KeyboardNumber/KeyBlock")),
      Number{MakeDigits(Parts<10>("Password/00_")), MakeDigits(Parts<10>("Password/01_")),
             MakeDigits(Parts<10>("Password/02_")), MakeDigits(Parts<10>("Password/03_"))},
      UnderBar(Parts<DisplayLength>("Password/_")),
      WrongFlash(Part("Password/Wrong")),
      SkullScreen(*HiddenItem[SkullSlot]),
      ClearScreen(*HiddenItem[ClearSlot]),
      WrongScreen(Part("ScreenAngry")),
      DisketButton{.Part = Part("DisketButton"), .Target = DisketButtonTargetPos, .Speed = DisketButtonSpeed},
      Disk{.Part = *HiddenItem[FloppySlot], .Target = DiskTargetPos, .Speed = DiskSpeed},
      DisketHint{.Part = Part("DisketHint"), .Opened = DiskHintTargetRot, .Rate = DiskHintRate},
      Puzzle(*this,
             {.Pose = ComputerView, .Entry = &KeyboardNumberLift.Part, .Inner = InnerParts(), .EntryDelay = 0.2f}) {
    for (int k = 0; k < KeyCount; ++k) KeyRest[k] = KeyBlock[k]->LocalPosition();
}

std::vector<Object*> Puzzle0KeyboardNumber::InnerParts() const {
    std::vector<Object*> inner(KeyBlock.begin(), KeyBlock.end());
    inner.insert(inner.end(), {HiddenItem[ChipSlot], &SkullScreen, &ClearScreen});
    return inner;
}

void Puzzle0KeyboardNumber::Restore() {
    Shake.Stop();
    WrongFlash.SetActive(false);
    KeysAtRest();
    CheckNumber.Clear();
    ShowNumber();
    for (Object* screen : {&WrongScreen, &SkullScreen, &ClearScreen}) screen->SetActive(false);
    DiskOut = false;
    DisketHint.IsOpen = false;
    // The keypad and the card go back to rest on their own; the drive is as the floppy left it.
    KeyboardNumberLift.IsOut = KeyboardNumberTilt.IsOpen = false;
    DiskInCPU = !GetHiddenItem[FloppySlot];
    DisketButton.Set(!DiskInCPU);
    Disk.IsOut = false;
    if (DiskInCPU) Disk.Set(false);
}

void Puzzle0KeyboardNumber::OnTap(Object& hit) {
    // The monitor opens the view too, but it stays touchable inside: the screens stand in front of it.
    if (&hit == &Screen) Puzzle.Enter();
    Puzzle.EnterIfHit(hit);
    if (&hit == &DisketButton.Part && DiskInCPU) {
        PlaySound(hit);
        DiskInCPU = false;
        DiskOut = DisketButton.IsOut = Disk.IsOut = true;
    }
    DisketHint.ToggleIfHit(hit);
    if (!Puzzle.IsOpen()) return;
    for (int k = 0; k < KeyCount; ++k) {
        if (&hit == KeyBlock[k]) TapKey(k);
    }
    if (&hit == HiddenItem[ChipSlot]) Collect(ChipSlot);
    if (&hit == &SkullScreen) Collect(SkullSlot);
    if (&hit == &ClearScreen) Collect(ClearSlot);
}

void Puzzle0KeyboardNumber::TapKey(int k) {
    if (k == Backspace) {
        // Nothing to take back makes no sound either.
        if (CheckNumber.Check.empty()) return;
        CheckNumber.TakeBack();
    } else if (k == Enter) {
        EnterCode();
    } else {
        CheckNumber.Type(k);
    }
    ShowNumber();
    PlaySound(*KeyBlock[k]);
}

void Puzzle0KeyboardNumber::EnterCode() {
    Object* shown = &WrongScreen;
    if (CheckNumber.Check == Answer[0]) {
        shown = &ClearScreen;
    } else if (CheckNumber.Check == Answer[1]) {
        shown = &SkullScreen;
    }
    shown->SetActive(true);
    PlaySound(*shown);
    StartRoutine(ClearMotion(shown == &WrongScreen ? 1 : 0));
    if (shown == &WrongScreen) Shake = WrongAnswer();
}

Sequence Puzzle0KeyboardNumber::WrongAnswer() {
    co_await During(WrongScreenSeconds, [this](float seconds) {
        WrongFlash.SetActive(std::fmod(seconds, FlashPeriod) < FlashPeriod / 2);
        const float settle = 1 - seconds / WrongScreenSeconds;
        const float offset = ShakeAmplitude * settle * std::sin(seconds * ShakeRadiansPerSecond);
        for (int k = 0; k < KeyCount; ++k) KeyBlock[k]->SetLocalPosition(KeyRest[k] + Vector3{offset, 0, 0});
    });
    WrongFlash.SetActive(false);
    KeysAtRest();
}

void Puzzle0KeyboardNumber::KeysAtRest() {
    for (int k = 0; k < KeyCount; ++k) KeyBlock[k]->SetLocalPosition(KeyRest[k]);
}

Routine Puzzle0KeyboardNumber::ClearMotion(int type) {
    CheckNumber.Clear();
    ShowNumber();
    co_await Seconds(WrongScreenSeconds);
    if (type != 0) WrongScreen.SetActive(false);
}

void Puzzle0KeyboardNumber::ShowNumber() {
    CheckNumber.ShowOn(Number);
    for (std::size_t i = 0; i < UnderBar.size(); ++i) UnderBar[i]->SetActive(i >= CheckNumber.Check.size());
}

void Puzzle0KeyboardNumber::Animate() {
    KeyboardNumberLift.IsOut = KeyboardNumberTilt.IsOpen = Puzzle.IsOpen();
    KeyboardNumberLift.Step();
    KeyboardNumberTilt.Step();
    Shake.Step();
    DisketHint.Step();
    if (!DiskOut) return;
    DisketButton.Step();
    // A floppy that has been found is not drawn back out of the place where found things are kept.
    if (!IsFound(FloppySlot)) Disk.Step();
}

}  // namespace Pellmire
