#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/local/LocalServices.h"
#include "services/AdsManager.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

std::string TextOf(Player& player, const std::string& path) {
    return player.Ui("LocalScreens/" + path).Get<Label>().Text();
}

bool IsUp(Player& player, const std::string& path) {
    return player.Ui("LocalScreens/" + path).IsShown();
}

TEST(LocalScreens, TheRewardedCardPaysOnlyWhenItsCountHasRunOut) {
    Player player;
    const int hints = Record().HaveHint;
    player.Press("MenuPanel/Shop");

    player.Press("ShopPanel/1/Ads/0");
    player.Wait(4.5f);
    EXPECT_EQ(TextOf(player, "Rewarded/Waiting/Count"), "1");
    EXPECT_FALSE(player.CanPress("ShopPanel/Close"));
    player.Back();
    player.Wait(1);
    EXPECT_FALSE(IsUp(player, "Rewarded"));
    EXPECT_TRUE(player.Ui("ShopPanel").IsShown()) << "the back key was the card's alone";
    EXPECT_EQ(Record().HaveHint, hints);

    player.Press("ShopPanel/1/Ads/0");
    player.Wait(0.5f);
    EXPECT_EQ(TextOf(player, "Rewarded/Waiting/Count"), "5");
    player.Press("LocalScreens/Rewarded/Earned");
    player.Wait(1);
    EXPECT_EQ(player.Stored().HaveHint, hints + 1);
}

TEST(LocalScreens, TheGameHoldsStillUnderTheInterstitial) {
    Player player;
    player.EnterStage(3);
    player.Wait(AdsManager::InterstitialGapSeconds);
    player.Pause();
    player.Press("PausePanel/MainMenu");
    player.WaitUntil([&] { return IsUp(player, "Interstitial"); }, "the card");
    player.Wait(10);
    EXPECT_EQ(player.State(), CurrentState::ChangeToMenu);

    player.Press("LocalScreens/Interstitial/Close");
    player.WaitFor(CurrentState::Menu);
}

TEST(LocalScreens, TheBannerLiesBelowTheTurnStripAndTakesNoTouch) {
    for (const float ratio : {4.0f / 3, 21.0f / 9}) {
        Player player({.Ratio = ratio});
        player.EnterStage(3);
        player.WaitUntil([&] { return IsUp(player, "Banner"); }, "the banner");
        const Rect banner = player.Ui("LocalScreens/Banner").Get<Sprite>().ScreenRect();
        EXPECT_LT(banner.Max.y, player.Ui("GamePanel/Slide").Get<Sprite>().ScreenRect().Min.y);
        EXPECT_EQ(player.GetScene().Find("UI Root").Get<Canvas>().HitTest(banner.Centre()), nullptr);
    }
}

TEST(LocalScreens, AchievementsAndTimesShowWhatWasReported) {
    SaveData inEnglish = OpenRecord();
    inEnglish.Language = 0;
    Player player({.Save = inEnglish});
    LocalGameServices& games = player.Local().Games;
    const std::string& leaderboard = player.Settings.LeaderboardIds[5];
    games.ShowLeaderboard(leaderboard);
    player.Wait(0.1f);
    EXPECT_TRUE(IsUp(player, "Leaderboard/Empty"));
    player.Back();

    games.ReportAchievement(player.Settings.AchievementIds[4], 100);
    for (const int time : {8760, 1002}) games.ReportScore(leaderboard, time);
    games.ShowLeaderboard(leaderboard);
    player.Wait(0.1f);
    EXPECT_FALSE(IsUp(player, "Leaderboard/Empty"));
    EXPECT_EQ(TextOf(player, "Leaderboard/Room"), "Company : Conference Room");
    EXPECT_EQ(TextOf(player, "Leaderboard/List/0/Time"), "10.02 Sec");
    EXPECT_EQ(TextOf(player, "Leaderboard/List/1/Time"), "87.60 Sec");
    EXPECT_EQ(TextOf(player, "Leaderboard/List/2/Time"), "");
    player.Press("LocalScreens/Leaderboard/Close");

    player.Press("MenuPanel/Option");
    player.Press("OptionPanel/Achievements");
    player.Wait(0.1f);
    EXPECT_TRUE(IsUp(player, "Achievements/List/4/Earned"));
    EXPECT_FALSE(IsUp(player, "Achievements/List/5/Earned"));
    player.Press("LocalScreens/Achievements/Close");
    player.Press("OptionPanel/Close");
}

}  // namespace
}  // namespace Pellmire
