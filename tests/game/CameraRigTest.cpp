/*
 * Plays a stage with scripted touches and direct camera requests, and compares the camera's pose
 * and the game's state with what should follow. Touch tests cover turning, panning, pinching and
 * telling a tap from a drag. The others ask the input manager for shots, or a stage controller for
 * puzzle views, while something else has the camera. Requests behave differently during a flight,
 * so tests let the camera come to rest before they go on, unless the overlap is what they are
 * about.
 */
#include <gtest/gtest.h>

#include "core/InputManager.h"
#include "core/StageController.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

// Both poses differ from each other and from the start in pivot, rotation and distance, so a wrong
// or unfinished flight shows up in the comparison.
const CameraPose Shot{{5, 2, -4}, Quaternion::Euler({20, 100, 0}), -150};
const CameraPose Other{{-5, 0, 4}, Quaternion::Euler({40, 200, 0}), -100};

/// A second controller for the room, which lets a test ask for views as a stage's class would.
class ViewAsker : public StageController {
public:
    using StageController::StageController;

    PuzzleView First{*this, {.Pose = Shot}};
    PuzzleView Second{*this, {.Pose = Other}};
    /// Two views that may each be entered from the other.
    PuzzleView Left{*this, {.Pose = Shot, .Over = &Right}};
    // Left receives the address of Right before Right is constructed, so a view must not look
    // through Over while it is being made.
    PuzzleView Right{*this, {.Pose = Other, .Over = &Left}};

private:
    void Restore() override {}
    void OnTap(Object& /*hit*/) override {}
};

class CameraRig : public testing::Test {
protected:
    CameraRig() { player.EnterStage(3); }

    // This is the input manager, which takes requests; player.Rig() is the pose that the camera
    // has.
    static InputManager& Rig() { return *InputManager::instance; }
    float Yaw() const { return player.Rig().Rotation.EulerAngles().y; }

    void ExpectPose(const CameraPose& expected) const {
        EXPECT_LT(glm::distance(player.Rig().Pivot, expected.Pivot), 0.01f);
        // Compared by angle and not number by number, because a quaternion and its negative stand
        // for the same rotation.
        EXPECT_LT(Angle(player.Rig().Rotation, expected.Rotation), 0.1f);
        EXPECT_NEAR(player.Rig().Z, expected.Z, 0.01f);
    }

    void OpenView() {
        player.Tap("Box/Top");
        player.WaitForRest();
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_EQ(player.State(), CurrentState::InPuzzle);
    }

    Player player;
};

TEST_F(CameraRig, TheStripTurnsForTheWholeTouchAndOneStepLate) {
    ExpectPose(StartPose);
    // The touch begins low on the screen, on the strip, and then leaves it upwards. It keeps
    // turning the camera because only its beginning counts.
    player.TouchDown({300, 400});
    player.MoveTo({360, 1200});
    EXPECT_EQ(Yaw(), 0);
    player.MoveTo({420, 1200});
    // Two moves of 60 pixels were made but just one has taken effect, which gives the 7 degrees.
    EXPECT_NEAR(Yaw(), 7, 0.01f);
    // The finger also went up by 800 pixels, and none of that may turn into a pan.
    EXPECT_EQ(player.Rig().Pivot, Vector3(0));
}

TEST_F(CameraRig, ATapOnTheStripShowsADragTowardsItsSideAndTurnsNothing) {
    const auto hand = [&](int side) {
        return player.Ui("GamePanel/Slide/Cue" + std::to_string(side) + "/Hand").IsShown();
    };
    const CameraPose before = player.Rig();
    // A point right of the middle shows hand 1 and a point left of it shows hand 0, never both.
    for (const auto& [point, side] : {std::pair{Vector2(880, 300), 1}, {Vector2(200, 300), 0}}) {
        player.TapAt(point);
        EXPECT_TRUE(hand(side)) << "side " << side;
        EXPECT_FALSE(hand(1 - side)) << "side " << side;
    }
    ExpectPose(before);
    player.Wait(2);
    EXPECT_FALSE(hand(0));

    // A real drag needs no telling, and neither does a tap while turning is switched off.
    player.Turn(30);
    EXPECT_FALSE(hand(0) || hand(1));
    // With turning switched off the hint would promise something that does not work.
    Rig().CanRotated = false;
    player.TapAt({880, 300});
    EXPECT_FALSE(hand(1));
    // Nor a tap above the strip.
    Rig().CanRotated = true;
    player.TapAt({880, 1600});
    EXPECT_FALSE(hand(1));
}

