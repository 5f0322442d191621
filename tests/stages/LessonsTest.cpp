#include <gmock/gmock.h>

#include "core/HiddenFindMode.h"
#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "support/ScriptedServices.h"
#include "support/TestSaves.h"
#include "walkthroughs/Lesson.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using testing::Contains;

constexpr const char* Rays = "GamePanel/Hidden/Item/0/Effect";
constexpr const char* TurnArea = "TutorialPanel/TurnArea";
constexpr const char* RoomArea = "TutorialPanel/RoomArea";

void TryEveryGesture(Player& player) {
    player.Turn(40);
    player.Pinch(300);
    player.Pan({200, 0});
}

/// Where the middle of one of the five objects is on the screen.
Vector2 PointOf(Player& player, int slot) {
    const Camera& camera = *InputManager::instance->MainCamera;
    return Vector2(camera.WorldToScreenPoint(player.Item(slot).Position() + Vector3(0, 1.5f, 0)));
}

TEST(Lessons, LeadAFirstLaunchThroughThreeStagesIntoTheMenu) {
    Player player({.Save = std::nullopt});
    for (int stage = 0; stage < 3; ++stage) {
        player.WaitUntil([&] { return Record().NowStage == stage && player.State() == CurrentState::Play; });
        Walkthrough::Of(stage).Play(player);
        if (stage < 2) PressNext(player);
    }
    player.WaitFor(CurrentState::Clear);
    player.Leave();
    EXPECT_FALSE(player.Ui("TutorialPanel").IsShown());

    const SaveData stored = player.Stored();
    for (int stage = 0; stage < 3; ++stage) EXPECT_EQ(stored.StageScore.at(stage), "11111");
    EXPECT_TRUE(stored.UnlockedAchievements[AchievementFirstStageClear]);
    EXPECT_TRUE(stored.UnlockedAchievements[AchievementTutorialComplete]);
    EXPECT_TRUE(stored.CanHintOn);
    player.EnterStage(3);
}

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
    player.WaitUntil([&] { return Record().NowStage == 1 && player.State() == CurrentState::Play; });
}

TEST(BicycleLesson, FreesOneGestureAtATime) {
    Player player;
    player.EnterStage(0);
    const CameraPose start = player.Rig();
    PressNext(player, 3);
    TryEveryGesture(player);
    EXPECT_EQ(player.Rig(), start);

    PressNext(player);
    TryEveryGesture(player);
    EXPECT_NEAR(player.Rig().Rotation.EulerAngles().y, 40, 1);
    EXPECT_EQ(player.Rig().Z, start.Z);
    EXPECT_EQ(player.Rig().Pivot, start.Pivot);
    player.Wait(2);
    EXPECT_EQ(LitLabel(player), 4) << "forty degrees are not enough";
    EXPECT_TRUE(player.Ui("TutorialPanel/Tutorial_Hand").IsShown());
    EXPECT_TRUE(player.Ui(TurnArea).IsShown());
    EXPECT_FALSE(player.Ui(RoomArea).IsShown());
    EXPECT_FALSE(player.CanPress("TutorialPanel/Next"));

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

TEST(BicycleLesson, AcceptsAGestureThatIsTriedForLongWithoutGettingFar) {
    Player player;
    player.EnterStage(0);
    PressNext(player, 4);
    const std::pair<int, std::function<void(float)>> gestures[] = {{5, [&](float way) { player.Turn(10 * way); }},
                                                                   {7, [&](float way) { player.Pinch(80 * way); }},
                                                                   {9, [&](float way) { player.Pan({80 * way, 0}); }}};
    for (const auto& [praise, stroke] : gestures) {
        for (int i = 0; i < 14; ++i) stroke(i % 2 == 0 ? 1.0f : -1.0f);
        WaitForLabel(player, praise);
        PressNext(player);
    }
}

TEST(BicycleLesson, TakesATapOnTheAppleDuringTheShotAndCountsItOnce) {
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

TEST(BicycleLesson, LeavesNothingBehindForOtherStages) {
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
    ASSERT_FALSE(Record().CanHintOn);
    player.Relaunch();
    player.EnterStage(3);
    EXPECT_TRUE(Record().CanHintOn);
}

TEST(ScooterLesson, DoesNotCountATapThatFindsNothing) {
    Player player;
    player.EnterStage(1);
    PressNext(player);
    // The sundae is in the picture as the shot sets out, when the core takes no tap.
    ASSERT_EQ(player.State(), CurrentState::CameraMove);
    player.TouchDown(PointOf(player, 4));
    const Vector2 point = PointOf(player, 4);
    player.MoveTo(point);
    const auto hit = Raycast(player.GetScene(), InputManager::instance->MainCamera->ScreenPointToRay(point));
    ASSERT_TRUE(hit && hit->Target == &player.Item(4));
    player.Lift();
    for (const Walkthrough::Step& step : Walkthrough::Of(1).Steps) {
        if (step.Slot != 4) Walkthrough::Take(player, step);
    }
    player.Wait(6);
    EXPECT_EQ(player.Score(), "11110");
    EXPECT_FALSE(player.CanPress("TutorialPanel/Next"));
    player.Find(4);
    WaitForLabel(player, 18);
}

TEST(ScooterLesson, GoesOnIfTheCameraWasFoundBeforeTheHandAskedForIt) {
    Player player;
    player.EnterStage(1);
    player.Tap("BikeDoor0");
    player.Wait(2);
    player.TapAt(PointOf(player, 3));
    player.Wait(0.5f);
    ASSERT_EQ(player.Score(), "00010");
    PressNext(player);
    WaitForLabel(player, 17);
    EXPECT_FALSE(player.Part("Hand").IsShown());
}

TEST(ScooterLesson, ASecondTapShutsALidAgain) {
    Player player;
    player.EnterStage(1);
    Walkthrough::Of(1).Begin(player);
    for (const bool open : {true, false}) {
        player.Tap("BikeDoor0");
        player.Wait(3);
        EXPECT_EQ(player.CanReach(player.Item(3)), open);
    }
}

}  // namespace
}  // namespace Pellmire
