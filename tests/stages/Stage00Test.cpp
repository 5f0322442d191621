/*
 * Plays the bicycle lesson of stage 0 through a simulated Player. PressNext and WaitForLabel move
 * the lesson along, so the number of presses before a check decides which gesture the camera
 * accepts there. The tests compare camera poses, lit labels, sounds and scores, and look at what
 * is left once the stage is closed. A new Player is built for each run, so no lesson progress
 * carries over from one test to the next.
 */
#include <gmock/gmock.h>

#include "core/HiddenFindMode.h"
#include "walkthroughs/Lesson.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using testing::Contains;

constexpr const char* Rays = "GamePanel/Hidden/Item/0/Effect";
constexpr const char* TurnArea = "TutorialPanel/TurnArea";
constexpr const char* RoomArea = "TutorialPanel/RoomArea";

// The three strokes show up in different parts of the pose: the turn in Rotation, the pinch in Z
// and the pan in Pivot. Comparing Rig() afterwards therefore tells which of them got through.
void TryEveryGesture(Player& player) {
    player.Turn(40);
    player.Pinch(300);
    player.Pan({200, 0});
}

TEST(Stage00BicycleLesson, FreesOneGestureAtATime) {
    Player player;
    player.EnterStage(0);
    const CameraPose start = player.Rig();
    PressNext(player, 3);
    TryEveryGesture(player);
    EXPECT_EQ(player.Rig(), start);

    PressNext(player);
    TryEveryGesture(player);
    EXPECT_NEAR(player.Rig().Rotation.EulerAngles().y, 40, 1);
    // Z and Pivot are compared exactly, since a locked pinch or pan must not move the camera even
    // slightly.
    EXPECT_EQ(player.Rig().Z, start.Z);
    EXPECT_EQ(player.Rig().Pivot, start.Pivot);
    player.Wait(2);
    EXPECT_EQ(LitLabel(player), 4) << "forty degrees are not enough";
    EXPECT_TRUE(player.Ui("TutorialPanel/Tutorial_Hand").IsShown());
    EXPECT_TRUE(player.Ui(TurnArea).IsShown());
    EXPECT_FALSE(player.Ui(RoomArea).IsShown());
    EXPECT_FALSE(player.CanPress("TutorialPanel/Next"));

    // With the 40 degrees from before this makes 85, which the lesson accepts.
    player.Turn(45);
    EXPECT_THAT(player.Sounds, Contains("tutorial-next"));
    EXPECT_FALSE(player.Ui("TutorialPanel/Tutorial_Hand").IsShown());
    PressNext(player);
    TryEveryGesture(player);
    EXPECT_FALSE(player.Ui(TurnArea).IsShown());
    EXPECT_TRUE(player.Ui(RoomArea).IsShown());
    EXPECT_GT(player.Rig().Z, start.Z);
    EXPECT_EQ(player.Rig().Pivot, start.Pivot);
}

TEST(Stage00BicycleLesson, AcceptsAGestureThatIsTriedForLongWithoutGettingFar) {
    Player player;
    player.EnterStage(0);
    PressNext(player, 4);
    // Each number is the label that must light once its stroke has been tried for long enough. The
    // sign flips on every stroke, so seven turns of +10 and seven of -10 cover 140 degrees but end
    // where they began.
    const std::pair<int, std::function<void(float)>> gestures[] = {{5, [&](float way) { player.Turn(10 * way); }},
                                                                   {7, [&](float way) { player.Pinch(80 * way); }},
                                                                   {9, [&](float way) { player.Pan({80 * way, 0}); }}};
    for (const auto& [praise, stroke] : gestures) {
        for (int i = 0; i < 14; ++i) stroke(i % 2 == 0 ? 1.0f : -1.0f);
        WaitForLabel(player, praise);
        PressNext(player);
    }
}

TEST(Stage00BicycleLesson, TakesATapOnTheAppleDuringTheShotAndCountsItOnce) {
    // After 1.2 seconds the shot is still running, after 2 it is over. The state is asserted so
    // that a change in timing cannot turn both passes into the same case.
    for (const bool duringShot : {true, false}) {
        Player player;
        player.EnterStage(0);
        Walkthrough::Of(0).Begin(player);
        player.Wait(duringShot ? 1.2f : 2);
        ASSERT_EQ(player.State(), duringShot ? CurrentState::CameraMove : CurrentState::Play);
        EXPECT_TRUE(player.Part("Hand").IsShown());
        EXPECT_TRUE(player.Ui(Rays).IsShown());
        player.TapAt(PointOf(player, 0));
        player.Wait(0.5f);
        EXPECT_EQ(player.Score(), "10000");
        EXPECT_EQ(HiddenFindMode::Of(player.GetScene())._CheckFind, 1);
        EXPECT_FALSE(player.Part("Hand").IsShown());
        EXPECT_FALSE(player.Ui(Rays).IsShown());
    }
}

TEST(Stage00BicycleLesson, LeavesNothingBehindForOtherStages) {
    Player player;
    player.EnterStage(0);
    Walkthrough::Of(0).Begin(player);
    player.Leave();
    EXPECT_FALSE(player.Ui(Rays).IsActive());

    player.EnterStage(0);
    PressNext(player, 4);
    WaitForLabel(player, 4);
    player.Leave();
    EXPECT_FALSE(player.Ui(TurnArea).IsActive());

    player.EnterStage(0);
    // Without this check the last expectation would prove nothing, as the flag might have been on
    // all along.
    ASSERT_FALSE(Record().CanHintOn);
    player.Relaunch();
    player.EnterStage(3);
    EXPECT_TRUE(Record().CanHintOn);
}

}  // namespace
}  // namespace Pellmire