TEST_F(CameraRig, TheRoomFollowsAPanFromEverySide) {
    // Ten pixels to the right; between the right angles the triangle waves make a pan slower.
    const std::pair<float, Vector3> cases[] = {{0, {-0.23676f, 0, 0}},
                                               {45, {-0.11838f, 0, 0.11838f}},
                                               {90, {0, 0, 0.23676f}},
                                               {210, {0.15784f, 0, -0.07892f}},
                                               {300, {-0.07892f, 0, -0.15784f}}};
    // The waves are linear between right angles: at 45 degrees each axis gets half of 0.23676,
    // which is 0.11838, where a sine would give 0.167. At 210, 30 degrees past 180, the shares are
    // two thirds and one third.
    for (const auto& [yaw, expected] : cases) {
        player.Turn(yaw - Yaw());
        // Pans add up from case to case, so only the change of the pivot is compared.
        const Vector3 before = player.Rig().Pivot;
        player.Pan({10, 0});
        EXPECT_LT(glm::distance(player.Rig().Pivot - before, expected), 0.001f) << "yaw " << yaw;
    }
}

TEST_F(CameraRig, SpringsBringAPanOrAPinchBackWithinBounds) {
    player.Pan({-2000, 0});
    player.WaitForRest();
    // At 0.0237 a pixel, 2000 pixels ask for about 47, far past the bound near 23.
    EXPECT_NEAR(player.Rig().Pivot.x, 23, 0.5f);

    player.Pinch(2000);
    player.WaitForRest();
    // The zoom must end exactly on its limits, -45 near and -280 far, while the pan above may stop
    // half a unit off.
    EXPECT_EQ(player.Rig().Z, -45);
    player.Pinch(-2000);
    player.WaitForRest();
    EXPECT_EQ(player.Rig().Z, -280);
}

TEST_F(CameraRig, MovementAddsUpOverTouchesUntilOneBecomesADragAndFindsNothing) {
    const Vector2 spot = player.Aim(player.Item(0));
    // With panning and turning off the wiggles cannot move the camera away from the item.
    Rig().CanMoved = Rig().CanRotated = false;
    const CameraPose before = player.Rig();
    const auto wiggleFrom = [&](Vector2 point) {
        player.TouchDown(point);
        player.MoveTo(point + Vector2(8, 0), 8);
        player.Lift();
        player.Wait(0.2f);
    };

    // This touch misses the item and leaves 8 pixels on the count. The next adds 8 more and
    // becomes a drag, so it finds nothing although it is on the item.
    wiggleFrom({20, 1200});
    wiggleFrom(spot);
    EXPECT_EQ(player.Score(), "00000");
    ExpectPose(before);
    // The drag started the count anew, so the same 8 pixels are a tap again and find the item.
    wiggleFrom(spot);
    EXPECT_EQ(player.Score(), "10000");
}

TEST_F(CameraRig, TheFingerLeftOverFromAPinchDoesNothing) {
    const Vector2 spot = player.Aim(player.Item(0));
    const CameraPose before = player.Rig();
    player.TouchDown(spot);
    Input both{.TouchCount = 2};
    // The first finger stays on the item while a second comes down and lifts. Input is built by
    // hand here to have two touches in one step.
    both.Touches[0] = {0, TouchPhase::Stationary, spot};
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        both.Touches[1] = {1, phase, {540, 1200}};
        player.Step(both);
    }
    // The finger that is left moves and lifts on an item, but this may neither pan the room nor
    // count as a tap.
    player.MoveTo(spot + Vector2(10, 0), 4);
    player.Lift();
    player.Wait(0.2f);
    ExpectPose(before);
    EXPECT_EQ(player.Score(), "00000");
}

TEST_F(CameraRig, LeavingAViewRestoresTheYawButNotThePanOrZoom) {
    player.Aim("Box/Top");
    const Quaternion entered = player.Rig().Rotation;
    OpenView();
    EXPECT_FALSE(player.Ui("GamePanel/Pause").IsShown());
    EXPECT_FALSE(player.Ui("GamePanel/Slide").IsShown());

    player.LeaveView();
    // The rotation is the one from before the view, while pivot and distance are the standard ones
    // and not those that Aim left.
    ExpectPose({{0, 0, 0}, entered, -220});
    EXPECT_TRUE(player.CanPress("GamePanel/Pause"));
    EXPECT_TRUE(player.Ui("GamePanel/Slide").IsShown());
    EXPECT_FALSE(player.Ui("GamePanel/PuzzleExit").IsShown());
}

