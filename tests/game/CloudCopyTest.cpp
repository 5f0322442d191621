// Sign-in and the cloud copy, against a service that is late, fails or holds something else than the device.
#include <gmock/gmock.h>

#include "interface/PanelManager.h"
#include "services/CGameServiceManager.h"
#include "support/Player.h"
#include "support/ScriptedServices.h"
#include "support/TestSaves.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The two numbers differ, so the hints in the record tell whether the device's copy or the cloud's
// is in use.
constexpr int DeviceHints = 20;
constexpr int CloudHints = 7;

SaveData WithHints(int hints) {
    SaveData record = OpenRecord();
    record.HaveHint = hints;
    return record;
}

/// A game that has not had its first step, with a copy in the cloud that is behind the device.
class CloudCopy : public testing::Test {
protected:
    // The copy has to be in place before the first step, because the game signs in by itself once
    // it runs.
    CloudCopy() { games.SavedGame = SaveText(WithHints(CloudHints)); }

    // True once the menu has stopped waiting for the cloud, whether or not a copy arrived.
    bool Loaded() { return player.GetScene().FindComponent<PanelManager>()->LoadData; }

    /// Lets the sign-in and the open answer, and holds back the read and all after it.
    void StopBeforeTheReadAnswers() {
        // Held answers queue up. The step makes the game ask to sign in, the first release answers
        // that and brings the request to open, and the second answers the open and brings the
        // read, which stays in the queue.
        games.Held = true;
        player.Step();
        games.Release();
        games.Release();
    }

    // Must come before the references below, which point into it or to what it creates.
    Player player{{.Save = WithHints(DeviceHints), .Scripted = true, .WaitForIntro = false}};
    ScriptedGameServices& games = player.Scripted().Games;
    MultiplayManager& manager = *MultiplayManager::Instance;
};

TEST_F(CloudCopy, AReadableCopyReplacesTheRecordAndEndsTheWait) {
    // Sign-in, open and read are each answered late, one after the other, so the copy is not there
    // after one second but is after two.
    games.DelaySteps = 30;
    player.Wait(1);
    EXPECT_FALSE(Loaded());
    player.Wait(1);
    EXPECT_TRUE(Loaded());
    EXPECT_EQ(Record().HaveHint, CloudHints);

    manager.SocialLogin();
    // Logging in again while signed in must not send a second request.
    EXPECT_EQ(games.SignInRequests, 1);
}

// Not a test of the fixture, since every case needs a new game whose service is changed before its
// first step.
TEST(CloudCopyFailure, LeavesTheDevicesRecordAndEndsTheWait) {
    const struct {
        void (*Arrange)(ScriptedGameServices&);
        const char* Logged;
    } cases[] = {
        {[](ScriptedGameServices& games) { games.AcceptsSignIn = false; }, nullptr},
        {[](ScriptedGameServices& games) { games.SignedIn = true; }, nullptr},
        {[](ScriptedGameServices& games) { games.SavedGame = ""; }, nullptr},
        {[](ScriptedGameServices& games) { games.SavedGame.resize(64); }, nullptr},
        {[](ScriptedGameServices& games) { games.OpenStatus = SavedGameStatus::TimedOut; },
         "Error opening Saved GameTimedOut"},
        {[](ScriptedGameServices& games) { games.ReadStatus = SavedGameStatus::Failed; }, "Error SavingFailed"},
    };
    for (const auto& failure : cases) {
        // Names the case by its index in the table, as most cases have no text of their own.
        SCOPED_TRACE(&failure - cases);
        Player player({.Save = WithHints(DeviceHints), .Scripted = true, .WaitForIntro = false});
        player.Scripted().Games.SavedGame = SaveText(WithHints(CloudHints));
        failure.Arrange(player.Scripted().Games);
        player.Wait(0.1f);

        EXPECT_TRUE(player.GetScene().FindComponent<PanelManager>()->LoadData);
        EXPECT_EQ(Record().HaveHint, DeviceHints);
        // A failure after the sign-in, in opening or reading, must leave the player signed in.
        EXPECT_EQ(MultiplayManager::Instance->mSigningIn, player.Scripted().Games.SignedIn);
        // If the service stayed busy after a failure, later saves could not get through.
        EXPECT_FALSE(CGameServiceManager::Instance().isProcessing());
        if (failure.Logged) {
            EXPECT_THAT(player.Device.LogLines, Contains(failure.Logged));
        }
    }
}

TEST_F(CloudCopy, AnUnreadableCopyIsNotCommittedInPlaceOfASave) {
    games.SavedGame = "damaged";
    StopBeforeTheReadAnswers();
    // This save is made while the read is still unanswered. The bad data that arrives afterwards
    // must not be written back in its place.
    manager.SaveProgress();
    games.Held = false;
    player.Wait(0.1f);
    // The cloud must end up with the very text that the device has stored.
    EXPECT_EQ(games.SavedGame, player.Device.Preferences.at("gamestate"));
}

TEST_F(CloudCopy, SavesThatAnswerOutOfOrderLeaveTheLatest) {
    player.Wait(0.1f);
    // Both saves are sent before any answer comes, and the answers are then let go newest first.
    games.Held = true;
    for (const int hints : {1, 2}) {
        Record().HaveHint = hints;
        manager.SaveProgress();
    }
    while (games.Waiting() > 0) games.Release(games.Waiting() - 1);
    // The first save's answer arrives last, and must not put its 1 over the 2.
    EXPECT_EQ(ReadSaveText(games.SavedGame).HaveHint, 2);
}

