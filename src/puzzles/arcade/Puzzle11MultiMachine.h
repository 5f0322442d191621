// A boxing fair's two-sided arcade machine. At its front a punch pad, held back and let fly, scores from 900 to 990 on
// a rolling display, and the champion's 970 wins a prize; below it a locked iron door keeps the gloves behind a padlock
// of four number wheels, beside a drawer that runs in and out once the padlock is off. At its back a whack-a-mole
// table pays out for twenty moles hit, and then lets all nine stand up, the plush one among them.
#pragma once

#include <array>
#include <string>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class Puzzle11MultiMachine : public StageController {
public:
    static constexpr int MoleCount = 9;
    static constexpr int DialCount = 4;

    Puzzle11MultiMachine(Object& room, int stage);

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void OnPress(Object& hit) override;
    void OnLift() override;
    void Animate() override;

    // The punch game.
    void AnimatePunch();
    /// The pad is let go: it flies, and the hold decides the score.
    void CheckPunchPower();
    /// Shows `score` on one figure of the display; once the game is won, the prize instead.
    void ScoreSetting(ShowOneOf& digit, int score);

    // The padlock and the doors.
    void AnimateDials();
    void CheckLock();
    void AnimateLockOpening();

    // The mole game.
    void AnimateMoleClock();
    void AnimateWin();
    void MoleTouchCountSetting();
    int MoleUpChoise();
    Routine MoleDown(int temp);
    void HitMole(int mole);
    bool IsParked(int mole) const;

    // The punch game: its start button, the pad on its hinge with its burst, the display's three figures and the prize.
    Object& Multy_BoxingStart;
    Object& Multy_BoxingPunch;
    Object& Multy_BoxingPunchEffect;
    std::array<ShowOneOf, 3> Multy_BoxingScore;
    Object& Multy_BoxingPunchObject;
    bool BoxingClear = false;
    bool CanPunch = true;
    bool PunchClick = false;
    bool Punching = false;
    bool PunchingReset = false;
    bool ScoreView = false;
    float PunchTime = 0;
    float ScoreTime = 0;
    float PunchingResetTime = 0;
    /// The pad's angle about its hinge, in degrees from 0 to 360.
    float PunchDegrees = 0;
    std::string PunchScore;
    int ScoreCount = 0;

    // The padlock, its body (which holds the wheels and slides off the hoop), the iron door it locks and the drawer.
    Object& Multy_BoxingLock;
    Object& Multy_LockPass;
    std::array<DigitRoller, DialCount> LockChecker;
    std::array<bool, DialCount> LockCheckerRotate{};
    bool LockRotate = false;
    bool LockClear = false;
    bool LockClearMotionOn = false;
    bool Multy_BoxingDoorIronSoundOn = false;
    float LockCloerMotion = 0;
    Vector3 Multy_BoxingLockOriginPos;
    Object& Multy_BoxingDoorIron;
    Slider Multy_BoxingDoor1;

    // The mole game: its start button, the blinking sign, the prize, the nine moles and their bursts, the counter.
    Object& Multy_MoleStart;
    Object& Multy_MoleClear;
    Object& Multy_MoleClearObject;
    std::array<Object*, MoleCount> Mole;
    std::array<Object*, MoleCount> MoleEffect;
    Object& MoleTouchCount0;
    ShowOneOf MoleTouchCount1;
    Object& StartSound;
    Object& TouchSound;
    bool MoleClear = false;
    bool ClearMotion = false;
    float PlayMoleTime = 0;
    float NextMoleUpDelay = 0;
    std::array<int, MoleCount> MoleUp{};
    /// Counts each mole's rises, so that the timer of a rise that ended in a hit leaves the next rise alone.
    std::array<int, MoleCount> moleRises_{};
    int TouchCount = 0;

    PuzzleView LockView;
    PuzzleView PunchView;
    PuzzleView MoleView;
};

}  // namespace Pellmire
