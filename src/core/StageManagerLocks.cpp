// What the record means for the menu: scores, marks and achievements, and the locks on themes and stages.
#include "core/HiddenFindMode.h"
#include "core/SoundClip.h"
#include "core/StageManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "interface/PanelManager.h"
#include "services/AdsManager.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

constexpr int PirateTheme = 1;
constexpr int ArcadeTheme = 7;
constexpr int ScienceTheme = 9;

/// For finding all of a theme's objects. The Science Lab has none.
constexpr std::array ThemeAchievements{AchievementTutorialComplete, AchievementPirateClear, AchievementToyClear,
                                       AchievementOfficeClear,      AchievementCafeClear,   AchievementRetroClear,
                                       AchievementTravelClear,      AchievementArcadeClear, AchievementChristmasClear};

int ObjectsIn(int theme) {
    return StageManager::StageIndex[theme] * ItemCount;
}

/// A theme leads on to the next once less than one stage's worth of its objects is missing.
bool IsNearlyCleared(int theme) {
    return Record().ChapterScore[theme] > ObjectsIn(theme) - ItemCount;
}

}  // namespace

void StageManager::SettingStageUI() {
    SaveData& record = Record();
    record.ChapterScore.fill(0);
    for (int stage = 0; stage < StageCount; ++stage) {
        ProposalPerPectClearSetting(record.StageScore[stage], stage);
        int& score = record.ChapterScore[ThemeOf(stage)];
        score = ChapterScoreSetting(score, record.StageScore[stage]);
    }
    for (int theme = 0; theme < ThemeCount; ++theme) {
        const int score = record.ChapterScore[theme];
        ClearScore[theme]->SetText(std::to_string(score) + "/" + std::to_string(ObjectsIn(theme)));
        if (theme != ScienceTheme && score == ObjectsIn(theme)) {
            MultiplayManager::Instance->SetAchievement(ThemeAchievements[theme]);
        }
    }
    CheckUI = true;
    // A cloud copy may have brought opened stages as well as scores.
    SettingAdsLockStageUI();

    if (record.ChapterOpen[PirateTheme]) EnableStages(PirateTheme, true);
    for (int theme = PirateTheme + 1; theme <= ArcadeTheme; ++theme) {
        if (IsNearlyCleared(theme - 1)) OpenThemeOnce(theme);
        EnableStages(theme, Record().ChapterOpen[theme]);
    }
    // The Science Lab can always be played; its flag only brings up the badge.
    if (IsNearlyCleared(ArcadeTheme)) OpenThemeOnce(ScienceTheme);
    EnableStages(ScienceTheme, true);
}

void StageManager::ProposalPerPectClearSetting(const std::string& score, int stage) {
    ProposalPerPectClear[stage]->SetActive(score != "00000" && score != "11111");
    for (int slot = 0; slot < ItemCount; ++slot) FindUI[stage][slot]->SetActive(score.at(slot) == '1');
}

int StageManager::ChapterScoreSetting(int score, const std::string& stageScore) {
    return score + HiddenFindMode::FindCopuntSetting(stageScore);
}

void StageManager::OpenThemeOnce(int theme) {
    if (Record().ChapterOpen[theme]) return;
    Record().ChapterOpen[theme] = true;
    NewAlarm->SetActive(true);
    NowNewTheme = theme;
    MultiplayManager::Instance->SaveProgress();
}

void StageManager::EnableStages(int theme, bool enabled) {
    Lock[theme - 1]->SetActive(!enabled);
    for (int stage = FirstStageOfTheme(theme); stage < FirstStageOfTheme(theme + 1); ++stage) {
        Stage[stage]->Get<Button>().Enabled = enabled;
    }
}

void StageManager::SettingAdsLockStageUI() {
    for (int stage = 0; stage < StageCount; ++stage) _SettingAdsLockStageUI(Record().StageOpen[stage], stage);
}

void StageManager::_SettingAdsLockStageUI(bool opened, int stage) {
    // The other stages have no lock mark, and start whatever their flag says.
    if (IsAdLocked(stage)) Stage[stage]->Child("Lock").SetActive(!opened);
    Stage[stage]->Child("Play").SetActive(opened || !IsAdLocked(stage));
}

void StageManager::AdsLockClick(Object& button) {
    OpenStage = &button;
    AdsManager::instance->ShowRewardedAd(RewardStage);
    ButtonSound->SoundOn();
}

void StageManager::AdsStageOpen() {
    if (!OpenStage) return;
    Record().StageOpen.at(std::stoi(OpenStage->Name())) = true;
    // The reward may come late, when the player has gone on to a dialog or to the other mode.
    if (IsShown() && !_PanelManager->IsMenuCovered()) StartStage(*OpenStage);
    SettingAdsLockStageUI();
    MultiplayManager::Instance->SaveProgress();
}

}  // namespace Pellmire
