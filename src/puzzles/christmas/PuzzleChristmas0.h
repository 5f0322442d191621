// A Christmas tree in a living-room corner. Under it four bells on a wooden stand ring a tune and the player rings it
// back, four tunes of growing length, and a toy reindeer springs up from the stand; three stockings on the tree lift
// their toys for a moment when tapped; and the power box beside it, opened, takes its four buttons in one order, which
// the pictures beside its lamps give, to light the tree and its star.
#pragma once

#include <array>
#include <string_view>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/SequenceLock.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class Animator;

class PuzzleChristmas0 : public StageController {
public:
    static constexpr int BellCount = 4, StockingCount = 3, ButtonCount = 4;

    PuzzleChristmas0(Object& room, int stage);

    void PuzzleOut() override;

private:
    void Restore() override;
    void RestoreBells();
    void RestorePowerBox();
    void OnTap(Object& hit) override;
    void Animate() override;

    // The bells.
    void Ring(int bell);
    void Still(int bell);
    void SetTuneLamps(int lit);
    void AnimateGlows();
    Routine TouchBell(int temp);
    /// The tune in play is shown again from its start.
    void StartTuneAgain();
    void AnimateDemonstration();
    void AnimateReward();

    // The stockings.
    void AnimateStockings();

    // The power box and the tree's lights.
    void CheckStarPuzzle(int temp);
    void SetLamp(int lamp, bool lit);
    void SetLampsLit(bool lit);
    /// Shows the ring round this lamp only, or round none for -1.
    void ShowNext(int lamp);
    void SetTreeLit(bool lit);
    void AnimateBlink();
    void AnimateLightShow();

    // The bells: the stand, which is tapped to look closer, the four bells with their progress lights and swings, the
    // tune in play and what the player has rung of it, and the reindeer that the last tune lets out.
    Object& Bell;
    std::array<Object*, BellCount> Bells;
    std::array<Object*, BellCount> BellLight;
    std::array<Animator*, BellCount> BellsAnimator;
    /// The lamps on the stand's roof, one lit for each tune rung back, and the glow round a bell while it rings.
    std::array<Object*, BellCount> TuneLamp;
    std::array<Object*, BellCount> BellGlow;
    std::array<float, BellCount> BellGlowTime{};
    /// The tune in play, from 0 to 3.
    int PuzzleCount = 0;
    /// How far the stand has got in showing it.
    int NowCount = 0;
    float BellPuzzlTime = 0;
    SequenceLock BellPuzzleCheck;
    /// The player's turn to ring the tune back.
    bool BellCheckTime = false;
    /// Bells tapped in this turn, whose rings may not have ended yet.
    int TouchBellCount = 0;
    bool BellPuzzleClear = false;
    Slider BellPuzzleReward;
    bool RewardDown = false;

    // The stockings and their toys; stocking 1 holds the tin soldier.
    std::array<Object*, StockingCount> Socks;
    std::array<Slider, StockingCount> SocksObj;
    std::array<bool, StockingCount> SocksOn{};
    std::array<float, StockingCount> SocksOnTime{};
    /// The soldier was tapped, and is no longer drawn back into its stocking.
    bool GetItem = false;

    // The power box: its lid, four buttons with their pressed marks, four lamps lit and unlit; the tree's light string
    // and star, each unlit and lit.
    std::array<Object*, 2> Line;
    std::array<Object*, 2> Star;
    Object& TreePowerBox;
    Object& PuzzleFail;
    Hinge TreePowerBoxTop;
    std::array<Object*, ButtonCount> Light;
    std::array<Object*, ButtonCount> LightIdle;
    /// The blinking ring round the lamp of the button to press next.
    std::array<Object*, ButtonCount> LightNext;
    std::array<Object*, ButtonCount> Button;
    std::array<Object*, ButtonCount> BottinOn;
    SequenceLock StarPuzzle;
    bool StarPuzzleClear = false;
    float LightDelay = 0;
    bool LightOn = false;
    bool StarOn = false;
    float StaronDelay = 0;
    bool ClearSoundOn = false;

    PuzzleView BellView;
    PuzzleView StarView;
};

}  // namespace Pellmire
