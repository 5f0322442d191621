// The rules of the time-attack menu and run, in bare rooms whose objects are reported as tapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/content/Resources.h"
#include "engine/render/Effect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/Player.h"
#include "support/ScriptedServices.h"
#include "timeattack/TimeFindMode.h"
#include "timeattack/TimeObject.h"

namespace Pellmire {
namespace {

// Makes the objects under a prefix on the spot instead of loading them. The name is read as a
// number, a missing placement becomes the default pose, and furnish adds the few parts that a test
// needs. As furnish is a plain function pointer, the lambdas passed to it cannot capture anything.
void ServeBare(Resources& resources, const std::string& prefix, void (*furnish)(Object& made, int number)) {
    resources.AddSource(prefix, [furnish](const std::string& name, Object& made, const auto& placement) {
        made.SetLocalPose(placement.value_or(Pose{}));
        furnish(made, std::stoi(name));
    });
}

// Starts each test in the time-attack menu with bare rooms. The sources are registered before the
// menu is opened, so that the first room it asks for already comes from them.
class TimeAttackRules : public testing::Test {
protected:
    static PlayerOptions Options() {
        PlayerOptions options;
        options.Save = ReturningRecord();
        // The expected wordings, such as "Best Record", belong to language 0.
        options.Save->Language = 0;
        options.Scripted = true;
        return options;
    }

    TimeAttackRules() {
        Resources& resources = player.GetScene().GetResources();
        ServeBare(resources, "Time", [](Object& room, int number) {
            Object& spots = room.AddChild("FindObject");
            // The room gets as many spots as TimeRoomSpotCount gives for its number, which is also
            // the count of objects that ExpectFreshRun looks for.
            for (int spot = 0; spot < TimeRoomSpotCount(number); ++spot) {
                spots.AddChild(std::to_string(spot)).AddChild("Effect").Add<Effect>();
            }
        });
        ServeBare(resources, "TimeObject", [](Object& object, int) { object.Add<TimeObject>(); });
        ServeBare(resources, "TimeUIObject", [](Object&, int) {});
        player.Press("MenuPanel/Mode/1");
    }

    void Start() {
        player.WaitUntil([&] { return player.CanPress("TimeModeMenu/Start"); }, "the room to arrive");
        player.Press("TimeModeMenu/Start");
    }
    void WaitForTargets() {
        // Both conditions are needed. The state can reach Play while objects are still being
        // placed, and CheckAnimation is false until that is over; DuringPlacement works in this
        // gap.
        player.WaitUntil([&] { return run.CheckAnimation && player.State() == CurrentState::Play; }, "the targets");
    }
    // Reports the touch to the object directly, so it does not matter where the object lies or
    // what covers it. A target outside the list throws.
    void Tap(int target) { run.NowTimeItem.at(target)->Get<TimeObject>().HiddenObjectTouch(); }
    const std::string& Shown(const std::string& path) { return player.Ui(path).Get<Label>().Text(); }
    auto Heard(const std::string& sound) { return std::ranges::count(player.Sounds, sound); }

    int ObjectsShown() {
        int count = 0;
        player.GetScene().Root().ForEachShown([&](Object& object) { count += object.TryGet<TimeObject>() ? 1 : 0; });
        return count;
    }

    // The state that a run must have after any kind of start, be it from the menu, by a restart or
    // by moving to the next room. It waits for the targets itself, so callers only trigger the
    // start.
    void ExpectFreshRun() {
        WaitForTargets();
        EXPECT_EQ(run.NowScore, 0);
        EXPECT_NEAR(run.PlayTime, 150, 0.1);
        EXPECT_EQ(ObjectsShown(), TimeRoomSpotCount(Record().TimeNowStage));
        // The set drops duplicates, so a size of 10 means ten different targets.
        EXPECT_EQ(std::set(run.NowTimeItem.begin(), run.NowTimeItem.end()).size(), 10);
        // Only the current target is uncovered in the list; the next one stays hidden.
        EXPECT_FALSE(player.Ui("GamePanel/Time/Item/0/Hidden").IsActive());
        EXPECT_TRUE(player.Ui("GamePanel/Time/Item/1/Hidden").IsActive());
    }

