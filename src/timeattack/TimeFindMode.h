// A run of the time-attack mode, on "UI Root/GamePanel/Time": it fills the room's spots with objects drawn at
// random, and has ten of them found in order against the clock. Each group below has a source file of its own.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "timeattack/CountDown.h"
#include "timeattack/TimeRooms.h"

namespace Pellmire {

class Label;
class PanelManager;
class SoundClip;
class Sprite;

class TimeFindMode : public Behaviour {
public:
    static constexpr int TargetCount = 10;

    void Load(const Field& settings) override;
    /// Makes all the objects and their icons. Runs only show, hide and move them.
    void Start() override;
    void Update() override;

    // The run (TimeFindMode.cpp).

    /// Begins a run: the count-down after `firstdelay` seconds, the placement `delay` later. Start it on this
    /// behaviour, so that GameOut can cancel it.
    Routine Setting(float firstdelay, float delay);
    /// Judges a tapped object. Any but the current target is ignored.
    void _TimeFindCheck(Object& temp);
    Routine TimeFindCheck(Object& temp);
    /// Ends the run at whatever point it has reached, and takes its objects away.
    void GameOut();

    // The clock (TimeFindModeClock.cpp).

    /// Spends a timer item; with none left it opens the item panel.
    void GameContinue();
    void ContinueTime();
    void AddTimeLabel();

    // The strip of targets (TimeFindModeStrip.cpp).

    /// Puts the slots at once where the strip wants them.
    void StartSetting();

    /// The index of the current target, which is also the number of targets found.
    int NowScore = 0;
    /// The targets' objects; null until they are chosen.
    std::array<Object*, TargetCount> NowTimeItem{};
    /// The placed objects, by spot.
    std::vector<Object*> SummonItem;
    /// Seconds left on the clock, and seconds played.
    float PlayTime = 0;
    float TimeScore = 0;
    /// The targets are chosen; the clock and the strip run.
    bool CheckAnimation = false;
    bool _GameOver = false;
    /// From the tenth find until the run is left or restarted.
    bool _GameClear = false;

private:
    void ResetRun();
    void CreateUnDuplicateRandom(int min, int max);
    Routine ArrangementItem();
    void CreateUnDuplicateRandomItem(int min, int max);
    void GameClear();

    void ResetClock();
    void CalmClock();
    void RunClock();
    void RefillClock();
    void ShowTime();
    void GameOver();

    void BindStrip();
    void RevealTarget(int target);
    void TickTarget();
    void CoverTargets();
    void MoveStrip();
    void TurnIcons();

    PanelManager* _PanelManager = nullptr;
    Object* UiCamera = nullptr;

    /// By object number.
    std::array<Object*, TimeObjectCount> TimeItem{};
    std::array<Object*, TimeObjectCount> UiTimeItem{};

    Object* StageObject = nullptr;
    int SummonCount = 0;
    /// By spot: its object's number.
    std::vector<int> SummonList;
    /// The spots that are out of the draw for targets.
    std::vector<int> NowTimeItemList;

    /// The count-down is over.
    bool CountOn = false;
    CountDown countDown_;

    Sprite* TimeLabel = nullptr;
    Label* _Time = nullptr;
    Label* HaveTime = nullptr;
    SoundClip* TimeUp = nullptr;
    SoundClip* GameoverClicp = nullptr;
    SoundClip* beep_ = nullptr;
    /// The clock is being refilled after a continue.
    bool TimeContinueOn = false;
    /// Which of the last seconds have had their beep.
    std::array<bool, 11> CountOnAlarm{};

    /// By target: its slot, the slot's cover, check mark and size, and its icon.
    std::array<Object*, TargetCount> UItem{};
    std::array<Object*, TargetCount> HideItem{};
    std::array<Object*, TargetCount> UiCheck{};
    std::array<float, TargetCount> UISize{};
    std::array<Object*, TargetCount> NowUiTimeItem{};
    /// Seconds since the icons last came to rest, and how far they have turned since.
    float AnimDelay = 0;
    float CheckYAngle = 0;
};

}  // namespace Pellmire
