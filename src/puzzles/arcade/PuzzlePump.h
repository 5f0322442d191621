// A dance machine in a corner of the arcade, with its step pad on the floor before it. The button under the screen
// sends out a member's card; a key that lies on the cabinet's back jumps into the lock of the small door at its foot,
// and the money box behind that door pulls out. Three colour wheels lock the service door at the back, set to the
// colours on the front speaker. In the view of the screen the pad stands up, and arrows rise in five lanes to be met
// on the matching panel: a score of more than 15 earns three stars, and the prize under them.
#pragma once

#include <array>

#include "core/Pulse.h"
#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/KeyTeleport.h"
#include "puzzles/mechanisms/Rattle.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzlePump : public StageController {
public:
    static constexpr int Lanes = 5;

    PuzzlePump(Object& room, int stage);

    void PuzzleOut() override;

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void OnPress(Object& hit) override;
    void Animate() override;

    void EnterGame();
    void StartPump();
    /// Shows the run of perfect presses.
    void SettingCombo();
    void PressLane(int lane);
    /// How a press went, as the lane's flash shows it.
    enum class Verdict { Early, Met, Broken };
    void Flash(int lane, Verdict verdict);
    void CountDown();
    void LaunchAndRise();
    void ResetArrows();
    void RestArrow(int lane);
    void StepLock();
    void ShowStartCue();
    Routine LockKitCheck();
    Routine CheckPumpRank();
    /// The screen and the pad take taps again a while after the camera has started back.
    Routine _PuzzleOut();

    Object& PumpMachine;

    // The card, which slides out of its slot below the screen.
    Object& PumpCardButton;
    Slider PumpCard;
    bool PumpCardButtonClick = false;

    // The key that jumps into the small front door, the door, and the money box behind it.
    Hinge PumpFDoor;
    /// A tap on the front door while the key is still on the back: it shakes in its frame.
    Rattle PumpFDoorRattle;
    KeyTeleport Key;
    Slider PumpMoneyBox;
    bool PumpMoneyBoxClick = false;

    // The colour lock on the back, and the service door that it keeps shut.
    Object& PumpLock;
    Slider PumpBDoorLock;
    Slider PumpLockLid;
    std::array<DigitRoller, 3> LockKit;
    bool PumpLockPuzzleClear = false;
    bool PumpLockPuzzleClearAnim = false;
    Hinge PumpBDoor;
    Hinge PumpBDoorLockLid;

    // The pad, and the game on the screen.
    Object& PumpPad;
    Vector3 PumpPadOriginPos;
    Quaternion PumpPadOriginRot;
    std::array<Object*, Lanes> PumpPads;
    Object& GamePanel;
    Object& PumpStartButton;
    /// Until the game is first entered, a start button swells on the screen as a sign of where to begin.
    Object& StartCue;
    Pulse StartCueSwell{1.15f, 0.5f};
    std::array<Object*, Lanes> ClickArrow;
    /// The flash's looks for a met arrow and for a broken run.
    std::array<Object*, Lanes> ClickHit, ClickMiss;
    std::array<bool, Lanes> Click{};
    std::array<float, Lanes> ClickArrowScail{};
    std::array<Object*, Lanes> Arrow;
    std::array<bool, Lanes> ArrowMove{};
    Object& ComboPanel;
    Object& PumpCombo;
    ShowOneOf TenNumber;
    ShowOneOf OneNumber;
    Object& StarPanel;
    std::array<Object*, 3> ResultStar;
    std::array<Object*, 3> ReadyCount;
    /// Perfect presses in a row, and in the whole game.
    int Combo = 0, BestCombo = 0;
    int FailCount = 0;
    /// Arrows launched in this game.
    int GameCount = 0;
    float PumpGameTimer = 0;
    float PumpGameDelay = 0;
    /// Three stars have been earned.
    bool PumpClear = false;
    /// A game was started with the start button.
    bool PumpGo = false;
    /// The countdown is over, and arrows rise.
    bool PumpGameStart = false;
    /// The arrows have stopped for the result.
    bool PumpResult = false;
    bool ResultTime = false;
    /// The result routine is under way.
    bool Ranking = false;

    PuzzleView LockView;
    PuzzleView GameView;
};

}  // namespace Pellmire
