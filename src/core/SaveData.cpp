/*
 * Fills in a new player's progress. The constructor sizes the hint pages itself, since clear
 * leaves them alone.
 */
#include "core/SaveData.h"

namespace Pellmire {

static_assert(FirstStageOfTheme(ThemeCount) == StageCount);
static_assert(LeaderboardCount == TimeRoomCount, "Each time room has its leaderboard");

SaveData::SaveData() {
    for (int stage = 0; stage < HintStageCount; ++stage) {
        for (int item = 0; item < ItemCount; ++item) GetHint[stage][item].resize(HintPageCount(stage, item));
    }
    clear();
}

void SaveData::clear() {
    playerID = "playerID";
    TotalMilliseconds = 0;
    FirstGame = false;
    FirstOut = false;
    HaveHint = 3;
    HaveTime = 3;
    NowChapter = 0;
    NowStage = 0;

    // Matched to the themes by position: with a ThemeCount below ten this would not compile, and
    // themes past the tenth would start closed.
    ChapterOpen = {true, true, false, false, false, false, false, false, true, false};
    ChapterScore.fill(0);
    for (int stage = 0; stage < StageCount; ++stage) StageOpen[stage] = !IsAdLocked(stage);
    // One '0' for each object, the length that IsStageScore demands when a save is read.
    StageScore.fill(std::string(ItemCount, '0'));

    TimeStageOpen.fill(false);
    TimeStageOpen[0] = true;
    TimeStageClear.fill(false);
    TimeStageScore.fill("");
    TimeNowStage = 0;

    SoundOn = true;
    BGMSoundOn = true;
    QuestDay = 0;
    GetDay = "00";
    QuestGet = false;
    Language = 1;
    CanHintOn = false;
}

}  // namespace Pellmire
