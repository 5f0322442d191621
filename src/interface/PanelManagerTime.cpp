// The ends of a time-attack run, the best time, and the ways on from there.
#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/InputManager.h"
#include "core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "interface/PanelManager.h"
#include "interface/TextManager.h"
#include "services/MultiplayManager.h"
#include "timeattack/TimeFindMode.h"
#include "timeattack/TimeStageManager.h"

namespace Pellmire {
namespace {

/// The wait before the last run's remains are cleared away, and from then until the objects are placed.
constexpr float RerunSeconds = 0.5f;
constexpr float PlacementSeconds = 1;

}  // namespace

void PanelManager::TimeGameOver() {
    ShowModal(Panels::TimeOver);
    GameManager::instance->ChangeState(CurrentState::GameOver);
}

void PanelManager::TimeGameContinue() {
    Hide({Panels::TimeOver});
    LayerItemModels();
}

// The time is judged and stored ahead of the co_await. Only the next-stage button and the panel
// wait for `delay` seconds.
Routine PanelManager::TimeClear(float delay, float score) {
    AwaitResult();
    AddAnalyticsLogEvent("TimeStage" + std::to_string(Record().TimeNowStage) + "success");
    PauseButton->SetActive(false);
    CheckTimeScore(score);

    co_await Seconds(delay);
    // Rooms count from 0, so TimeRoomCount - 1 is the last one and has no room after it to go on
    // to.
    TimeNextStageButton->Enabled = Record().TimeNowStage != TimeRoomCount - 1;
    ShowResult(Panels::TimeClear);
}

void PanelManager::CheckTimeScore(float score) {
    const float rounded = std::nearbyint(score * 100) * 0.01f;
    TimeNowScoreLabel->SetText(NumberText(rounded));

    const int room = Record().TimeNowStage;
    // This value stands only for a room number outside the table, where there is no stored time to
    // compare with.
    float best = score;
    if (room >= 0 && room < TimeRoomCount) {
        // A reference, so the assignment two lines down writes the new best straight into the
        // record.
        std::string& stored = Record().TimeStageScore[room];
        best = CheckTimeBestScore(stored, rounded);
        stored = NumberText(best);
    }
    _TextManager->TimeClearLabelSetting(NumberText(best));
    // Rounded, since many a time lies just below its hundredths as a float: 10.02 times 100 is 1001.99994.
    MultiplayManager::Instance->LeaderBoardUpdate(std::llround(best * 100), room);
}

// The smaller time wins: a stored 10.5 against a new 10.02 gives 10.02, and a stored 9.8 stays.
// Text that does not parse as a number counts as no earlier time, so `now` becomes the best.
float PanelManager::CheckTimeBestScore(const std::string& stored, float now) {
    return std::min(ParseNumber(stored).value_or(now), now);
}

void PanelManager::TimeGameOut() {
    MultiplayManager::Instance->SaveProgress();
    EndTimeRun();
    ReturnToMenu(Panels::TimeMenu);
    TimeStageManager& menu = *TimeStageManager::instance;
    menu.ResetStageRotate();
    StartRoutine(menu.DonotTouchStart());
    menu.SettingMenuBestScore();
    ArriveInMenu();
}

// Runs the same room again. It takes the same EndTimeRun, PrepareTimeRun, SetUpTimeRun sequence as
// TimeNextStage, but without the call to NextStage in between.
void PanelManager::TimeReStart() {
    EndTimeRun();
    PrepareTimeRun();
    SetUpTimeRun(RerunSeconds);
    InputManager::instance->RestartGame();
    EndAttempt();
}

void PanelManager::TimeNextStage() {
    AnalyticsLogEvent();
    EndTimeRun();
    // Comes after EndTimeRun has called GameOut and before PrepareTimeRun calls StartSetting, so
    // the old run is closed first and the new one is prepared afterwards.
    TimeStageManager::instance->NextStage();
    PrepareTimeRun();
    SetUpTimeRun(RerunSeconds);
    InputManager::instance->CameraMoved(StartPose);
    EndAttempt();
}

// Shared by the three ways out of a run. It hides all three panels, whichever was up, and brings
// back the pause button that TimeClear switched off.
void PanelManager::EndTimeRun() const {
    Hide({Panels::TimeOver, Panels::TimePause, Panels::TimeClear});
    PauseButton->SetActive(true);
    LayerItemModels();
    _TimeFindMode->GameOut();
}

void PanelManager::PrepareTimeRun() const {
    _TimeFindMode->NowScore = 0;
    _TimeFindMode->StartSetting();
}

void PanelManager::SetUpTimeRun(float delay) const {
    // Both callers pass RerunSeconds, which makes 0.5 s until the clearing and 1 s more until the
    // objects are placed, 1.5 s in all.
    _TimeFindMode->StartRoutine(_TimeFindMode->Setting(delay, PlacementSeconds));
}

}  // namespace Pellmire
