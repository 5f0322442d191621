// The progress record: everything that the game keeps from one run to the next. Reach it through Record() at every
// use, since a cloud copy may replace it at any time. SaveJson.h gives its stored form.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Themes.h"
#include "platform/BuildSettings.h"

namespace Pellmire {

struct SaveData {
    /// The record of a new player.
    SaveData();
    /// Gives every field its default, but for the achievements, the hint pages and iRandomCounting.
    void clear();

    bool operator==(const SaveData&) const = default;

    std::string playerID;
    /// The play time at the last save.
    double TotalMilliseconds;
    int iRandomCounting = 0;
    std::array<bool, AchievementCount> UnlockedAchievements{};
    /// A stage has been started at some time. Until then a launch goes straight into the tutorial.
    bool FirstGame;
    /// The menu's right arrow has been pressed at some time.
    bool FirstOut;
    int HaveHint;
    int HaveTime;
    int NowChapter;
    int NowStage;

    std::array<bool, ThemeCount> ChapterOpen;
    /// Objects found in the theme's stages.
    std::array<int, ThemeCount> ChapterScore;
    std::array<bool, StageCount> StageOpen;
    /// One character an object: '1' once it is found, else '0'.
    std::array<std::string, StageCount> StageScore;

    std::array<bool, TimeRoomCount> TimeStageOpen;
    std::array<bool, TimeRoomCount> TimeStageClear;
    /// The best time in seconds as decimal text; empty until the room has been cleared.
    std::array<std::string, TimeRoomCount> TimeStageScore;
    int TimeNowStage;

    bool SoundOn;
    bool BGMSoundOn;
    /// The day of the attendance cycle, from 0.
    int QuestDay;
    /// The day of the month, in two digits, of the last attendance claim.
    std::string GetDay;
    bool QuestGet;
    int Language;
    bool CanHintOn;
    /// By stage, object and page: whether that hint page has been bought.
    std::array<std::array<std::vector<bool>, ItemCount>, HintStageCount> GetHint;
};

}  // namespace Pellmire