TEST_F(CameraRig, AShotStaysAtItsPoseUntilARestart) {
    Rig().CameraMoved(Shot);
    player.Wait(1.4f);
    // Together with the check after 0.2 more seconds this places the length of a shot between 1.4
    // and 1.6 seconds.
    EXPECT_EQ(player.State(), CurrentState::CameraMove);
    player.Wait(0.2f);
    EXPECT_EQ(player.State(), CurrentState::Play);
    ExpectPose(Shot);
    player.Restart();
    ExpectPose(StartPose);
}

TEST_F(CameraRig, AShotAskedForDuringAnotherTakesItsPlaceButNotItsTime) {
    const auto stepsOfTheShot = [&] {
        int steps = 0;
        // The limit of 1000 lets a shot that never ends fail the test instead of hanging it.
        for (; player.State() == CurrentState::CameraMove && steps < 1000; ++steps) player.Step();
        return steps;
    };
    Rig().CameraMoved(Shot);
    const int alone = stepsOfTheShot();

    const CameraPose other{{-5, 0, 4}, Quaternion::Euler({40, 200, 0}), -100};
    constexpr int StepsBeforeTheSecond = 60;
    Rig().CameraMoved(other);
    for (int step = 0; step < StepsBeforeTheSecond; ++step) player.Step();
    Rig().CameraMoved(Shot);
    // The second shot gets only the time that the first had left, so both together take as many
    // steps as one alone.
    EXPECT_EQ(StepsBeforeTheSecond + stepsOfTheShot(), alone);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_LT(Angle(player.Rig().Rotation, Shot.Rotation), 0.1f);
}

TEST_F(CameraRig, AShotAskedForInAViewOrAPauseWaitsForPlay) {
    OpenView();
    Rig().CameraMoved(Shot);
    // Two seconds are more than a shot takes, so one that had wrongly started would be noticed.
    player.Wait(2);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.LeaveView();
    // The held shot has run as part of leaving, so the camera rests at its pose and not where the
    // view was entered.
    ExpectPose(Shot);

    player.Pause();
    Rig().CameraMoved(StartPose);
    player.Wait(2);
    EXPECT_EQ(player.State(), CurrentState::Pause);
    player.Back();
    player.WaitForRest();
    ExpectPose(StartPose);
}

TEST_F(CameraRig, AShotAskedForDuringTheFlightOutFollowsIt) {
    OpenView();
    player.Press("GamePanel/PuzzleExit");
    player.Wait(0.5f);
    Rig().CameraMoved(Shot);
    // The flight out still counts as being in the puzzle, so the shot must wait for its end.
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.WaitForRest();
    ExpectPose(Shot);
    EXPECT_TRUE(player.CanPress("GamePanel/Pause"));
}

TEST_F(CameraRig, ASecondViewIsRefusedUntilTheCameraIsBackFromTheFirst) {
    // A further controller on the room, with views that do not depend on the stage's own puzzles.
    auto& stage = player.Room().Add<ViewAsker>(player.Room(), 3);
    ASSERT_TRUE(stage.First.Enter());
    EXPECT_FALSE(stage.First.Leave()) << "during the flight in";
    EXPECT_FALSE(stage.Second.Enter()) << "during the flight in";
    player.WaitForRest();
    // Arriving does not lift the ban: the second view stays refused as long as the first is open.
    EXPECT_FALSE(stage.Second.Enter());
    player.WaitForRest();
    // The refused requests must not have moved the camera either.
    ExpectPose(Shot);

    ASSERT_TRUE(stage.First.Leave());
    EXPECT_FALSE(stage.Second.Enter()) << "during the flight out";
    player.WaitForRest();
    ASSERT_TRUE(stage.Second.Enter());
    player.WaitForRest();
    ExpectPose(Other);
}