TEST_F(CloudCopy, AFailedCommitIsLoggedAndTheNextSaveTriesAgain) {
    player.Wait(0.1f);
    Record().HaveHint = 1;
    games.CommitStatus = SavedGameStatus::TimedOut;
    manager.SaveProgress();
    player.Wait(0.1f);
    EXPECT_THAT(player.Device.LogLines, Contains("Error SavingTimedOut"));
    // The device keeps the save even though the cloud refused it.
    EXPECT_EQ(player.Stored().HaveHint, 1);

    games.CommitStatus = SavedGameStatus::Success;
    manager.SaveProgress();
    player.Wait(0.1f);
    EXPECT_EQ(ReadSaveText(games.SavedGame).HaveHint, 1);
}

TEST_F(CloudCopy, ACopyThatArrivesInMidStageLeavesFindsGoingToThatStage) {
    SaveData copy = WithHints(CloudHints);
    // The copy names another current stage and a running time, which must not leak into the stage
    // being played.
    copy.NowStage = 9;
    copy.TimeNowStage = 5;
    games.SavedGame = SaveText(copy);
    // Held back so that the copy arrives after the stage was entered and one item found.
    games.Held = true;
    player.EnterStage(3);
    player.Find(1);
    games.Held = false;
    player.Wait(0.1f);
    EXPECT_EQ(Record().StageScore[3], "01000") << "the find from before the copy is out of sight, and must still count";
    player.Find(0);

    // The hints do come from the copy, so it was really taken over and not just ignored.
    EXPECT_EQ(Record().HaveHint, CloudHints);
    EXPECT_EQ(Record().StageScore[3], "11000");
    EXPECT_EQ(Record().StageScore[9], "00000");
    // The copy's 5 is dropped, as it belongs to a stage that is not the one being played.
    EXPECT_EQ(Record().TimeNowStage, 0);
}

TEST_F(CloudCopy, ACopyLeavesTheRankButtonWithTheRoomThatTheMenuShows) {
    games.Held = true;
    // The menu moves on to another room before the copy arrives, and Rank must open the board of
    // the room on show.
    player.Press("MenuPanel/Mode/1");
    player.Press("TimeModeMenu/Stage/Right");
    games.Held = false;
    player.Wait(1);
    // Makes sure that the copy has come; without it the check below would prove nothing.
    ASSERT_EQ(Record().HaveHint, CloudHints);
    player.Press("TimeModeMenu/Stage/Rank");
    EXPECT_THAT(games.ScreensShown, ElementsAre("leaderboard_house__kitchen"));
}

TEST_F(CloudCopy, AnAchievementIsReportedOnceAndOnlyIfEarnedWhileSignedIn) {
    games.SavedGame = "";
    // Made before the sign-in has been answered: the achievement is noted in the record, but
    // neither it nor the score is sent.
    manager.SetAchievement(AchievementFirstObject);
    manager.LeaderBoardUpdate(999, 0);
    player.Wait(0.1f);
    games.Achievements.clear();

    // Already unlocked in the record, so it is not reported now either, although the player is
    // signed in.
    manager.SetAchievement(AchievementFirstObject);
    manager.SetAchievement(AchievementCafeClear);
    Record().UnlockedAchievements[AchievementCafeClear] = false;  // As a cloud copy may leave it.
    // The record has lost the achievement, yet it must not be reported a second time; it is only
    // unlocked again.
    manager.SetAchievement(AchievementCafeClear);
    manager.LeaderBoardUpdate(1002, 7);

    EXPECT_TRUE(Record().UnlockedAchievements[AchievementFirstObject]);
    EXPECT_TRUE(Record().UnlockedAchievements[AchievementCafeClear]);
    EXPECT_THAT(games.Achievements, ElementsAre("achievement_caf_theme_clear"));
    // Only 1002 was sent; the 999 from before the sign-in is not made up for later.
    EXPECT_THAT(games.Scores, ElementsAre(testing::Pair("leaderboard_company___office", 1002)));
}

TEST_F(CloudCopy, AButtonPressedWhileSignedOutSignsInAndTakesTheCopy) {
    // The number is the total of screens shown so far, as the list is not cleared between rounds.
    // The first three buttons only sign in, and the last also opens its screen.
    const std::pair<void (MultiplayManager::*)(), std::size_t> buttonsAndScreens[] = {
        {&MultiplayManager::SocialLogin, 0},
        {&MultiplayManager::ShowLeaderBoard, 0},
        {&MultiplayManager::GoServiceCenter, 0},
        {&MultiplayManager::GoGameServices, 1},
    };
    // Lets the game's own sign-in finish, so that each round starts by signing out.
    player.Wait(0.1f);
    for (const auto& [press, screens] : buttonsAndScreens) {
        manager.SignOut();
        EXPECT_FALSE(manager.mSigningIn);
        Record().HaveHint = DeviceHints;
        // Saved while signed out, so the cloud keeps its 7, and the change from 20 back to 7 shows
        // that the copy was taken.
        manager.SaveProgress();

        (manager.*press)();
        player.Wait(0.1f);
        EXPECT_TRUE(manager.mSigningIn);
        EXPECT_EQ(Record().HaveHint, CloudHints);
        EXPECT_EQ(games.ScreensShown.size(), screens);
    }
}

}  // namespace
}  // namespace Pellmire
