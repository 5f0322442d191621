/*
 * Checks the car lesson of stage 2, where a case with dials is opened in a close view while the
 * lesson holds back some of the controls. The fixture enters the stage, and the helpers from the
 * walkthrough enter the view and turn the dials. The last test builds its own players, since it
 * needs other screen shapes.
 */
#include <gtest/gtest.h>

#include "core/InputManager.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Sprite.h"
#include "walkthroughs/Lesson.h"
#include "walkthroughs/Stage02.h"

namespace Pellmire {
namespace {

class Stage02CarLesson : public testing::Test {
protected:
    Stage02CarLesson() { player.EnterStage(2); }

    // Asks for Play as well as for a reachable item, since in the view the item can be hit through
    // the shut lid.
    bool Opens() {
        player.Wait(5);
        return player.State() == CurrentState::Play && player.CanReach(player.Item(4));
    }

    Player player;
};

TEST_F(Stage02CarLesson, HoldsTheDialsAndTheExitUntilItHasExplainedTheLock) {
    LookAtTheCarsCase(player);
    WaitForLabel(player, 20);
    EXPECT_FALSE(Record().CanHintOn);
    PressNext(player);
    // Neither these turns nor the exit may have any effect yet. If 1111 had moved the dials, the
    // code entered below would not fit.
    TurnTheCarsDials(player, "1111");
    player.Press("GamePanel/PuzzleExit");
    player.Wait(2);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);

    PressNext(player);
    TurnTheCarsDials(player, "1253");
    EXPECT_FALSE(Opens());
    EXPECT_TRUE(Record().CanHintOn);
    // The second tap comes too late to spoil the code.
    TurnTheCarsDials(player, "0002");
    EXPECT_TRUE(Opens());
}

TEST_F(Stage02CarLesson, DoesNotCountAnObjectThatIsTappedInTheView) {
    player.Tap("Door0");
    player.Tap("Door1");
    // Leaves slot 4 as the one item that could still complete the score.
    for (const int slot : {0, 1, 2, 3}) player.Find(slot);

    // In the view the lid lets rays through, so this tap falls on the medal.
    LookAtTheCarsCase(player);
    PressNext(player, 2);
    player.Tap(player.Item(4));
    player.Wait(6);
    EXPECT_EQ(player.Score(), "11110");
    EXPECT_EQ(LitLabel(player), -1);
    EXPECT_FALSE(player.CanPress("TutorialPanel/Next"));
}

TEST_F(Stage02CarLesson, KeepsTheTrunkOpenOverTheView) {
    player.Tap("Door3");
    player.Wait(2);
    // Aimed while the trunk is open. The next tap starts to shut it, and the tap on the lid has to
    // follow at once.
    const Vector2 lid = player.Aim("ClasicCarCase/Lid");
    player.Tap("Door3");
    player.TapAt(lid);
    player.WaitFor(CurrentState::InPuzzle);
    player.Wait(4);
    // Door1 is not tapped in this test, so it serves as the measure of a shut door.
    EXPECT_GT(Angle(player.Part("Door3").Rotation(), player.Part("Door1").Rotation()), 100);
}

TEST(Stage02CarLessonText, LeavesTheDialsFreeOnEveryScreen) {
    for (const float ratio : {4.0f / 3, 16.0f / 9, 21.0f / 9}) {
        Player player({.Ratio = ratio});
        player.EnterStage(2);
        LookAtTheCarsCase(player);
        WaitForLabel(player, 20);
        const float boxTop = player.Ui("TutorialPanel/Introduce").Get<Sprite>().ScreenRect().Max.y;
        const Vector3 dial = player.Part("ClasicCarCase/Lid/0").Position();
        constexpr float DigitHalfHeight = 60;
        // Position() is the middle of the dial, so half a digit is taken off to get its lower
        // edge.
        EXPECT_GT(InputManager::instance->MainCamera->WorldToScreenPoint(dial).y - DigitHalfHeight, boxTop) << ratio;
    }
}

}  // namespace
}  // namespace Pellmire