TEST_F(CameraRig, AViewMadeToOpenOverAnotherIsEnteredFromItAndLeftWithItInOneFlight) {
    auto& stage = player.Room().Add<ViewAsker>(player.Room(), 3);
    const CameraPose before = player.Rig();
    ASSERT_TRUE(stage.Left.Enter());
    player.WaitForRest();
    EXPECT_FALSE(stage.First.Enter()) << "a view not made for it is still refused";
    ASSERT_TRUE(stage.Right.Enter());
    // The lower view stays open beneath the upper one, which is why entering it again is refused
    // below.
    EXPECT_TRUE(stage.Left.IsOpen());
    player.WaitForRest();
    ExpectPose(Other);
    EXPECT_FALSE(stage.Left.Enter()) << "it is open already";

    // The exit leaves both, back to where the player stood before the first.
    stage.PuzzleOut();
    EXPECT_FALSE(stage.Left.IsOpen());
    EXPECT_FALSE(stage.Right.IsOpen());
    player.WaitFor(CurrentState::Play);
    // Only the rotation is compared, since leaving a view does not bring back the pan or the zoom.
    EXPECT_LT(Angle(player.Rig().Rotation, before.Rotation), 0.1f);
    // If this flag stayed set after the flight, the game would go on as if the camera were still
    // on its way out.
    EXPECT_FALSE(Rig().CameraOutPuzzle);

    // Either may be entered again, alone or over the other, and asking the first of two to leave leaves both.
    ASSERT_TRUE(stage.Right.Enter());
    player.WaitForRest();
    ASSERT_TRUE(stage.Left.Enter());
    player.WaitForRest();
    ASSERT_TRUE(stage.Right.Leave());
    EXPECT_FALSE(stage.Left.IsOpen());
    player.WaitFor(CurrentState::Play);
    // Shows that the camera is free again after both views were left through the first.
    ASSERT_TRUE(stage.First.Enter());
}

TEST_F(CameraRig, ARestoreShutsBothOfTwoViewsOpenOneOverTheOther) {
    auto& stage = player.Room().Add<ViewAsker>(player.Room(), 3);
    ASSERT_TRUE(stage.Left.Enter());
    player.WaitForRest();
    ASSERT_TRUE(stage.Right.Enter());
    player.WaitForRest();
    // Closes both views at once, without a flight out to wait for.
    stage.Initialization();
    EXPECT_FALSE(stage.Left.IsOpen());
    EXPECT_FALSE(stage.Right.IsOpen());
    ASSERT_TRUE(stage.First.Enter()) << "no view is left holding the camera";
    player.WaitForRest();
    stage.PuzzleOut();
    player.WaitFor(CurrentState::Play);
    // Right was shut from outside and not left in the usual way, and must still be able to open.
    ASSERT_TRUE(stage.Right.Enter());
}

TEST_F(CameraRig, AHeldShotIsDroppedByARestartAndByLeaving) {
    player.Pause();
    Rig().CameraMoved(Shot);
    // The restart has to forget the shot that the pause held back, or it would run as soon as play
    // resumes.
    player.Restart();
    ExpectPose(StartPose);

    player.Pause();
    Rig().CameraMoved(Shot);
    player.Leave();
    // Entering the same stage again shows whether the request outlived the stage it was made in.
    player.EnterStage(3);
    ExpectPose(StartPose);
}

TEST_F(CameraRig, AFlightOutAskedForOutsideAViewDoesNotBarTheNextView) {
    // No view is open, so there is nothing to fly out of; the call must leave nothing behind that
    // keeps OpenView from succeeding.
    Rig().CameraPuzzleOut();
    OpenView();
}

TEST_F(CameraRig, AViewEnteredDuringADragTakesTaps) {
    player.TouchDown({500, 1200});
    player.MoveTo({540, 1200}, 20);
    ASSERT_EQ(GameManager::instance->_CurrentTouch, CurrentTouch::Drag);
    // The view is entered while the finger is still down, so the drag has no ordinary end during
    // play.
    GameManager::instance->ChangeState(CurrentState::InPuzzle);
    Rig().CameraPuzzleIn(Shot);
    player.Lift();
    // If the touch stayed a drag after the lift, taps in the view would not be taken as taps.
    EXPECT_EQ(GameManager::instance->_CurrentTouch, CurrentTouch::Idle);
}

TEST_F(CameraRig, TheSkipButtonCannotInterruptAShot) {
    for (int slot = 0; slot < 4; ++slot) player.Find(slot);
    Rig().CameraMoved(Shot);
    // Pressed while the camera is flying; the shot must still reach its own pose.
    player.Press("GamePanel/Next");
    player.WaitForRest();
    ExpectPose(Shot);
}

TEST_F(CameraRig, AScriptedTurnEndsAtItsPoseAndGivesTheTouchBack) {
    Rig().CameraRotate(false, 90, -200, {3, 0, 4});
    player.WaitUntil([] { return Rig().CanTouch; });
    // The pitch of 30 is not among the arguments; the turn sets yaw, distance and pivot and ends
    // at that pitch.
    ExpectPose({{3, 0, 4}, Quaternion::Euler({30, 90, 0}), -200});
}

}  // namespace
}  // namespace Pellmire
