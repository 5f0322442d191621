// The keypad box on the back door's latch, and the bulb boards that give its code.
#include <algorithm>
#include <cmath>
#include <utility>

#include "puzzles/arcade/Puzzle12ToyTrain.h"
#include "puzzles/arcade/ToyCraneNumbers.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {

using namespace ToyCrane;

void Puzzle12ToyTrain::RestoreLock(bool opened) {
    LockCode.Clear();
    ButtonClick = {};
    LockOpenAnim = DoorLockSoundCall = false;
    HintCount = 0;
    LitBulb = Unknown;
    LockView.SetCleared(opened);
    CanDoorOpen[BackDoor] = opened;
    CraneDoorLock.Part.SetActive(!opened);
    if (opened) {
        // The back door stays as it stands until it is tapped.
        DoorLock.Set(true);
        return;
    }
    CraneDoorLock.Set(false);
    Lock.Set(false);
    for (Slider& button : Button) button.Set(false);
    DoorLock.Set(false);
    Door[BackDoor].Set(false);
}

void Puzzle12ToyTrain::TapLock(const Object& hit) {
    // A tapped board starts its show again from the blinks, so that the code can be watched from its first bulb.
    if (std::ranges::find(HintBoard, &hit) != HintBoard.end()) {
        HintCount = 0;
        PlaySound(hit);
    }
    if (LockView.IsCleared()) return;
    if (&hit == &CraneDoorLock.Part && LockView.Enter()) {
        // A button pressed on an earlier visit stays in, and takes no tap until the attempt is over.
        for (Slider& button : Button) SetTouchable(button.Part, !button.IsOut);
        return;
    }
    for (int index = 0; index < 9; ++index) {
        Slider& button = Button[index];
        if (!LockView.Takes(hit) || &hit != &button.Part) continue;
        SetTouchable(hit, false);
        ButtonClick[index] = button.IsOut = true;
        LockCode.PressRolling(index);
        PlaySound(hit);
    }
}

void Puzzle12ToyTrain::PressButtons() {
    for (int index = 0; index < 9; ++index) {
        Slider& button = Button[index];
        // A key lights up while it is in, so that each press shows from the front.
        KeyLight[index]->SetActive(button.IsOut);
        if (!ButtonClick[index]) {
            // Back out after a wrong code, all the way.
            if (!button.IsOut) button.Step();
            continue;
        }
        if (!LockView.IsOpen() || !button.Step()) continue;
        LockCheckAnswer();
        ButtonClick[index] = false;
    }
}

void Puzzle12ToyTrain::LockCheckAnswer() {
    if (!LockCode.IsFull()) return;
    if (LockCode.IsSolved()) {
        LockView.SetCleared(true);
        LockOpenAnim = Lock.IsOut = CraneDoorLock.IsOut = true;
        PlaySound(Lock.Part);
        return;
    }
    LockCode.Clear();
    for (Slider& button : Button) {
        button.IsOut = false;
        SetTouchable(button.Part, true);
    }
}

void Puzzle12ToyTrain::OpenLock() {
    if (!LockOpenAnim || !Lock.Step() || !CraneDoorLock.Step()) return;
    if (!std::exchange(DoorLockSoundCall, true)) PlaySound(DoorLock.Part);
    CraneDoorLock.Part.SetActive(false);
    DoorLock.IsOpen = true;
    DoorLock.Step();
    if (std::abs(DoorLock.Part.Rotation().w) <= LatchOpenW) return;
    CanDoorOpen[BackDoor] = true;
    LockOpenAnim = false;
    PuzzleOut();
}

void Puzzle12ToyTrain::CycleBulbs() {
    HintCount += FrameTime;
    if (HintCount >= HintCycleSeconds) {
        HintCount = 0;
        return;
    }
    constexpr float blinking = 2 * Blinks * BlinkSeconds;
    if (HintCount < blinking) {
        SetLight(static_cast<int>(HintCount / BlinkSeconds) % 2 == 0 ? AllBulbs : -1);
        return;
    }
    const auto step = std::min(static_cast<std::size_t>((HintCount - blinking) / BulbSeconds), BulbOrder.size() - 1);
    SetLight(BulbOrder[step]);
}

void Puzzle12ToyTrain::SetLight(int temp) {
    if (std::exchange(LitBulb, temp) == temp) return;
    for (ShowOneOf& board : CraneLockHint) board.Show(temp);
}

}  // namespace Pellmire
