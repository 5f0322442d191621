// The shared mechanisms of the stages, on a tiny room.

#include <gtest/gtest.h>

#include "engine/ContentFixture.h"
#include "puzzles/mechanisms/CodeEntry.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Sequence.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/TimedLift.h"

namespace Pellmire {
namespace {

// Gives each test a fresh room of named parts to move. The lid and the dial are built already
// turned, so that a mechanism which assumed an unturned start would be caught. The rows give four
// plain lights, 0 to 3, and two sets of ten digit glyphs, A0 to A9 and B0 to B9.
class Mechanisms : public ContentFixture {
protected:
    Mechanisms()
        : room(Build(R"(
parts:
  - {name: Lid, at: [0, 2, 0], turn: [0, 90, 0], box: [2, 0.2, 2]}
  - {name: Dial, at: [3, 0, 0], turn: [20, 0, 0], cylinder: [1, 0.3]}
  - {name: Cup, at: [0, 0, 5], cylinder: [0.5, 1]}
  - {name: "$i", row: {count: 4, step: [1, 0, 0]}, at: [0, 0, 9], box: [0.5, 0.5, 0.5]}
  - {name: "A$i", row: {count: 10, step: [1, 0, 0]}, at: [0, 0, 12], box: [0.5, 0.5, 0.5]}
  - {name: "B$i", row: {count: 10, step: [1, 0, 0]}, at: [0, 0, 13], box: [0.5, 0.5, 0.5]}
)")) {}

    /// Steps until it returns true, and says how many steps that took; -1 if it never does.
    template <class Done>
    static int StepsUntil(Done done, int most = 1000) {
        // The callback usually makes the step itself and then tests, so 1 means that the first
        // step was enough and 0 is never returned. A callback that has not come true after the
        // limit gives -1, which is why callers check for more than 0.
        for (int step = 1; step <= most; ++step) {
            if (done()) return step;
        }
        return -1;
    }

    Object& room;
};

TEST_F(Mechanisms, AHingeAndADialStartFromThePoseThatTheRoomBuilt) {
    Object& lid = room.Child("Lid");
    Object& dial = room.Child("Dial");
    const Quaternion built = lid.Rotation();
    // Neither Shut nor Zero is given, so both are taken from the part's rotation at the moment of
    // construction.
    Hinge hinge{.Part = lid, .Opened = Quaternion::Euler({-80, 90, 0}), .Rate = 5};
    DigitRoller roller{.Part = dial, .Axis = {0, 1, 0}, .Positions = 10, .Rate = 4};
    EXPECT_LT(Angle(hinge.Shut, built), 0.01f);
    EXPECT_LT(Angle(roller.Zero, Quaternion::Euler({20, 0, 0})), 0.01f);

    // Set jumps to the end pose without any Step, so opening and shutting in a row must land
    // exactly where the lid was built.
    hinge.Set(true);
    hinge.Set(false);
    EXPECT_LT(Angle(lid.Rotation(), built), 0.01f);
    // Ten positions are 36 degrees apart, so position 5 is half a turn. It is multiplied on the
    // right of the built rotation, which makes it a turn about the dial's own axis and not the
    // room's.
    roller.Set(5);
    EXPECT_LT(Angle(dial.Rotation(), Quaternion::Euler({20, 0, 0}) * Quaternion::AngleAxis(180, {0, 1, 0})), 0.01f);
}

TEST_F(Mechanisms, AHingeThatBlendsEasesInMoreGentlyOnALongWayButArrivesAsWell) {
    Object& lid = room.Child("Lid");
    const Quaternion shut = lid.Rotation();
    const Quaternion opened = shut * Quaternion::AngleAxis(150, {1, 0, 0});
    Hinge swinging{.Part = lid, .Opened = opened, .Rate = 5};
    swinging.IsOpen = true;
    swinging.Step();
    const float swung = Angle(shut, lid.Rotation());

    // The lid goes back before the second hinge is made, since that hinge reads its shut pose from
    // the part as it then stands.
    lid.SetRotation(shut);
    Hinge blending{.Part = lid, .Opened = opened, .Rate = 5, .Linear = true};
    blending.IsOpen = true;
    blending.Step();
    // The first step covers the fraction Rate times FrameTime of the way: 150 degrees * 5 / 60 is
    // 12.5. The blended hinge must stay below 0.85 of that, about 10.6.
    EXPECT_NEAR(swung, 150 * 5 * FrameTime, 0.01f);
    EXPECT_LT(Angle(shut, lid.Rotation()), swung * 0.85f);
    // The same arc, about the same axis.
    EXPECT_LT(Angle(lid.Rotation(), Slerp(shut, opened, Angle(shut, lid.Rotation()) / 150)), 0.01f);

    // The gentler start must not leave it short of the end: it has to come within a hundredth of a
    // degree before the step limit.
    EXPECT_GT(StepsUntil([&] {
                  blending.Step();
                  return Angle(lid.Rotation(), opened) < 0.01f;
              }),
              0);
}

// The sign of the rate fixes the direction, even where the other way round would be shorter.
TEST_F(Mechanisms, ADialThatTurnsAtARateGoesOneWayAndStopsExactlyOnItsPosition) {
    struct Case {
        int From, To;
        float DegreesPerSecond;
        /// The whole way it turns, in degrees.
        float Way;
    };
    // One position is 36 degrees. From 8 up to 1 passes through zero and is 3 positions, or 108
    // degrees; from 3 up to 0 is 7 positions, or 252, though going back would take only 108. A
    // goal equal to the start turns nothing.
    const Case cases[] = {{0, 3, 90, 108}, {8, 1, 90, 108},  {3, 0, 90, 252},
                          {3, 1, -90, 72}, {1, 8, -90, 108}, {4, 4, 90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.From << " to " << c.To << " at " << c.DegreesPerSecond);
        DigitRoller roller{
            .Part = room.Child("Dial"), .Axis = {0, 1, 0}, .Positions = 10, .DegreesPerSecond = c.DegreesPerSecond};
        // Set places the dial at the start at once, while assigning Position only names the goal
        // that Step then works towards.
        roller.Set(c.From);
        roller.Position = c.To;
        float turned = 0;
        const int steps = StepsUntil([&] {
            const float before = roller.Degrees;
            roller.Step();
            // Measures the step in the direction of travel and undoes a wrap at the full circle:
            // from 359.5 to 1 is -358.5, and adding 360 gives the true 1.5.
            const float step = std::fmod((roller.Degrees - before) * (c.DegreesPerSecond > 0 ? 1 : -1) + 360, 360.0f);
            EXPECT_LE(step, std::abs(c.DegreesPerSecond) * FrameTime + 1e-3f);
            turned += step;
            return roller.IsStill();
        });
        ASSERT_GT(steps, 0);
        // Compared for equality on purpose: the last step is cut to end on the position, so no
        // rounding error is carried into the next turn.
        EXPECT_EQ(roller.Degrees, roller.DegreesAt(c.To));
        EXPECT_NEAR(turned, c.Way, 1e-2f);
        EXPECT_LT(Angle(room.Child("Dial").Rotation(), roller.Rotation()), 0.01f);
    }
}

// The table's angles are unevenly spaced, 0, 30 and 100 degrees, so no axis with equal steps could
// reach them. The order 1, 2, 0 includes the long way back from the last entry to the first.
TEST_F(Mechanisms, ADialWithATableEasesToTheRotationOfEachPosition) {
    Object& dial = room.Child("Dial");
    const std::array table{Quaternion::Euler({0, 0, 0}), Quaternion::Euler({0, 0, 30}), Quaternion::Euler({0, 0, 100})};
    DigitRoller roller{.Part = dial, .Positions = 3, .Rate = 8, .Table = table};
    for (const int position : {1, 2, 0}) {
        roller.Position = position;
        const Quaternion target = table[static_cast<std::size_t>(position)];
        // More than one step is demanded, so a dial that jumped straight to its target would fail.
        EXPECT_GT(StepsUntil([&] {
                      roller.Step();
                      return Angle(dial.Rotation(), target) < 0.05f;
                  }),
                  1);
    }
    roller.Set(2);
    EXPECT_LT(Angle(dial.Rotation(), table[2]), 0.01f);
}

TEST_F(Mechanisms, ADialInItsParentsFrameKeepsItsStepWhileTheParentTurns) {
    // A ring on a tube: the tube tilts while the ring turns at a rate about its own z.
    Object& tube = room.Child("Lid");
    Object& ring = room.Child("Dial");
    // Keeping the local pose means that the ring's rotation is now read relative to the tube, and
    // the zero below is taken in that frame.
    ring.SetParent(tube, Object::Keep::LocalPose);
    const Quaternion zero = ring.LocalRotation();
    DigitRoller roller{
        .Part = ring, .Zero = zero, .Axis = {0, 0, 1}, .Positions = 8, .DegreesPerSecond = 100, .InParent = true};
    roller.Set(0);
    roller.Position = 2;
    ASSERT_GT(StepsUntil([&] {
                  // The tube tilts by a degree before each step of the ring. A roller that kept
                  // world rotations would be thrown off by this; one working in the parent's frame
                  // does not notice.
                  tube.SetRotation(tube.Rotation() * Quaternion::AngleAxis(1, {1, 0, 0}));
                  roller.Step();
                  return roller.IsStill();
              }),
              0);
    // Eight positions are 45 degrees apart, so position 2 is 90, reached exactly although the rate
    // of 100 a second does not divide it evenly.
    EXPECT_EQ(roller.Degrees, 90);
    EXPECT_LT(Angle(ring.LocalRotation(), zero * Quaternion::AngleAxis(90, {0, 0, 1})), 0.01f);
    EXPECT_LT(Angle(ring.Rotation(), tube.Rotation() * zero * Quaternion::AngleAxis(90, {0, 0, 1})), 0.01f);
}

TEST_F(Mechanisms, ASequenceMovesOnlyWhenStepped) {
    Object& cup = room.Child("Cup");
    std::vector<std::string> log;
    // The part and the log are passed as parameters and not captured: the lambda object is gone at
    // the end of this statement, while the coroutine keeps its parameters for as long as it lives.
    Sequence sequence = [](Object& part, std::vector<std::string>& log) -> Sequence {
        log.emplace_back("begun");
        co_await Until([&] { return SlideTowards(part, {0, 1, 5}, 6); });
        log.emplace_back("arrived");
        co_await During(0.52f, [&](float seconds) { part.SetActive(seconds <= 0.26f); });
        log.emplace_back("hidden");
        co_await Seconds(1);
        log.emplace_back("done");
    }(cup, log);

    EXPECT_EQ(log, std::vector<std::string>{"begun"}) << "it runs at once up to its first wait";
    EXPECT_EQ(cup.LocalPosition(), Vector3(0, 0, 5)) << "but takes no step";
    // One unit at six a second: ten steps of moving, and the one that finds it there.
    EXPECT_EQ(StepsUntil([&] { return sequence.Step(), log.size() == 2; }), 10);
    EXPECT_EQ(cup.LocalPosition(), Vector3(0, 1, 5));
    // At 60 steps a second 0.26 s is 15.6 steps and 0.52 s is 31.2, so the cup goes on the 16th
    // step and the wait ends on the 32nd, 16 later.
    EXPECT_EQ(StepsUntil([&] { return sequence.Step(), !cup.IsActive(); }), 16);
    EXPECT_EQ(StepsUntil([&] { return sequence.Step(), log.size() == 3; }), 16);
    EXPECT_EQ(StepsUntil([&] { return sequence.Step(), !sequence.IsRunning(); }), 60);
    EXPECT_EQ(log.back(), "done");

    // The cup is hidden at this point and would be shown right after the first wait, so the one
    // step after Stop reveals whether anything still runs.
    sequence = [](Object& part) -> Sequence {
        co_await NextFrame();
        part.SetActive(true);
    }(cup);
    sequence.Stop();
    sequence.Step();
    EXPECT_FALSE(cup.IsActive()) << "a stopped sequence does nothing more";
}

TEST_F(Mechanisms, ATimedLiftComesDownOnceItsTimeIsOverAndATapStartsItAgainButAFingerHoldsIt) {
    Object& cup = room.Child("Cup");
    TimedLift lift{.Motion = {.Part = cup, .Target = {0, 1, 5}, .Speed = 2}, .Seconds = 1};
    // Step returns true on the step at which the time ends; its argument says whether a finger is
    // on the screen.
    const auto stepsUntilItEnds = [&] { return StepsUntil([&] { return lift.Step(false); }); };

    lift.Lift();
    EXPECT_EQ(stepsUntilItEnds(), 61) << "a second, counted from the tap";
    EXPECT_FALSE(lift.IsLifted());
    // The time has just ended, so the cup is still at the top; it comes down in the steps that
    // follow.
    EXPECT_EQ(cup.LocalPosition(), Vector3(0, 1, 5));

    // A finger on the screen holds its time, since that finger's tap may be meant for what it uncovers.
    lift.Lift();
    for (int i = 0; i < 200; ++i) ASSERT_FALSE(lift.Step(true)) << i;
    EXPECT_TRUE(lift.IsLifted());
    EXPECT_EQ(stepsUntilItEnds(), 61) << "the time runs from where the finger lifted";

    lift.Lift();
    // Forty of the sixty steps are used up here, so without a restart the second tap would leave
    // only about twenty.
    for (int i = 0; i < 40; ++i) lift.Step(false);
    lift.Lift();
    EXPECT_EQ(stepsUntilItEnds(), 61) << "a second tap starts the time again";
    // One unit at a speed of 2 takes half a second, or 30 steps, and the cup returns to the place
    // it was lifted from.
    EXPECT_EQ(StepsUntil([&] { return lift.Step(false), cup.LocalPosition() == Vector3(0, 0, 5); }), 30);

    // The time now starts at the top and not at the tap. The cup has to be fully down beforehand
    // for the way up to take its whole 30 steps.
    lift.FromArrival = true;
    lift.Lift();
    EXPECT_EQ(stepsUntilItEnds(), 30 + 61) << "half a second up, then a second at the top";
}

TEST_F(Mechanisms, AKeypadTypesWhatItsDisplayHoldsAndShowsIt) {
    const auto glyphs = [&](const std::string& place) {
        std::array<Object*, 10> digits{};
        for (int i = 0; i < 10; ++i) digits[i] = &room.Child(place + std::to_string(i));
        return ShowOneOf(digits);
    };
    std::array places{glyphs("A"), glyphs("B")};
    CodeEntry entry{.Answer = "0563"};
    // The answer's four characters set how many digits fit, so the 9 is dropped and the entry
    // still counts as right.
    for (const int digit : {0, 5, 6, 3, 9}) entry.Type(digit);
    EXPECT_EQ(entry.Check, "0563") << "a fifth digit finds no room";
    EXPECT_TRUE(entry.IsRight());
    entry.TakeBack();
    entry.TakeBack();
    EXPECT_EQ(entry.Check, "05");
    EXPECT_FALSE(entry.IsRight());

    entry.Clear();
    entry.Type(2);
    // Each typed digit goes to the place of the same index; a place with no digit yet shows
    // nothing, which it reports as -1.
    entry.ShowOn(places);
    EXPECT_EQ(places[0].Shown, 2);
    EXPECT_EQ(places[1].Shown, -1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(room.Child("A" + std::to_string(i)).IsActive(), i == 2);
        EXPECT_FALSE(room.Child("B" + std::to_string(i)).IsActive());
    }
}

TEST_F(Mechanisms, ShowOneOfShowsOneNoneOrTheFirstFew) {
    ShowOneOf lights(std::array{&room.Child("0"), &room.Child("1"), &room.Child("2"), &room.Child("3")});
    const auto shown = [&] {
        std::string pattern;
        for (const Object* light : lights.Choices) pattern += light->IsActive() ? '1' : '0';
        return pattern;
    };
    lights.Show(1);
    EXPECT_EQ(shown(), "0100");
    // Indices run from 0 to 3, so 4 is out of range and hides every light, leaving Shown at -1 and
    // not at 4.
    lights.Show(4);
    EXPECT_EQ(shown(), "0000");
    EXPECT_EQ(lights.Shown, -1);
    lights.ShowFirst(3);
    EXPECT_EQ(shown(), "1110");
}

}  // namespace
}  // namespace Pellmire
