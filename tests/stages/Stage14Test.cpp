/*
 * Plays the desk stage: a lamp that switches a sign in the book off, and a pen that frees the ring
 * when its four rollers show 7, 5, 6, 1. The helpers tap rollers, measure their rotation against a
 * table and ask whether item 4 can be reached. Several tests finish the code at an awkward moment,
 * such as on leaving the view, during the camera's flight or before a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/InputManager.h"
#include "engine/scene/Camera.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

/// The world rotation of a roller showing each digit, as the pen's maker gave them.
constexpr std::array<Quaternion, 10> DigitRot{
    Quaternion{-0.706434f, 0.3265057f, -0.03084301f, 0.6272114f},
    Quaternion{-0.6813896f, 0.1167066f, 0.1889664f, 0.6974092f},
    Quaternion{-0.5896464f, -0.1045168f, 0.3902788f, 0.6993397f},
    Quaternion{-0.4401845f, -0.3155094f, 0.5533879f, 0.6328139f},
    Quaternion{-0.2476344f, -0.4956176f, 0.6623276f, 0.5043439f},
    Quaternion{-0.03084394f, -0.6272114f, 0.706434f, 0.3265052f},
    Quaternion{0.1889656f, -0.6974093f, 0.6813897f, 0.1167059f},
    Quaternion{-0.390278f, 0.69934f, -0.5896463f, 0.1045174f},
    Quaternion{-0.5533872f, 0.6328145f, -0.4401842f, 0.3155098f},
    Quaternion{-0.666548f, 0.495618f, -0.2360369f, 0.5043444f},
};

/// Roller 0 turned seven times, roller 1 five, roller 2 six and roller 3 once: 7, 5, 6, 1.
constexpr std::string_view Code = "0000000111112222223";

class Stage14Desk : public testing::Test {
protected:
    // The save goes to the player before EnterStage, because the stage starts out from it; a
    // derived fixture has to hand its record up to here.
    explicit Stage14Desk(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) { player.EnterStage(14); }

    void Turn(std::string_view rollers) { player.TapEach("DeskPen/#", rollers, 0.3f); }
    /// Enters the code but for its last turn, and gives the point on the last roller that finishes it.
    Vector2 AllButTheLastTurn() {
        // Leaves the rollers at 7, 5, 6, 0. The point is looked up here so that the caller's TapAt
        // can finish the code without delay.
        player.Tap("DeskPen");
        Turn(Code.substr(0, Code.size() - 1));
        return player.Aim("DeskPen/3");
    }
    bool RingIsFree() {
        player.Wait(4);
        return player.CanReach(player.Item(4));
    }
    float DegreesFrom(int roller, int digit) {
        // One table serves all four rollers. Its digits lie more than thirty degrees apart, so the
        // half degree that the tests allow cannot take one for another.
        return Angle(player.Part("DeskPen/" + std::to_string(roller)).Rotation(), DigitRot[digit]);
    }
    void ExpectRollersAt(const std::array<int, 4>& digits) {
        for (int roller = 0; roller < 4; ++roller) {
            EXPECT_LT(DegreesFrom(roller, digits[roller]), 0.5f) << "roller " << roller;
        }
    }
    bool Lit() {
        const bool lit = player.Part("DeskLamp/Light").IsActive();
        // Every call also checks that the sign is active exactly when the light is not.
        EXPECT_NE(lit, player.Part("DeskBook/Sign").IsActive());
        return lit;
    }

    Player player;
};

TEST_F(Stage14Desk, TheLampUncoversTheCodeWhileItIsOn) {
    EXPECT_FALSE(Lit());
    for (const bool on : {true, false, true}) {
        player.Tap("DeskLamp/Button");
        player.Wait(1);
        EXPECT_EQ(Lit(), on);
    }
    EXPECT_EQ(std::ranges::count(player.Sounds, "lamp-switch"), 3);
}

TEST_F(Stage14Desk, ARollerGoesRoundFromNineToZero) {
    player.Tap("DeskPen");
    Turn("0000000000");
    player.Wait(2);
    EXPECT_LT(DegreesFrom(0, 0), 0.5f);
    Turn("0000000111112222223");
    EXPECT_TRUE(RingIsFree());
}

TEST_F(Stage14Desk, AWrongCodeDoesNothingAndTheRightOneAfterItOpensThePen) {
    player.Tap("DeskPen");
    // Two turns put roller 3 at 2, so the taps below end at 7, 5, 6, 2. Nine more take it through
    // 9 and 0 to 1, since 2 + 9 = 11.
    Turn("33");
    Turn(Code.substr(0, Code.size() - 1));
    player.Wait(2);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    Turn("333333333");
    EXPECT_TRUE(RingIsFree());
}

TEST_F(Stage14Desk, TheRollersKeepTheirDigitsOutsideTheViewAndFinishTheirTurnOnReturn) {
    player.Tap("DeskPen");
    Turn("000");
    // This turn is cut short: leaving follows the tap without a wait, so roller 1 stops between 0
    // and 1.
    player.Tap("DeskPen/1");
    player.LeaveView();
    const float halfway = DegreesFrom(1, 1);
    EXPECT_GT(halfway, 1);
    player.Wait(2);
    EXPECT_EQ(DegreesFrom(1, 1), halfway);

    player.Tap("DeskPen");
    player.Wait(2);
    EXPECT_LT(DegreesFrom(0, 3), 0.5f);
    EXPECT_LT(DegreesFrom(1, 1), 0.5f);
}

TEST_F(Stage14Desk, LeavingRightAfterTheLastTurnStillOpensThePenForGood) {
    player.TapAt(AllButTheLastTurn());
    ASSERT_TRUE(player.CanPress("GamePanel/PuzzleExit"));
    player.PressIfOffered("GamePanel/PuzzleExit");
    player.Step();
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.WaitFor(CurrentState::Play, 1.5f);
    EXPECT_TRUE(RingIsFree());
    EXPECT_FALSE(player.CanReach("DeskPen"));
    // The rest of the desk goes on as before.
    player.Tap("DeskBriefcase");
    player.Tap("DeskFolder/Top");
    player.Wait(2);
    player.Find(3);
    player.Find(2);
}

TEST_F(Stage14Desk, ACodeFinishedWhileTheCameraFliesInKeepsThePenShutToTheExitButton) {
    // The returned point is dropped: it belongs to the camera at rest, and the last tap is made
    // from a fresh projection while the camera moves.
    AllButTheLastTurn();
    player.LeaveView();
    player.Tap("DeskPen");
    player.Wait(0.5f);
    const Camera& camera = *InputManager::instance->MainCamera;
    player.TapAt(Vector2(camera.WorldToScreenPoint(player.Part("DeskPen/3").Position())));
    ASSERT_TRUE(InputManager::instance->CameraInPuzzle);
    player.Wait(3);
    // A code finished at rest closes the view by itself. This one does not, so the test has to
    // leave by hand before it looks for the ring.
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.LeaveView();
    EXPECT_TRUE(player.CanReach(player.Item(4)));
    EXPECT_FALSE(player.CanReach("DeskPen"));
}

TEST_F(Stage14Desk, ARestartWhileTheCodeIsBeingCheckedKeepsTheFreshPenShut) {
    player.TapAt(AllButTheLastTurn());
    player.WaitFor(CurrentState::Play);
    player.Back();
    player.Press("PausePanel/ReStart");
    // Waits the four seconds in which a solved pen opens, so an opening carried over from before
    // the restart would show here.
    EXPECT_FALSE(RingIsFree());
    EXPECT_FALSE(Lit());
    ExpectRollersAt({0, 0, 0, 0});
    EXPECT_EQ(std::ranges::count(player.Sounds, "pen-cap"), 0);
    player.Tap("DeskPen");
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

class Stage14DeskWithTheRingFound : public Stage14Desk {
protected:
    // The fifth character stands for item 4, the ring.
    Stage14DeskWithTheRingFound() : Stage14Desk(RecordWithFinds(14, "00001")) {}
};

TEST_F(Stage14DeskWithTheRingFound, StartsLitWithThePenOpenAtItsCode) {
    EXPECT_TRUE(Lit());
    ExpectRollersAt({7, 5, 6, 1});
    EXPECT_FALSE(player.CanReach("DeskPen"));
    EXPECT_FALSE(player.CanReach(player.Item(4)));
    player.Tap("DeskLamp/Button");
    player.Wait(1);
    EXPECT_FALSE(Lit());
}

}  // namespace
}  // namespace Pellmire
