// The panels round a stage: pause, skip, the result, and the ways back to the menu.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "interface/PanelManager.h"
#include "support/Player.h"
#include "support/ScriptedServices.h"

namespace Pellmire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* AnchorButton = "HiddenModeMenu/Stage/1/3";

/// The anchor stage with only object 0 left, which lies in the open.
PlayerOptions OneObjectLeft() {
    PlayerOptions options{.Scripted = true};
    // Relies on the default options already holding a save; only the score of stage 3 is replaced.
    options.Save->StageScore[3] = "01111";
    return options;
}

// A depth below zero puts the items behind the panels, one above zero in front of them. The tests
// use the sign alone.
int ItemDepth(Player& player) {
    return player.Ui("ItemCamera").Get<Camera>().Depth;
}

PanelManager& PanelsOf(Player& player) {
    return player.GetScene().Find("UI Root").Get<PanelManager>();
}

TEST(StagePanels, FromTheLaunchToAClearedStageAndBack) {
    Player player({.Scripted = true});
    player.EnterStage(3);
    for (int slot = 0; slot < 4; ++slot) player.Find(slot);
    player.Tap("Box/Top");
    // The six buttons in the order that opens the box. Object 4 can be found only after that, so
    // the stage cannot be cleared without the puzzle.
    for (const int button : {0, 3, 2, 5, 1, 4}) {
        player.WaitForRest();
        player.Tap("Box/Top/" + std::to_string(button));
        player.Wait(0.5f);
    }
    player.Wait(3);
    player.Find(4);
    // Four or five finds are in the running game, but the save still has none: they are written
    // when the stage is cleared or left.
    EXPECT_EQ(player.Stored().StageScore[3], "00000");

    player.WaitFor(CurrentState::Clear);
    EXPECT_EQ(player.Stored().StageScore[3], "11111");
    EXPECT_LT(ItemDepth(player), 0);
    // The events are held back during the stage and sent on the way to the menu, first the entry
    // and then the success.
    EXPECT_THAT(player.Scripted().Events.Logged, IsEmpty());

    player.Press("PerpectPanel/MainMenu");
    player.GoToTheme(1);
    EXPECT_THAT(player.Scripted().Events.Logged, ElementsAre("Stage3Enter", "Stage3success"));
    EXPECT_EQ(player.Ui("HiddenModeMenu/Theme/1/ClearScore").Get<Label>().Text(), "5/25");
    EXPECT_FALSE(player.Ui("GamePanel").IsShown());
    EXPECT_TRUE(player.CanPress("MenuPanel/Mode/1"));
}

TEST(StagePanels, ARestartKeepsTheEventsAndLeavingSendsThemAndSaves) {
    Player player({.Scripted = true});
    player.EnterStage(3);
    player.Find(0);
    player.Restart();
    player.Find(1);
    EXPECT_THAT(player.Scripted().Events.Logged, IsEmpty());

    player.Leave();
    EXPECT_THAT(player.Scripted().Events.Logged, ElementsAre("Stage3Enter"));
    // Object 0 was found before the restart and is dropped by it; only object 1 reaches the save.
    // The restart does not add a second entry event either.
    EXPECT_EQ(player.Stored().StageScore[3], "01000");
}

TEST(StagePanels, AnInterstitialComesOnlyAHundredSecondsAfterTheLastOneOrTheLastReward) {
    Player player({.Scripted = true});
    const auto shownAfterAVisit = [&] {
        player.EnterStage(3);
        player.Leave();
        // Counts all interstitials since the launch, not those of one visit, so an unchanged
        // number means that none was added. Rewarded advertisements are in the same list and are
        // left out.
        return std::ranges::count(player.Scripted().Ads.Shown, AdKind::Interstitial);
    };
    EXPECT_EQ(shownAfterAVisit(), 0);
    // The launch starts the count as well: the first visit came too early, and this wait makes the
    // second one due.
    player.Wait(100);
    EXPECT_EQ(shownAfterAVisit(), 1);
    EXPECT_EQ(shownAfterAVisit(), 1);

    player.Wait(100);
    player.Press("MenuPanel/Shop");
    // A reward taken in the shop starts the hundred seconds again, so the visit after it adds
    // nothing in spite of the wait.
    player.Press("ShopPanel/1/Ads/0");
    player.Press("ShopPanel/Get0");
    player.Press("ShopPanel/Close");
    EXPECT_EQ(shownAfterAVisit(), 1);
}