    Player player{Options()};
    // Refers into the scene of the player and must therefore be declared after it.
    TimeFindMode& run = player.Ui("GamePanel/Time").Get<TimeFindMode>();
};

TEST_F(TimeAttackRules, TenTargetsInOrderOpenTheNextRoom) {
    player.Press("TimeModeMenu/Stage/Right");
    player.Wait(1);
    EXPECT_TRUE(player.Ui("TimeModeMenu/Lock").IsShown());
    EXPECT_FALSE(player.CanPress("TimeModeMenu/Start"));
    player.Press("TimeModeMenu/Stage/Left");
    Start();
    ExpectFreshRun();
    EXPECT_EQ(Heard("count-beep"), 3);
    EXPECT_EQ(Heard("count-start"), 1);

    for (int target = 0; target < 9; ++target) {
        // The next one does not count before this one is found, nor in the second after; nor does this one twice.
        for (const int tapped : {target + 1, target, target, target + 1}) Tap(tapped);
        // Outlasts the second in which a find is still pending.
        player.Wait(1.1f);
        ASSERT_EQ(run.NowScore, target + 1);
        // Each find takes one object out of the room: 30 are left after target 0 and 22 after
        // target 8.
        ASSERT_EQ(ObjectsShown(), 30 - target);
    }
    // Found in the clock's last frame.
    run.PlayTime = 0.001f;
    Tap(9);
    // With a thousandth of a second left the clock would run out in the next step, yet the find
    // must win over the time-out.
    player.WaitFor(CurrentState::Clear);
    EXPECT_FALSE(player.Ui("GameoverPanel").IsShown());
    const std::string best = player.Stored().TimeStageScore[0];
    // Nine rounds of 1.1 seconds make 9.9. Shortening PlayTime does not change this, because the
    // time played is counted separately in TimeScore.
    EXPECT_NEAR(std::stof(best), 9.9, 0.2);
    EXPECT_EQ(Shown("TimeClearPanel/Rank/BestScore"), "Best Record : " + best + "Sec");
    EXPECT_TRUE(player.Stored().TimeStageOpen[1]);
    player.Press("TimeClearPanel/Rank");
    EXPECT_EQ(player.Scripted().Games.ScreensShown, std::vector{player.Settings.LeaderboardIds[0]});

    player.Press("TimeClearPanel/Next");
    ExpectFreshRun();
    EXPECT_EQ(Record().TimeNowStage, 1);

    player.Leave();
    // The menu returns on room 1, which has no best time yet, so its label is empty. One step to
    // the left is room 0.
    EXPECT_EQ(Shown("TimeModeMenu/Stage/Score"), "");
    player.Press("TimeModeMenu/Stage/Left");
    player.Press("MenuPanel/Language");
    player.Press("LanguagePanel/Button/5");
    // The language changed while the score was on display, so the label has to be put together
    // again around the same number.
    EXPECT_EQ(Shown("TimeModeMenu/Stage/Score"), "Mejor récord : " + best + "s");
}

TEST_F(TimeAttackRules, NothingPausesAfterTheTenthTargetAndTheBackKeyLeavesTheClearPanel) {
    Start();
    WaitForTargets();
    // Skips the first nine targets, which makes target 9 the one being looked for.
    run.NowScore = 9;
    Tap(9);
    // Tries the back key and the loss of focus at 0, 1 and 2 seconds after the last find, while
    // the run is still on its way to Clear.
    for (int second = 0; second < 3; ++second) {
        player.Back();
        player.LoseFocus();
        ASSERT_EQ(player.State(), CurrentState::Play);
        player.Wait(1);
    }
    player.WaitFor(CurrentState::Clear);

    player.Back();
    EXPECT_FALSE(player.Ui("TimeClearPanel").IsShown());
    // Compared before the second start, so the list holds the events of a single run.
    EXPECT_EQ(player.Scripted().Events.Logged, (std::vector<std::string>{"TimeStage0Enter", "TimeStage0success"}));
    Start();
    ExpectFreshRun();
}

TEST_F(TimeAttackRules, AContinueCostsATimerItemAndKeepsTheTimePlayed) {
    // Enough for one continue; the second attempt below must lead to the shop instead.
    Record().HaveTime = 1;
    Start();
    WaitForTargets();
    // The count-down uses the same beep as the end of the clock, so its three are cleared before
    // counting.
    player.Sounds.clear();
    player.Wait(120);
    const Color tint = player.Ui("GamePanel/Time/Time").Get<Sprite>().Tint;
    // About 30 of the 150 seconds remain, and the clock is already orange.
    EXPECT_LT(glm::distance(tint, Color(1, 0.5f, 0, 1)), 0.01f);
    player.WaitFor(CurrentState::GameOver, 31);
    EXPECT_EQ(Heard("count-beep"), 11);

    player.Press("GameoverPanel/Continue");
    EXPECT_EQ(player.Stored().HaveTime, 0);
    EXPECT_EQ(Shown("MenuPanel/Time/Label"), "0");
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(run.PlayTime, 61);
    player.WaitFor(CurrentState::GameOver, 62);
    // The time played goes on across the continue: 150 seconds plus the 61 that it gave make 211.
    EXPECT_NEAR(run.TimeScore, 211, 0.2);
    // Eleven more beeps, as the added time runs out just like the first.
    EXPECT_EQ(Heard("count-beep"), 22);

    player.Press("GameoverPanel/Continue");
    EXPECT_TRUE(player.Ui("ShopPanel").IsShown());
    player.Press("ShopPanel/Close");
    player.Press("GameoverPanel/Restart");
    ExpectFreshRun();
}

TEST_F(TimeAttackRules, OnlyAFasterRunReplacesTheBestTimeAndTheLastRoomLeadsNowhere) {
    constexpr int LastRoom = TimeRoomCount - 1;
    Record().TimeStageOpen[LastRoom] = true;
    // Locked rooms can be leafed through, so opening the last one is enough to reach it.
    for (int room = 0; room < LastRoom; ++room) player.Press("TimeModeMenu/Stage/Right");
    EXPECT_FALSE(player.Ui("TimeModeMenu/Stage/Right").IsShown());
    Start();

    // The first time is stored, the slower one is not, and the faster one replaces it. Compared as
    // text the result would be reversed, since "100.25" sorts before "40.5" and "9.75" after it.
    for (const auto& [seconds, best] : {std::pair{40.5f, "40.5"}, {100.25f, "40.5"}, {9.75f, "9.75"}}) {
        WaitForTargets();
        run.NowScore = 9;
        run.TimeScore = seconds;
        Tap(9);
        player.WaitFor(CurrentState::Clear);
        // Equal to the value set just before the tap, so the last find must stop the time. The
        // three values are exact in binary, which allows a comparison without tolerance.
        EXPECT_EQ(std::stof(Shown("TimeClearPanel/Information/Score")), seconds);
        EXPECT_EQ(player.Stored().TimeStageScore[LastRoom], best);
        EXPECT_FALSE(player.CanPress("TimeClearPanel/Next"));
        player.Press("TimeClearPanel/Restart");
    }
}

TEST_F(TimeAttackRules, ARestartAfterATimeOverCountsDownWithTheClockAt150) {
    Start();
    WaitForTargets();
    run.PlayTime = 0.01f;
    player.WaitFor(CurrentState::GameOver);
    player.Press("GameoverPanel/Restart");

    const Label& clock = player.Ui("GamePanel/Time/Time/Label").Get<Label>();
    const Object& countDown = player.Ui("GamePanel/Time/CountStart");
    player.WaitUntil([&] { return countDown.IsShown(); }, "the count-down");
    // Goes step by step, because even a single frame with the old time or its tint would be wrong.
    // The limit of 600 steps is ten seconds.
    for (int steps = 0; player.State() != CurrentState::Play; ++steps) {
        ASSERT_LT(steps, 600);
        ASSERT_EQ(clock.Text(), "150");
        ASSERT_TRUE(clock.Tint == Color(1));
        player.Step();
    }
    ExpectFreshRun();
}

TEST_F(TimeAttackRules, ARestartCancelsAPendingFind) {
    Start();
    WaitForTargets();
    Tap(0);
    // Pauses while the find is still pending. If it outlived the restart, it would count towards
    // the new run.
    player.Back();
    player.Press("TimePausePanel/ReStart");
    ExpectFreshRun();
}

/// In a village room's first run, the count-down is over before the last object is placed.
class DuringPlacement : public TimeAttackRules {
protected:
    void SetUp() override {
        Record().TimeStageOpen[8] = true;
        for (int room = 0; room < 8; ++room) player.Press("TimeModeMenu/Stage/Right");
        Start();
        player.WaitFor(CurrentState::Play);
        // The first object is already there although others are still to come, so a find and the
        // placement are both under way when the pause begins.
        run.SummonItem.at(0)->Get<TimeObject>().HiddenObjectTouch();
        player.Back();
        // Makes sure that the pause really fell into the placement; otherwise the tests built on
        // this would prove nothing.
        ASSERT_FALSE(run.CheckAnimation);
    }
};

TEST_F(DuringPlacement, ARestartCancelsIt) {
    player.Press("TimePausePanel/ReStart");
    ASSERT_FALSE(run.CheckAnimation);
    player.Wait(0.4f);
    // The objects of the old run are gone and those of the new one are not there yet.
    EXPECT_EQ(ObjectsShown(), 0);
    ExpectFreshRun();
}

TEST_F(DuringPlacement, LeavingLeavesNothingBehind) {
    player.Press("TimePausePanel/MainMenu");
    // Long enough for a placement that had wrongly gone on to show its objects.
    player.Wait(6);
    EXPECT_EQ(player.State(), CurrentState::Menu);
    EXPECT_EQ(ObjectsShown(), 0);
    Start();
    ExpectFreshRun();
}

TEST_F(TimeAttackRules, TheRoomCannotBeChangedOnceARunHasBegun) {
    Start();
    // Aims at the place of the button on the screen, whether or not the button can still be
    // pressed.
    player.TapAt(player.Ui("TimeModeMenu/Stage/Right").Get<Button>().ScreenRect().Centre());
    ExpectFreshRun();
    EXPECT_EQ(Record().TimeNowStage, 0);
}

}  // namespace
}  // namespace Pellmire
