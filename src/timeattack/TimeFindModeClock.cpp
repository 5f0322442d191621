// The clock of a run: its colours and beeps, the time over, and the continue.
#include <algorithm>

#include "core/GameManager.h"
#include "core/SoundClip.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "interface/PanelManager.h"
#include "services/MultiplayManager.h"
#include "timeattack/TimeFindMode.h"

namespace Pellmire {
namespace {

constexpr float RunSeconds = 150;
constexpr float ContinueSeconds = 61;
/// Seconds on the clock for each second of refilling.
constexpr float RefillRate = 60;

/// White until 90 seconds are left, yellow at 50, red from 10.
Color ClockColor(float secondsLeft) {
    const auto fadeOutAt = [&](float end) { return std::clamp((secondsLeft - end) * 0.025f, 0.0f, 1.0f); };
    return {1, fadeOutAt(10), fadeOutAt(50), 1};
}

}  // namespace

void TimeFindMode::ResetClock() {
    PlayTime = RunSeconds;
    TimeScore = 0;
    ShowTime();
    CalmClock();
}

void TimeFindMode::CalmClock() {
    TimeLabel->Tint = _Time->Tint = Color(1);
    CountOnAlarm.fill(false);
}

void TimeFindMode::ShowTime() {
    // So short a string lies within the object, and the label ignores a text that it already shows.
    _Time->SetText(std::to_string(static_cast<int>(PlayTime)));
}

void TimeFindMode::RunClock() {
    if (GameManager::instance->_CurrentState == CurrentState::Play) {
        PlayTime -= FrameTime;
        TimeScore += FrameTime;
    }
    ShowTime();
    TimeLabel->Tint = _Time->Tint = ClockColor(PlayTime);
    if (PlayTime < 0) GameOver();

    for (std::size_t second = 0; second < CountOnAlarm.size(); ++second) {
        if (CountOnAlarm[second] || PlayTime >= static_cast<float>(second + 1)) continue;
        CountOnAlarm[second] = true;
        beep_->SoundOn();
    }
}

void TimeFindMode::GameOver() {
    GameoverClicp->SoundOn();
    _GameOver = true;
    _PanelManager->TimeGameOver();
    AddTimeLabel();
}

void TimeFindMode::GameContinue() {
    if (!_GameOver || TimeContinueOn) return;
    if (Record().HaveTime < 1) {
        _PanelManager->ShopOn();
        _PanelManager->ShopPanelChange("Button1");
        return;
    }
    --Record().HaveTime;
    MultiplayManager::Instance->SaveProgress();
    // Both counters: the time-over panel's and the menu's.
    _PanelManager->SettingTimeLable();
    ContinueTime();
}

void TimeFindMode::ContinueTime() {
    TimeUp->SoundOn();
    _PanelManager->TimeGameContinue();
    TimeContinueOn = true;
    CalmClock();
}

void TimeFindMode::RefillClock() {
    PlayTime += RefillRate * FrameTime;
    ShowTime();
    if (PlayTime <= ContinueSeconds) return;
    TimeContinueOn = false;
    _GameOver = false;
    PlayTime = ContinueSeconds;
    GameManager::instance->ChangeState(CurrentState::Play);
}

void TimeFindMode::AddTimeLabel() {
    HaveTime->SetText(std::to_string(Record().HaveTime));
}

}  // namespace Pellmire
