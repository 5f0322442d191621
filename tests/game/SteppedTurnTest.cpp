// A part that is stepped to angles: it turns at its rate, either way, and rests on each angle exactly.

#include <gtest/gtest.h>

#include "engine/ContentFixture.h"
#include "puzzles/mechanisms/SteppedTurn.h"

namespace Pellmire {
namespace {

class SteppedTurnTest : public ContentFixture {
protected:
    SteppedTurnTest() : room(Build("parts:\n  - {name: Arm, at: [0, 2, 0], turn: [0, 30, 0], box: [0.2, 2, 0.2]}\n")) {}

    Object& room;
};

TEST_F(SteppedTurnTest, ItTurnsAtItsRateEitherWayAndRestsExactlyOnItsTarget) {
    Object& arm = room.Child("Arm");
    const Quaternion built = arm.LocalRotation();
    SteppedTurn turn{.Part = arm, .Axis = {1, 0, 0}, .DegreesPerSecond = 100};
    for (const float target : {70.0f, 0.0f, -70.0f, 0.0f}) {
        SCOPED_TRACE(target);
        turn.Target = target;
        int steps = 0;
        while (!turn.Step()) ++steps;
        // 70 degrees at 100 a second take 42 steps, the last one short.
        EXPECT_EQ(steps, 41);
        EXPECT_EQ(turn.Degrees, target);
        EXPECT_LT(Angle(arm.LocalRotation(), built * Quaternion::AngleAxis(target, {1, 0, 0})), 1e-3f);
    }
    // Back at 0 it is the rotation that the room built, not a hair past it.
    EXPECT_LT(Angle(arm.LocalRotation(), built), 1e-4f);
}

TEST_F(SteppedTurnTest, ATargetChangedHalfwayIsFollowedFromWhereItStands) {
    Object& arm = room.Child("Arm");
    SteppedTurn turn{.Part = arm, .Axis = {1, 0, 0}, .DegreesPerSecond = 60};
    turn.Target = 90;
    for (int step = 0; step < 30; ++step) turn.Step();
    EXPECT_FLOAT_EQ(turn.Degrees, 30);
    turn.Target = 0;
    EXPECT_FALSE(turn.Step());
    EXPECT_FLOAT_EQ(turn.Degrees, 29);
    turn.Set(45);
    EXPECT_TRUE(turn.IsStill());
    EXPECT_LT(Angle(arm.LocalRotation(), turn.Rest * Quaternion::AngleAxis(45, {1, 0, 0})), 1e-3f);
}

}  // namespace
}  // namespace Pellmire
