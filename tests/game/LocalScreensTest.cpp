/*
 * Plays the whole game through a simulated player and looks at the cards and pages drawn over it
 * below "LocalScreens/". Most tests press a button of the game's own menus, wait for a card or
 * page to come up, then either close it early or see it through. What counts is the effect on the
 * game beneath: a reward paid or withheld, a state held back, a touch let through. The helpers
 * read labels and visibility by a path relative to that root, while presses take the full path.
 * Where a result must outlive the run, a test reads the stored save or relaunches before it looks.
 */
#include <gmock/gmock.h>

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

// Covers a card left early, which pays nothing, and then one seen to its end, which adds exactly
// one hint.
TEST(LocalScreens, TheRewardedCardPaysOnlyWhenItsCountHasRunOut) {
    Player player;
    const int hints = Record().HaveHint;
    player.Press("MenuPanel/Shop");

    player.Press("ShopPanel/1/Ads/0");
    // The count shows the seconds left rounded up: 4.5 of 5 seconds gone leaves 0.5, shown as 1,
    // while 0.5 gone leaves 4.5, shown as 5.
    player.Wait(4.5f);
    EXPECT_EQ(TextOf(player, "Rewarded/Waiting/Count"), "1");
    // The shop lies beneath the card, so its own close button must be out of reach while the card
    // is up.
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
    // The stored save is read here and not the record in memory, so a hint that was paid but not
    // saved would fail.
    EXPECT_EQ(player.Stored().HaveHint, hints + 1);
}

TEST(LocalScreens, ACardEarnsTheDaysAttendance) {
    Player player;
    player.Press("MenuPanel/Quest");
    player.Press("QuestPanel/Check");
    // Closing the card at once must leave the day unclaimed, or the second press of Check would
    // have nothing to give.
    player.Press("LocalScreens/Rewarded/Close");
    player.Wait(1);
    EXPECT_EQ(Record().QuestDay, 0);

    player.Press("QuestPanel/Check");
    player.WatchAdvertisement();
    player.Press("QuestPanel/Get0");
    player.KillAndRelaunch();
    // The record starts with 3 hints, so 4 after a kill means that the one hint was saved before
    // the process died.
    EXPECT_EQ(Record().HaveHint, 4);
    player.Press("MenuPanel/Quest");
    player.Wait(1);
    EXPECT_TRUE(player.Ui("QuestPanel/0/Check").IsShown());
    EXPECT_FALSE(player.CanPress("QuestPanel/Check"));
}

TEST(LocalScreens, ACardOpensALockedStageForGoodAndStartsIt) {
    Player player({.Save = ReturningRecord()});
    player.GoToTheme(1);
    player.Press("HiddenModeMenu/Stage/1/4");
    player.WatchAdvertisement();
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Room().Name(), "4");

    player.KillAndRelaunch();
    EXPECT_FALSE(Record().StageOpen[6]);
    // No card is watched between this press and the start of play, which shows that the unlocking
    // outlived the kill.
    player.Press("HiddenModeMenu/Stage/1/4");
    player.WaitFor(CurrentState::Play, 1);
    player.Leave();
    EXPECT_THAT(player.Device.LogLines, testing::Contains("Analytics event: Stage4Enter"));
}

TEST(LocalScreens, TheGameHoldsStillUnderTheInterstitial) {
    Player player;
    player.EnterStage(3);
    // An interstitial comes only after this gap, so without the wait the way to the menu would
    // show none.
    player.Wait(AdsManager::InterstitialGapSeconds);
    player.Pause();
    player.Press("PausePanel/MainMenu");
    player.WaitUntil([&] { return IsUp(player, "Interstitial"); }, "the card");
    // The change to the menu has begun but must not finish, however long the card stays up;
    // closing it lets the menu arrive.
    player.Wait(10);
    EXPECT_EQ(player.State(), CurrentState::ChangeToMenu);

    player.Press("LocalScreens/Interstitial/Close");
    player.WaitFor(CurrentState::Menu);
}

TEST(LocalScreens, TheBannerLiesBelowTheTurnStripAndTakesNoTouch) {
    // A nearly square and a very wide screen, since the layout moves with the ratio. Screen y
    // grows upwards here, so the banner's top edge has to lie under the strip's bottom edge.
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
    inEnglish.TimeNowStage = 1;
    Player player({.Save = inEnglish});
    LocalGameServices& games = player.Local().Games;
    const std::string& leaderboard = player.Settings.LeaderboardIds[1];
    player.Press("MenuPanel/Mode/1");
    player.Wait(1);
    player.Press("TimeModeMenu/Stage/Rank");
    player.Wait(0.1f);
    EXPECT_TRUE(IsUp(player, "Leaderboard/Empty"));
    player.Back();

    games.ReportAchievement(player.Settings.AchievementIds[4], 100);
    // Times are reported in hundredths of a second and slowest first, so 8760 reads 87.60 and must
    // be listed after 1002, which reads 10.02. The third row stays blank.
    for (const int time : {8760, 1002}) games.ReportScore(leaderboard, time);
    player.Press("TimeModeMenu/Stage/Rank");
    player.Wait(0.1f);
    EXPECT_FALSE(IsUp(player, "Leaderboard/Empty"));
    EXPECT_EQ(TextOf(player, "Leaderboard/Room"), "House : Kitchen");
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