TEST(StagePanels, TheBackKeyAndAFocusLossPauseOnlyPlainPlay) {
    Player player;
    player.LoseFocus();
    EXPECT_EQ(player.State(), CurrentState::Menu);

    player.EnterStage(3);
    player.LoseFocus();
    EXPECT_TRUE(player.Ui("PausePanel").IsShown());
    // A second loss of focus must neither stack another pause nor end the first. One press of the
    // back key is then enough to return to play.
    player.LoseFocus();
    player.Back();
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_GT(ItemDepth(player), 0);

    player.Press("GamePanel/Hidden/Item/0");
    ASSERT_TRUE(player.Ui("GamePanel/Hidden/HintPanel").IsShown());
    // The back key closes the topmost thing first. With the hint panel open it only closes that,
    // the next press pauses, and the one after that resumes.
    player.Back();
    EXPECT_FALSE(player.Ui("GamePanel/Hidden/HintPanel").IsShown());
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Back();
    EXPECT_EQ(player.State(), CurrentState::Pause);
    player.Back();

    player.Tap("Box/Top");
    player.WaitForRest();
    // Inside a puzzle both the key and the loss of focus leave the state as it is.
    player.Back();
    player.LoseFocus();
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

TEST(StagePanels, NothingPausesBetweenTheLastFindAndItsPanel) {
    Player player(OneObjectLeft());
    player.EnterStage(3);
    // The last find starts a delay before the result appears. The state is still Play during it,
    // so every way to another panel has to be barred separately.
    player.Tap(player.Item(0));
    player.Back();
    ASSERT_EQ(player.State(), CurrentState::Play);
    player.Press("GamePanel/Next");
    ASSERT_EQ(player.State(), CurrentState::Play);
    player.Wait(1);
    player.LoseFocus();
    player.Press("GamePanel/Next");
    ASSERT_EQ(player.State(), CurrentState::Play);

    player.WaitFor(CurrentState::Clear);
    EXPECT_FALSE(player.Ui("PausePanel").IsShown());
    // The presses on Next must not have been kept for later either.
    EXPECT_FALSE(player.Ui("ClearPanel").IsShown());

    player.Back();
    // Entering again shows that the bar on pausing ends with the stage and does not carry over to
    // the next visit.
    player.EnterStage(3);
    player.Back();
    EXPECT_EQ(player.State(), CurrentState::Pause);
}

TEST(StagePanels, TheItemsStayBehindTheUnfinishedPanelWhenTheItemPanelOverItCloses) {
    Player player(OneObjectLeft());
    player.EnterStage(3);
    player.Press("GamePanel/Next");
    // Opens the item panel on top of the unfinished one. Two panels now keep the items behind, and
    // closing one of them must not bring the items forward while the other is open.
    player.Press("ClearPanel/Info/Pass");
    player.Press("ShopPanel/Close");
    EXPECT_LT(ItemDepth(player), 0);
    player.Press("ClearPanel/Continue");
    EXPECT_GT(ItemDepth(player), 0);
    EXPECT_EQ(player.State(), CurrentState::Play);
}

TEST(StagePanels, TheItemsStayBehindTheItemPanelWhenThePanelUnderItCloses) {
    Player player(OneObjectLeft());
    player.EnterStage(3);
    player.Press("GamePanel/Next");
    player.Press("ClearPanel/Info/Pass");
    // Closes the lower panel first, the reverse of the order in the test above, so a rule that
    // looks only at the panel just closed would fail one of the two.
    player.Back();
    EXPECT_LT(ItemDepth(player), 0);
    player.Press("ShopPanel/Close");
    EXPECT_GT(ItemDepth(player), 0);
}

TEST(StagePanels, TheScreenThatFadesOutTakesNoPress) {
    Player player;
    player.GoToTheme(1);
    player.Press(AnchorButton);
    // Makes sure that the fade is still running; once the panel is gone, the check after it would
    // prove nothing.
    ASSERT_GT(player.Ui("MenuPanel").Get<Panel>().Alpha, 0);
    EXPECT_FALSE(player.CanPress("MenuPanel/Option"));

    player.Wait(2);
    player.Pause();
    player.Press("PausePanel/MainMenu");
    ASSERT_GT(player.Ui("GamePanel").Get<Panel>().Alpha, 0);
    EXPECT_FALSE(player.CanPress("GamePanel/Hidden/Item/0"));
}

TEST(StagePanels, ALateRewardStartsNoStageUnderADialogOrInTheOtherMode) {
    for (const char* button : {"MenuPanel/Option", "MenuPanel/Mode/1"}) {
        SCOPED_TRACE(button);
        Player player({.Save = ReturningRecord(), .Scripted = true});
        // The reward comes 60 steps after the advertisement is asked for, which leaves time to
        // open a dialog or change the mode in between.
        player.Scripted().Ads.DelaySteps = 60;
        player.GoToTheme(1);
        player.Press("HiddenModeMenu/Stage/1/4");
        player.Press(button);
        player.Wait(2);
        // The stage is opened all the same. Only its start is withheld.
        EXPECT_TRUE(player.Stored().StageOpen[4]);
        EXPECT_EQ(player.State(), CurrentState::Menu);
    }
}

TEST(StagePanels, TheSkipButtonDoesNothingOnTheWayBackToTheMenu) {
    Player player(OneObjectLeft());
    player.EnterStage(3);
    player.Pause();
    player.Press("PausePanel/MainMenu");
    // Called directly, because the button belongs to a screen that is fading out and can no longer
    // be pressed.
    PanelsOf(player).GameSkipOn();
    EXPECT_EQ(player.State(), CurrentState::ChangeToMenu);
}

TEST(StagePanels, LeavingOrRestartingDuringTheFadeInLeavesNothingBehind) {
    for (const std::string button : {"MainMenu", "ReStart"}) {
        SCOPED_TRACE(button);
        Player player(OneObjectLeft());
        player.GoToTheme(1);
        player.Press(AnchorButton);
        player.WaitFor(CurrentState::Play);
        player.Back();
        player.Press("PausePanel/" + button);
        // Confirms that the stage was left or restarted before its fade-in had ended, which is the
        // case under test.
        ASSERT_LT(player.Ui("GamePanel").Get<Panel>().Alpha, 1);

        // Long enough for whatever the broken-off start had still to do to show itself.
        player.Wait(2);
        EXPECT_FALSE(player.Ui("GamePanel/Next").IsActive());
        EXPECT_FALSE(player.Ui("GamePanel/Infomation/0").IsActive());
        // After a restart the stage is already there. After the menu it has to be entered again,
        // and in both cases a find must work.
        if (button == "MainMenu") player.EnterStage(3);
        player.Find(0);
    }
}

TEST(StagePanels, TheHintReminderCountsOnlyPlayAndEndsWithAFindOrTheStage) {
    Player player;
    const Object& reminder = player.Ui("GamePanel/Infomation/1");
    player.EnterStage(3);
    player.Wait(20);
    player.Back();
    // These 20 seconds are spent in the pause and do not count. Play stands at 20 seconds after
    // it, and the 10 that follow bring it to 30, when the reminder appears.
    player.Wait(20);
    player.Back();
    EXPECT_FALSE(reminder.IsShown());
    player.Wait(10);
    EXPECT_TRUE(reminder.IsShown());
    player.Find(0);
    EXPECT_FALSE(reminder.IsShown());

    // The find set the count back to zero, so the reminder needs its full time again.
    player.Wait(31);
    EXPECT_TRUE(reminder.IsShown());
    player.Leave();
    player.EnterStage(3);
    EXPECT_FALSE(reminder.IsShown());
}

TEST(StagePanels, AStageWithoutHintsShowsNoHintReminder) {
    Player player;
    player.EnterStage(43);
    // One second more than the reminder needs in a stage that has hints.
    player.Wait(31);
    EXPECT_FALSE(player.Ui("GamePanel/Infomation/1").IsShown());
}

TEST(StagePanels, TheHandOverBetweenLessonsStartsTheNextStageWhateverIsPressed) {
    Player player;
    player.EnterStage(3);
    // Runs the hand-over as a routine of the panel manager and gives it the button of the stage to
    // start next.
    PanelsOf(player).StartRoutine(PanelsOf(player).TutorialNextStage(player.Ui(AnchorButton)));
    player.WaitFor(CurrentState::Menu);
    // Pressed while the menu is only passing by. The key must not leave an exit panel behind,
    // which is checked once the next stage is running.
    player.Back();
    EXPECT_FALSE(player.CanPress("MenuPanel/Option"));

    player.WaitFor(CurrentState::Play, 2);
    player.Wait(1);
    EXPECT_FALSE(player.Ui("ExitPanel").IsShown());
    EXPECT_FALSE(player.Ui("ItemCamera/ChangeSprite").IsShown());
    // A find proves that the stage takes taps again after the hand-over had blocked input.
    player.Find(0);
}

TEST(BestTime, IsKeptToHundredthsAndReportedAsItIsStored) {
    struct Case {
        const char* Stored;
        float Score;
        const char* Shown;
        const char* Best;
        std::int64_t Reported;
    };
    // The screen shows the time just played, the record keeps the better one, and the report is
    // that best time in hundredths: 50 against a stored 45.68 reports 4568. 0.125 and 0.375 are
    // exact ties and round to the even hundredth, 0.12 and 0.38. A stored text that is not a
    // number counts as no time.
    const Case cases[] = {
        {"", 45.678f, "45.68", "45.68", 4568}, {"45.68", 50, "50", "45.68", 4568}, {"70", 61.5f, "61.5", "61.5", 6150},
        {"", 0.125f, "0.12", "0.12", 12},      {"", 0.375f, "0.38", "0.38", 38},   {"soon", 150, "150", "150", 15000},
    };
    Player player({.Scripted = true});
    const auto& scores = player.Scripted().Games.Scores;
    for (const Case& test : cases) {
        Record().TimeStageScore[0] = test.Stored;
        PanelsOf(player).CheckTimeScore(test.Score);
        EXPECT_EQ(player.Ui("TimeClearPanel/Information/Score").Get<Label>().Text(), test.Shown);
        EXPECT_EQ(Record().TimeStageScore[0], test.Best);
        EXPECT_EQ(scores.back().second, test.Reported);
    }

    // Many of these lie just below their hundredths as floats: once as a new best, and once read back from the record.
    for (int hundredths = 1000; hundredths < 1100; ++hundredths) {
        Record().TimeStageScore[0].clear();
        // The float nearest to 10.03 is slightly below it, so cutting off its hundredths could
        // give 1002 where 1003 is right. The 99 that follows is worse than the best, which makes
        // the report come from the stored text instead of the score.
        for (const float score : {static_cast<float>(hundredths) / 100, 99.0f}) {
            PanelsOf(player).CheckTimeScore(score);
            EXPECT_EQ(scores.back().second, hundredths);
        }
    }
}

}  // namespace
}  // namespace Pellmire
