// The clients that need no network: what they keep, what they pay, and that their copy never costs progress.
#include "platform/local/LocalServices.h"

#include <gmock/gmock.h>

#include "app/ConfiguredSettings.h"
#include "services/AdsManager.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

using testing::ElementsAre;

// Goes through the game's own save call, so the copy kept by the service is brought up to date
// along with the local one.
void SaveWithHints(int hints) {
    Record().HaveHint = hints;
    MultiplayManager::Instance->SaveProgress();
}

// Counts in single steps and not in seconds, so that a test can stop between two stages of a
// sign-in or commit.
void Steps(Player& player, int count) {
    for (int step = 0; step < count; ++step) player.Step();
}

/// Enough for a sign-in and a load, or for a commit.
constexpr int StepsToSettle = 4;

// The hint count rises by one in each of the 15 rounds, from 11 to 25, so an older copy that wins
// anywhere shows up as a lower number.
TEST(LocalSavedGame, NeverReplacesANewerSave) {
    Player player({.WaitForIntro = false});
    int hints = 10;
    // A save at each point of the sign-in and load, and a kill at each point of its commit.
    for (int beforeSave = 0; beforeSave <= StepsToSettle; ++beforeSave) {
        for (int beforeKill = 0; beforeKill <= 2; ++beforeKill) {
            SCOPED_TRACE(testing::Message() << beforeSave << " steps, save, " << beforeKill << " steps, kill");
            player.Relaunch();
            Steps(player, beforeSave);
            SaveWithHints(++hints);
            Steps(player, beforeKill);
            // Checked before the kill as well, because a load that finishes during these steps
            // could write its older copy over the fresh save.
            EXPECT_EQ(Record().HaveHint, hints);

            player.KillAndRelaunch();
            Steps(player, StepsToSettle);
            EXPECT_EQ(Record().HaveHint, hints);
        }
    }
}

// The copy holds 10 when the player signs out and the record then moves to 11 without a save.
// Signing in again would bring back the 10 if the copy had survived.
TEST(LocalSavedGame, IsForgottenAtSignOut) {
    Player player({.WaitForIntro = false});
    Steps(player, StepsToSettle);
    SaveWithHints(10);
    Steps(player, StepsToSettle);

    MultiplayManager::Instance->SignOut();
    Record().HaveHint = 11;
    MultiplayManager::Instance->SocialLogin();
    Steps(player, StepsToSettle);
    EXPECT_TRUE(MultiplayManager::Instance->mSigningIn);
    EXPECT_EQ(Record().HaveHint, 11);
}

TEST(LocalSavedGame, HoldsTheQuitSaveAndStandsInForADamagedOne) {
    // Prepare runs at each launch. The log is still empty at the first, so the stored state is
    // damaged only at the second, after the quit save has been made.
    Player player({.WaitForIntro = false, .Prepare = [](Player& launching) {
                       if (!launching.Device.LogLines.empty()) launching.Device.Preferences["gamestate"] = "damaged";
                   }});
    Steps(player, StepsToSettle);
    Record().HaveHint = 12;
    player.Relaunch();
    // With the stored state unreadable the game starts from a default record; the 12 comes back
    // only once the sign-in and load have had their steps.
    EXPECT_EQ(Record().HaveHint, SaveData().HaveHint);
    Steps(player, StepsToSettle);
    EXPECT_EQ(Record().HaveHint, 12);
}

TEST(LocalGameServices, KeepsAchievementsAndTheBestScoresFromRunToRun) {
    TestHost host;
    // Stored text that makes no sense is passed over line by line: of these three scores only 700
    // is kept, and "?" counts as no achievement.
    host.Preferences = {{"services_achievements", "?"}, {"services_leaderboard_3", "-5\n700\nrubbish"}};
    const BuildSettings& settings = ConfiguredSettings();
    {
        // This instance ends with its block, so what the second one knows must have come through
        // the host's preferences.
        LocalGameServices games(host, settings);
        games.SignIn([](bool /*success*/) {});
        // Reported before Update has completed the sign-in, so this score of 1 is dropped and is
        // missing from the list below.
        games.ReportScore(settings.LeaderboardIds[3], 1);
        games.Update();
        games.ReportAchievement(settings.AchievementIds[10], 100);
        games.ReportAchievement(settings.AchievementIds[1], 100);
        // Lower is better and a repeated score is kept once, which with the stored 700 gives 650,
        // 700, 900.
        for (const int score : {900, 650, 650}) games.ReportScore(settings.LeaderboardIds[3], score);
        // Thirty scores arrive worst first, each better than the last, and the ten lowest remain.
        for (int score = 30; score > 0; --score) games.ReportScore(settings.LeaderboardIds[4], score);
    }
    LocalGameServices games(host, settings);
    EXPECT_THAT(games.Achievements(), ElementsAre(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1));
    EXPECT_THAT(games.Scores(3), ElementsAre(650, 700, 900));
    EXPECT_THAT(games.Scores(4), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

    games.ShowLeaderboard(settings.LeaderboardIds[4]);
    EXPECT_EQ(games.Showing(), LocalGameServices::Page::Leaderboard);
    EXPECT_EQ(games.ShownLeaderboard(), 4);
}

TEST(LocalAds, ARewardedCardOfEitherServicePaysOnlyAfterFiveSeconds) {
    Player player;
    AdCards& cards = player.Local().Cards;
    // Four rounds: each service is closed once just short of five seconds, for nothing, and once
    // just past them, for one hint.
    for (const bool fallback : {false, true}) {
        for (const auto& [seconds, paid] : {std::pair{4.9f, 0}, std::pair{5.1f, 1}}) {
            SCOPED_TRACE(testing::Message() << seconds << " s, fallback " << fallback);
            const int hints = Record().HaveHint;
            fallback ? AdsManager::instance->ShowAd() : AdsManager::instance->ShowRewardedAd(RewardHint);
            player.Wait(seconds);
            // The card stays up even after its count has run out; the reward follows from closing
            // it, a moment later.
            ASSERT_EQ(cards.Showing(), AdCards::Card::Rewarded);
            cards.Close();
            player.Wait(0.1f);
            EXPECT_EQ(Record().HaveHint, hints + paid);
        }
    }
}

}  // namespace
}  // namespace Pellmire
