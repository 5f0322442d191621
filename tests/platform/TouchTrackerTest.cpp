/*
 * Feeds pointer, wheel and back-key events into a tracker and reads back the touches that it hands
 * out step by step. Events may arrive faster than steps are taken, so most tests queue several
 * before the first step and then check the order in which they come out. The fixture writes the
 * phases as short strings, which makes whole sequences comparable at a glance.
 */
#include "platform/frame/TouchTracker.h"

#include <gtest/gtest.h>

#include <string>

namespace Pellmire {
namespace {

class TouchTrackerTest : public testing::Test {
protected:
    /// The next steps, each as the first letters of its touches' phases; "-" has no touch.
    std::string Phases(int steps) {
        std::string phases;
        for (int step = 0; step < steps; ++step) {
            const Input input = tracker.NextStep();
            if (step > 0) phases += ' ';
            if (input.TouchCount == 0) phases += '-';
            // The letters follow the numeric order of the phases, from began to cancelled, and
            // must change along with it.
            for (int i = 0; i < input.TouchCount; ++i) phases += "BMSEC"[static_cast<int>(input.Touches[i].Phase)];
        }
        return phases;
    }

    /// How far the wheel's fingers spread as the camera sees it, which is one step late.
    float SpreadSeenByCamera() {
        float spread = 0, gap = 0;
        for (int step = 0; step < 200; ++step) {
            const Input input = tracker.NextStep();
            if (input.TouchCount == 0) continue;
            EXPECT_EQ(input.TouchCount, 2);
            const Touch &first = input.Touches[0], &second = input.Touches[1];
            EXPECT_NE(first.Phase, TouchPhase::Ended) << "lifting must not press a button";
            EXPECT_GE(first.Position.x, 0);
            // Position minus Delta is where the finger was one step before, which gives the
            // delayed view.
            const float now = glm::distance(first.Position - first.Delta, second.Position - second.Delta);
            // The step in which the fingers begin only records the gap, as there is nothing yet to
            // compare it with.
            if (first.Phase == TouchPhase::Moved) spread += now - gap;
            gap = now;
        }
        return spread;
    }

    TouchTracker tracker{Screen{}};
};

TEST_F(TouchTrackerTest, QuickTapsArriveOneByOneWithAnEmptyStepBetween) {
    // Both taps are queued before any step is taken. The first plays as "B E -", and only then
    // does the second begin.
    for (const Vector2 spot : {Vector2(100, 100), Vector2(700, 900)}) {
        tracker.Press(7, spot);
        tracker.Release(7, spot);
    }
    EXPECT_EQ(Phases(3), "B E -");
    EXPECT_EQ(tracker.NextStep().Touches[0].Position, Vector2(700, 900));
    EXPECT_EQ(Phases(2), "E -");
}

TEST_F(TouchTrackerTest, ATremblingFingerIsStationaryButASlowOneLosesNoWay) {
    tracker.Press(0, {500, 500});
    tracker.NextStep();
    // Both spots are less than eight units from the press, though 13 apart.
    for (const Vector2 spot : {Vector2(505, 497), Vector2(494, 504)}) {
        tracker.Move(0, spot);
        EXPECT_EQ(Phases(1), "S");
    }

    float way = 0;
    for (int x = 500; x <= 600; ++x) {
        tracker.Move(0, {x, 500});
        // Each move is a single unit, less than the trembling above, so short ways have to be
        // saved up until they are reported.
        way += tracker.NextStep().Touches[0].Delta.x;
    }
    EXPECT_NEAR(way, 100, 2);
    EXPECT_EQ(Phases(1), "S");
}

TEST_F(TouchTrackerTest, MovementIsSharedBetweenCatchUpStepsAndPlayedBeforeTheRelease) {
    tracker.Press(0, {100, 100});
    tracker.Release(0, {400, 100});
    // The argument is the number of steps still due in this frame. The first shows the press
    // itself; the other three share the 300 units, reaching 200, 300 and 400 before the release is
    // played.
    EXPECT_EQ(tracker.NextStep(4).Touches[0].Position, Vector2(100, 100));
    for (int stepsLeft = 3; stepsLeft > 0; --stepsLeft) {
        const Touch touch = tracker.NextStep(stepsLeft).Touches[0];
        EXPECT_EQ(touch.Delta, Vector2(100, 0));
        EXPECT_EQ(touch.Position, Vector2(500 - 100 * stepsLeft, 100));
    }
    EXPECT_EQ(Phases(2), "E -");
}

TEST_F(TouchTrackerTest, FingersKeepTheirOrderAndNumberAndTheSixthIsIgnored) {
    // Six pointers go down, 9 to 4. Pointer 4 is the sixth, so its move below adds no touch.
    for (int pointer = 9; pointer > 3; --pointer) tracker.Press(pointer, {100 * pointer, 100});
    const Input began = tracker.NextStep();
    tracker.Release(9, {900, 100});
    tracker.Move(8, {800, 300});
    tracker.Move(4, {400, 300});
    EXPECT_EQ(Phases(1), "EMSSS");
    const Input later = tracker.NextStep();
    EXPECT_EQ(later.TouchCount, 4);
    // With the first finger gone the others move up one place in the list but keep their finger
    // number.
    EXPECT_EQ(later.Touches[0].Finger, began.Touches[1].Finger);
}

TEST_F(TouchTrackerTest, InterruptedTouchesNeverBecomeTaps) {
    tracker.Press(0, {100, 100});
    tracker.NextStep();
    tracker.Press(1, {200, 100});
    // The second press has not been seen by a step yet, so it vanishes without a trace, while the
    // first is reported as cancelled. The release after it finds no touch to end.
    tracker.CancelAll();
    tracker.Release(0, {100, 100});
    EXPECT_EQ(Phases(2), "C -");

    tracker.Press(0, {-20, 100});
    tracker.Release(0, {20, 100});
    EXPECT_EQ(Phases(1), "-") << "pressed beside the screen";

    tracker.Press(0, {100, 100});
    tracker.NextStep();
    // The same pointer goes down again without having been released, so the old touch is cancelled
    // and an empty step separates it from the new one.
    tracker.Press(0, {300, 100});
    EXPECT_EQ(Phases(4), "C - B S") << "the first release was lost";
}

TEST_F(TouchTrackerTest, TheWheelPinchesByItsWholeTurnInEitherDirection) {
    for (const float notches : {1.0f, -1.0f, 0.02f, 8.0f, -8.0f}) {
        tracker.Scroll(notches);
        // One notch is 120 units of spread: 0.02 gives 2.4 and 8 gives 960. The tracker is reused,
        // so each pinch has to be finished before the next.
        EXPECT_NEAR(SpreadSeenByCamera(), 120 * notches, 0.01) << notches;
    }
}

TEST_F(TouchTrackerTest, TheWheelNeverMixesWithAFinger) {
    tracker.Scroll(3);
    EXPECT_EQ(Phases(2), "BB MM");
    tracker.Press(0, {100, 100});
    tracker.Scroll(3);
    // The finger ends the pinch with a cancel and begins after an empty step; the wheel turn made
    // meanwhile is dropped.
    EXPECT_EQ(Phases(5), "MM CC - B S");
}

TEST_F(TouchTrackerTest, EveryBackPressHasItsOwnStep) {
    // Two presses before a step must not merge into one.
    tracker.PressBack();
    tracker.PressBack();
    for (const bool pressed : {true, true, false}) EXPECT_EQ(tracker.NextStep().BackPressed, pressed);
}

}  // namespace
}  // namespace Pellmire
