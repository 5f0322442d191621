/*
 * Tests the rabbit's two roulettes and the rockets of stage 12. The rabbit opens when both
 * roulettes stand on a mark, and each rocket is sent to a hole, one of which is drawn as the
 * answer. Many taps are made in the middle of a movement, so their points are aimed beforehand or
 * projected at the moment of the tap. StopRoulette and TryHole come from the walkthrough.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "walkthroughs/Stage12.h"

namespace Pellmire {
namespace {

class Stage12SpaceshipRoom : public testing::Test {
protected:
    Stage12SpaceshipRoom() { player.EnterStage(12); }

    bool RabbitOpens() {
        player.Wait(5);
        return player.State() == CurrentState::Play && player.CanReach(player.Item(3));
    }

    static void ExpectSeated(const Object& rocket, const Object& hole) {
        EXPECT_LT(glm::distance(rocket.Position(), hole.Position()), 0.7f) << hole.Path();
    }

    Player player;
};

TEST_F(Stage12SpaceshipRoom, TheRabbitOpensOnlyWhileBothRoulettesStandOnAMark) {
    player.Tap("ToyRabbit/RabbitDoor");
    StopRoulette(player, 0, 7);
    StopRoulette(player, 1, 16);
    EXPECT_FALSE(RabbitOpens());

    // Both spin again, so the first no longer counts.
    for (const char* button : {"ToyRabbit/RabbitDoor/0", "ToyRabbit/RabbitDoor/1"}) player.Tap(button);
    // Only the second roulette is stopped again and it keeps its place when the view is left, so
    // stopping the first one is enough below.
    StopRoulette(player, 1);
    EXPECT_FALSE(RabbitOpens());

    player.LeaveView();
    player.Tap("ToyRabbit/RabbitDoor");
    StopRoulette(player, 0, 7);
    // Both already stand on a mark, so this tap must not set the first spinning again.
    player.Tap("ToyRabbit/RabbitDoor/0");
    EXPECT_TRUE(RabbitOpens());
}

TEST_F(Stage12SpaceshipRoom, ARouletteStopsAsTheFingerGoesDownOnItsButton) {
    player.Tap("ToyRabbit/RabbitDoor");
    const Vector2 button = player.Aim("ToyRabbit/RabbitDoor/0");
    const Object& wheel = player.Part("ToyRabbit/Roller0");
    player.TouchDown(button);
    player.Wait(0.05f);
    // Taken while the finger is still down. A roulette that stopped only at the lift would have
    // turned on by the final check.
    const Quaternion stopped = wheel.Rotation();
    player.Hold(0.5f);
    player.Lift();
    player.Wait(0.3f);
    EXPECT_LT(Angle(wheel.Rotation(), stopped), 0.01f);
}

TEST_F(Stage12SpaceshipRoom, LeavingDuringTheLockCheckStillOpensTheRabbit) {
    // From outside, a tap on a button is a tap on the door.
    player.Aim("ToyRabbit/RabbitDoor");
    const Vector3 button = player.Part("ToyRabbit/RabbitDoor/0").Position();
    player.TapAt(InputManager::instance->MainCamera->WorldToScreenPoint(button));
    ASSERT_EQ(player.State(), CurrentState::InPuzzle);

    for (const int roulette : {0, 1}) StopRoulette(player, roulette);
    player.Wait(0.3f);
    // Comes 0.3 seconds after the second stop, before the rabbit has opened.
    player.Press("GamePanel/PuzzleExit");
    EXPECT_TRUE(RabbitOpens());
    // The solved door must take no more taps, or it would lead back into the view.
    EXPECT_FALSE(player.Part("ToyRabbit/RabbitDoor").Get<Collider>().Enabled);
}

TEST_F(Stage12SpaceshipRoom, ARocketOnItsWayIsNotSentToASecondHole) {
    const Object& rocket = player.Part("ToyPlane/0");
    player.Tap(rocket);
    player.Wait(1.5f);
    player.Aim("ToySpaceShip/4");
    const Vector2 other = player.Aim("ToySpaceShip/5");
    const CameraPose pose = player.Rig();
    player.Tap("ToySpaceShip/4");
    // The point of hole 5 was aimed before this tap and is good only while the camera stands
    // still.
    ASSERT_EQ(player.Rig(), pose);
    player.TapAt(other);
    player.Wait(4);
    ExpectSeated(rocket, player.Part("ToySpaceShip/4"));
    // A hole that still takes taps has not been given a rocket.
    EXPECT_TRUE(player.Part("ToySpaceShip/5").Get<Collider>().Enabled);
}

TEST_F(Stage12SpaceshipRoom, AHoleChosenInMidFlightDoesNotCutTheNextFlightShort) {
    player.Tap("ToyPlane/3");
    player.Wait(1);
    // Tapped one second into the flight, before the rocket has reached its waiting place.
    player.TapAt(InputManager::instance->MainCamera->WorldToScreenPoint(player.Part("ToySpaceShip/7").Position()));
    player.Wait(2);
    ASSERT_THAT(player.Sounds, testing::Contains("metal-clink"));
    ASSERT_THAT(player.Sounds, testing::Not(testing::Contains("spring"))) << "the seed must draw another hole";
    player.Tap("ToyPlane/0");
    player.Wait(2);
    // The second rocket must arrive at the waiting place in full, untouched by the choice made for
    // the first.
    EXPECT_LT(glm::distance(player.Part("ToyPlane/0").Position(), player.Part("ToySpaceShip/WaitPos").Position()),
              0.5f);
}

TEST_F(Stage12SpaceshipRoom, EveryRocketMeetsItsHoleAndTheAnswerIsDrawnAnewAtARestart) {
    std::set<int> answers;
    // Goes on until two different answers have come up and 7 is one of them, with 40 rounds as the
    // limit. An answer of 7 means that rockets 0 to 7 were all tried and seated in that round.
    for (int round = 0; round < 40 && (answers.size() < 2 || !answers.contains(7)); ++round) {
        // A restart in mid-turn must not leave the pivot askew.
        player.Tap("ToyPlane/0");
        player.Tap("ToySpaceShip/4");
        player.Restart();
        bool jumped = false;
        for (int hole = 0; !jumped; ++hole) {
            const Object& rocket = player.Part("ToyPlane/" + std::to_string(hole));
            // Rocket and hole share their number, and the count goes up until a hole makes the
            // ship jump.
            jumped = TryHole(player, hole);
            ExpectSeated(rocket, player.Part("ToySpaceShip/" + std::to_string(hole)));
            if (jumped) answers.insert(hole);
        }
        player.Restart();
    }
    EXPECT_THAT(answers, testing::Contains(7));
    EXPECT_GT(answers.size(), 1u);
}

}  // namespace
}  // namespace Pellmire
