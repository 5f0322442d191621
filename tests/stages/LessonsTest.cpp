// The three lessons together, as a first launch meets them. Each lesson's own rules are in its stage's tests.

#include <gtest/gtest.h>

#include "support/ScriptedServices.h"
#include "support/TestSaves.h"
#include "walkthroughs/Lesson.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

TEST(Lessons, LeadAFirstLaunchThroughThreeStagesIntoTheMenu) {
    Player player({.Save = std::nullopt});
    for (int stage = 0; stage < 3; ++stage) {
        // The test never enters these stages itself: the game has to lead there, from the launch
        // and then from each press of Next. Both conditions are needed, as the state alone does
        // not tell which lesson is being played.
        player.WaitUntil([&] { return Record().NowStage == stage && player.State() == CurrentState::Play; });
        Walkthrough::Of(stage).Play(player);
        if (stage < 2) PressNext(player);
    }
    player.WaitFor(CurrentState::Clear);
    player.Leave();
    EXPECT_FALSE(player.Ui("TutorialPanel").IsShown());

    // Reads what was stored, not the running game's record, so progress that was never saved would
    // fail here.
    const SaveData stored = player.Stored();
    for (int stage = 0; stage < 3; ++stage) EXPECT_EQ(stored.StageScore.at(stage), "11111");
    EXPECT_TRUE(stored.UnlockedAchievements[AchievementFirstStageClear]);
    EXPECT_TRUE(stored.UnlockedAchievements[AchievementTutorialComplete]);
    EXPECT_TRUE(stored.CanHintOn);
    player.EnterStage(3);
}

// The copy is held back until the first lesson is in play, then let go in the middle of it. Stage
// 9's 01000 serves as the marker: its arrival in the record shows that the copy was taken in, and
// it must survive the lesson's own finds.
TEST(Lessons, GoOnAfterAReinstallWhenTheCloudCopyComesLateAndLeaveItsOtherStagesAlone) {
    SaveData copy = OpenRecord();
    copy.NowStage = 9;
    copy.StageScore[9] = "01000";
    Player player({.Save = std::nullopt, .Scripted = true, .Prepare = [&](Player& self) {
                       self.Scripted().Games.SavedGame = SaveText(copy);
                       self.Scripted().Games.Held = true;
                   }});
    player.WaitFor(CurrentState::Play);
    player.Scripted().Games.Held = false;
    player.WaitUntil([] { return Record().StageScore[9] != "00000"; }, "the copy");

    Walkthrough::Of(0).Play(player);
    EXPECT_EQ(Record().StageScore[0], "11111");
    EXPECT_EQ(Record().StageScore[9], "01000");
    PressNext(player);
    // Next leads to stage 1, although the copy named stage 9 as the current one.
    player.WaitUntil([&] { return Record().NowStage == 1 && player.State() == CurrentState::Play; });
}

}  // namespace
}  // namespace Pellmire
