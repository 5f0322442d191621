/*
 * Starts the whole game from prepared records and checks what the stage menu makes of them: which
 * themes are open, what scores and marks the buttons show, which page is in view and how a locked
 * stage is opened. The finds are written into the record before the launch or made by playing a
 * stage, and the results are read from the menu's objects, from the running record and from the
 * save on the device. Comparing the last two shows not only that something was opened but that it
 * was stored.
 */
#include <gmock/gmock.h>

#include "core/StageManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/Player.h"
#include "support/ScriptedServices.h"
#include "support/TestSaves.h"

namespace Pellmire {
namespace {

/// A returning player who has found the first so many objects of each listed theme.
PlayerOptions WithFinds(std::initializer_list<std::pair<int, int>> finds) {
    // The finds fill a theme's stages in order. With five objects to a stage, the 21st (find = 20)
    // goes to the first stage + 4, at place 0.
    SaveData record = ReturningRecord();
    for (const auto& [theme, count] : finds) {
        for (int find = 0; find < count; ++find) {
            // Only overwrites a character, so each stage's score in the returning record must
            // already have its full length.
            record.StageScore[FirstStageOfTheme(theme) + find / ItemCount][find % ItemCount] = '1';
        }
    }
    return {.Save = record};
}

// Goes through the manager's singleton, so a Player must have been created before.
Object& ButtonOf(int stage) {
    return *StageManager::instance->Stage[stage];
}

/// One character a theme: '1' where its first stage's button is enabled.
std::string PlayableThemes() {
    std::string themes;
    // The place in the string is the theme's number: "1110010011" means that 0, 1, 2, 5, 8 and 9
    // are open.
    for (int theme = 0; theme < ThemeCount; ++theme) {
        themes += ButtonOf(FirstStageOfTheme(theme)).Get<Button>().Enabled ? '1' : '0';
    }
    return themes;
}

TEST(StageMenu, ThemesOpenWithEnoughFindsInTheOneBefore) {
    struct Case {
        PlayerOptions Options;
        const char* Playable;
        int Announced;
    };
    // Themes 0, 1, 8 and 9 are open without any finds. Twenty finds in theme 1 are one too few for
    // theme 2, and 21 are enough. Finds in theme 4 open theme 5 although 3 and 4 themselves are
    // closed, and the furthest theme opened is the one announced. In theme 7 it takes 26 finds,
    // not 25, before theme 9 is announced.
    for (Case& test : std::vector<Case>{{WithFinds({}), "1100000011", 1},
                                        {WithFinds({{1, 20}, {7, 25}}), "1100000011", 1},
                                        {WithFinds({{1, 21}}), "1110000011", 2},
                                        {WithFinds({{1, 25}, {4, 21}}), "1110010011", 5},
                                        {WithFinds({{7, 26}}), "1100000011", 9}}) {
        SCOPED_TRACE(test.Playable + std::to_string(test.Announced));
        Player player(test.Options);
        EXPECT_EQ(PlayableThemes(), test.Playable);
        EXPECT_EQ(player.Ui("HiddenModeMenu/Stage/2/Lock").IsActive(), test.Playable[2] == '0');
        EXPECT_EQ(StageManager::instance->NowNewTheme, test.Announced);
        // Reads the save on the device, so the opening must have been written already at the
        // launch.
        EXPECT_TRUE(player.Stored().ChapterOpen[test.Announced]);
    }
}

TEST(StageMenu, ShowsTheCloudCopyThatCameDuringTheIntro) {
    // The copy differs from the local record in one open theme and one find. Both must show, so
    // the menu has to be drawn or refreshed after the copy has come in.
    SaveData copy = ReturningRecord();
    copy.ChapterOpen[2] = true;
    copy.StageScore[4] = "01000";
    Player player({.Save = ReturningRecord(), .Scripted = true, .Prepare = [&](Player& self) {
                       self.Scripted().Games.SavedGame = SaveText(copy);
                   }});
    EXPECT_EQ(PlayableThemes(), "1110000011");
    EXPECT_EQ(player.Ui("HiddenModeMenu/Theme/1/ClearScore").Get<Label>().Text(), "1/25");
    // The second character of "01000" is object 1, which is why the mark is Get1.
    EXPECT_TRUE(ButtonOf(4).Child("Get1").IsActive());
}

TEST(StageMenu, TheTwentyFirstFindOpensTheNextThemeOnTheWayBack) {
    PlayerOptions options = WithFinds({{1, 21}});
    // Takes one of the 21 finds away again, so the launch sees 20 and the next theme is still
    // closed. Object 0 of stage 3 is the one found below.
    options.Save->StageScore[3][0] = '0';
    Player player(options);
    EXPECT_FALSE(ButtonOf(8).Get<Button>().Enabled);
    player.EnterStage(3);
    player.Find(0);
    player.Leave();
    EXPECT_TRUE(player.Stored().ChapterOpen[2]);
    EXPECT_TRUE(player.Ui("HiddenModeMenu/Theme/Right/*").IsShown());
    // Stage 8 is the first of theme 2, the button that was disabled above.
    player.EnterStage(8);
}

TEST(StageMenu, EveryStageOfTheOpenThemesCanBePressed) {
    // A player without options is enough here: its record has every theme open.
    const Player player;
    for (int stage = 0; stage < StageCount; ++stage) EXPECT_TRUE(ButtonOf(stage).Get<Button>().Enabled) << stage;
}

TEST(StageMenu, ScoresMarksAndAchievementsFollowTheFinds) {
    // Seven finds in theme 1 are all five of stage 3 and the first two of stage 4, so stage 4
    // shows Get1 but not Get2. Theme 2 is complete and earns its achievement; theme 3 is one find
    // short.
    Player player(WithFinds({{1, 7}, {2, 25}, {3, 24}}));
    const auto pirateScore = [&] { return player.Ui("HiddenModeMenu/Theme/1/ClearScore").Get<Label>().Text(); };
    EXPECT_EQ(pirateScore(), "7/25");
    EXPECT_FALSE(ButtonOf(3).Child("100%").IsActive());
    EXPECT_TRUE(ButtonOf(4).Child("100%").IsActive());
    EXPECT_FALSE(ButtonOf(5).Child("100%").IsActive());
    EXPECT_TRUE(ButtonOf(4).Child("Get1").IsActive());
    EXPECT_FALSE(ButtonOf(4).Child("Get2").IsActive());
    EXPECT_TRUE(Record().UnlockedAchievements[AchievementToyClear]);
    EXPECT_FALSE(Record().UnlockedAchievements[AchievementOfficeClear]);

    player.EnterStage(3);
    player.Restart();
    player.Find(0);
    player.Leave();
    // The restart drops the five finds of stage 3. The two of stage 4 and the new one make three.
    EXPECT_EQ(pirateScore(), "3/25");
}

TEST(StageMenu, ArrowsStopAtTheEndsAndThePageIsRemembered) {
    Player player(WithFinds({}));
    const Object& badge = player.Ui("HiddenModeMenu/Theme/Right/*");
    EXPECT_FALSE(player.Ui("HiddenModeMenu/Theme/Left").IsShown());
    EXPECT_TRUE(badge.IsShown());
    // Without finds theme 1 is the one announced, so a visit to its page takes the badge away.
    player.GoToTheme(1);
    EXPECT_FALSE(badge.IsShown());

    player.GoToTheme(9);
    EXPECT_FALSE(player.Ui("HiddenModeMenu/Theme/Right").IsShown());
    player.Press("HiddenModeMenu/Theme/Event");
    player.Relaunch();
    // The remembered page stands in the middle after the relaunch, and its neighbour one page
    // width of 1000 to the left.
    EXPECT_EQ(player.Ui("HiddenModeMenu/Stage/9").LocalPosition().x, 0);
    EXPECT_EQ(player.Ui("HiddenModeMenu/Stage/8").LocalPosition().x, -1000);
    EXPECT_FALSE(player.Ui("HiddenModeMenu/Theme/Right/*").IsActive());
}

TEST(StageMenu, SnowFallsOnTheChristmasPageAlone) {
    Player player;
    const Object& flake = player.Ui("HiddenModeMenu/Stage/8/Snow/0");
    player.Wait(1);
    EXPECT_FALSE(flake.IsShown());

    player.Press("HiddenModeMenu/Theme/Event");
    player.Wait(2);
    EXPECT_TRUE(flake.IsShown());
    EXPECT_LT(flake.LocalPosition().y, 600);
    // Full opacity here is the counterpart of the last check: after leaving the page the flake is
    // judged by its alpha, which must have gone to zero.
    EXPECT_EQ(flake.Get<Sprite>().Tint.a, 1);

    player.GoToTheme(7);
    player.Wait(1);
    EXPECT_EQ(flake.Get<Sprite>().Tint.a, 0);
}

TEST(StageMenu, APromotionIsShownOnlyIfItHasALink) {
    // The links are set before the game builds its menu. Page 1 takes the first link and page 2
    // the second, so only page 2 has something to open.
    Player player(
        {.Prepare = [](Player& owner) { owner.Settings.PromotionLinks = {"", "https://example.org/b", ""}; }});
    EXPECT_FALSE(player.Ui("HiddenModeMenu/Stage/1/AD").IsActive());
    player.GoToTheme(2);
    player.Press("HiddenModeMenu/Stage/2/AD");
    EXPECT_THAT(player.Device.OpenedLinks, testing::ElementsAre("https://example.org/b"));
}

TEST(StageMenu, ALockedStageOpensWithTheRewardAndNotBefore) {
    Player player({.Save = ReturningRecord()});
    player.GoToTheme(1);
    player.Press("HiddenModeMenu/Stage/1/4");
    player.Press("LocalScreens/Rewarded/Close");
    // Gives a stage that was wrongly started time to show itself before the record is checked.
    player.Wait(1);
    EXPECT_FALSE(Record().StageOpen[4]);
    EXPECT_EQ(Record().NowStage, 0);
    EXPECT_TRUE(ButtonOf(4).Child("Lock").IsShown());

    // A reward that finds the menu busy opens the stage without starting it.
    player.Press("HiddenModeMenu/Stage/1/4");
    // The state changes after the press and before the reward, so the reward arrives when the menu
    // can no longer start a stage.
    GameManager::instance->ChangeState(CurrentState::Pause);
    player.WatchAdvertisement();
    // The reward itself must not be lost: the stage is open in the stored save although it was not
    // entered.
    EXPECT_TRUE(player.Stored().StageOpen[4]);
    EXPECT_EQ(Record().NowStage, 0);
    EXPECT_FALSE(ButtonOf(4).Child("Lock").IsShown());
    EXPECT_TRUE(ButtonOf(4).Child("Play").IsShown());
}

}  // namespace
}  // namespace Pellmire
