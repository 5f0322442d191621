/*
 * Plays the scooter lesson of stage 1 out of its intended order: a tap during the opening shot, an
 * item found too early and a lid tapped twice. Score() has one digit for each slot, so it shows
 * exactly which finds were counted.
 */
#include <gtest/gtest.h>

#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "walkthroughs/Lesson.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

TEST(Stage01ScooterLesson, DoesNotCountATapThatFindsNothing) {
    Player player;
    player.EnterStage(1);
    PressNext(player);
    // The sundae is in the picture as the shot sets out, when the core takes no tap.
    ASSERT_EQ(player.State(), CurrentState::CameraMove);
    player.TouchDown(PointOf(player, 4));
    // The aim is taken afresh, because the picture may have moved since the finger went down.
    const Vector2 point = PointOf(player, 4);
    player.MoveTo(point);
    const auto hit = Raycast(player.GetScene(), InputManager::instance->MainCamera->ScreenPointToRay(point));
    // Proves that the finger is on the item, so a missing find cannot be blamed on a poor aim.
    ASSERT_TRUE(hit && hit->Target == &player.Item(4));
    player.Lift();
    // Finds the rest, leaving 11110 with only slot 4 open.
    for (const Walkthrough::Step& step : Walkthrough::Of(1).Steps) {
        if (step.Slot != 4) Walkthrough::Take(player, step);
    }
    player.Wait(6);
    EXPECT_EQ(player.Score(), "11110");
    EXPECT_FALSE(player.CanPress("TutorialPanel/Next"));
    player.Find(4);
    WaitForLabel(player, 18);
}

TEST(Stage01ScooterLesson, GoesOnIfTheCameraWasFoundBeforeTheHandAskedForIt) {
    Player player;
    player.EnterStage(1);
    player.Tap("BikeDoor0");
    player.Wait(2);
    player.TapAt(PointOf(player, 3));
    player.Wait(0.5f);
    // Slot 3 is already found before the lesson's first Next.
    ASSERT_EQ(player.Score(), "00010");
    PressNext(player);
    WaitForLabel(player, 17);
    EXPECT_FALSE(player.Part("Hand").IsShown());
}

TEST(Stage01ScooterLesson, ASecondTapShutsALidAgain) {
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
