/*
 * Plays a room with a wall calendar, a wall clock, a phone and a picture frame. Calendar and clock
 * follow one pattern: a tap opens the view, taps turn the wheels or hands, the right reading
 * closes the view, and the camera goes to watch item 4 or item 3 come out. Date and Time read the
 * answer back from the parts' rotations after waiting for them to rest. Aliases of the room
 * fixture give groups of tests their own suite names, and derived fixtures start from a save with
 * one find.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/scene/Camera.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::Not;

constexpr int Stage = 16;
/// Every wheel of the calendar at its first face, as the room is built.
constexpr Quaternion WheelZero{0.6532815f, -0.2705975f, -0.2705981f, -0.6532817f};
/// The taps on wheels 0 to 7 that take 1998 07 28 to 2021 12 25.
constexpr std::array<int, 8> DateTaps{1, 1, 3, 3, 1, 5, 0, 7};

/// The degrees by which a part has turned from `zero` about its own x axis, from 0 to 360.
float TurnAboutX(Quaternion zero, Quaternion now) {
    const Quaternion turn = zero.Inverse() * now;
    // Reads x and w alone, which is enough while the turn is purely about x. For 36 degrees these
    // are sin 18 and cos 18, so atan2 gives 18 and the doubling 36.
    const float degrees = 2 * std::atan2(turn.x, turn.w) / RadiansPerDegree;
    // The doubled angle can be negative, and fmod keeps the sign of its dividend. Adding 720 first
    // keeps it positive: -36 becomes 684 and then 324.
    return std::fmod(degrees + 720, 360.0f);
}

class Stage16Room : public testing::Test {
protected:
    explicit Stage16Room(PlayerOptions options = {}) : player(std::move(options)) { player.EnterStage(Stage); }

    /// What the calendar's eight wheels read, once they have come to rest.
    std::string Date() {
        player.Wait(1);
        std::string date;
        for (int wheel = 0; wheel < 8; ++wheel) {
            // Wheels 4 and 6 have eight faces on which their few digits repeat: face 5 of wheel 4
            // reads 1, and face 6 of wheel 6 reads 2.
            const int faces = wheel == 4 || wheel == 6 ? 8 : 10;
            const Object& part = player.Part("WallCalendar/" + std::to_string(wheel));
            // Rounds to the nearest face, so small errors in the rotation do no harm. The
            // remainder folds a full turn back: 359.9 degrees on ten faces rounds to 10, which is
            // face 0.
            const int face =
                static_cast<int>(std::lround(TurnAboutX(WheelZero, part.Rotation()) * faces / 360)) % faces;
            date += std::to_string(wheel == 4 ? face % 2 : wheel == 6 ? face % 4 : face);
        }
        return date;
    }

    /// Taps each wheel so often, as fast as a finger can, in a view that is open already.
    void TapWheels(const std::array<int, 8>& taps) {
        for (int wheel = 0; wheel < 8; ++wheel) {
            if (taps[wheel] == 0) continue;
            const Vector2 point = player.Aim("WallCalendar/" + std::to_string(wheel));
            // The wheels count taps that come while they still turn, unlike the clock's hands, so
            // one point and no waits will do.
            for (int i = 0; i < taps[wheel]; ++i) player.TapAt(point);
        }
    }

    /// The hour and the minutes that the clock's hands show, once they have come to rest.
    std::string Time() {
        player.Wait(1.5f);
        const auto step = [&](const char* hand) {
            const float degrees = player.Part(std::string("WallClock/Door/") + hand).LocalEulerAngles().z;
            // The 0.01 lifts an angle that falls just short of a mark: 89.9 degrees is 2.997 steps
            // and still reads 3. Rounding down lets an hour hand between two hours read as the
            // earlier one, and the remainder turns 12 into 0.
            return static_cast<int>(std::floor(degrees / 30 + 0.01f)) % 12;
        };
        const int hour = step("0") == 0 ? 12 : step("0");
        return std::to_string(hour) + ":" + std::to_string(step("1") * 5);
    }

    /// Taps the hour hand (0) or the minute hand (1), waiting for each to stand still again.
    void TapHands(std::string_view hands) { player.TapEach("WallClock/Door/#", hands, 0.8f); }

    bool IsParked(int slot) { return player.Item(slot).LocalPosition() == HiddenObject::ParkingPosition; }

    /// Where a point of a hand is on the screen: this far in world units from the middle of the face along the hand,
    /// and aside to its right.
    Vector2 OnHand(int hand, float along, float aside = 0) {
        const Object& part = player.Part("WallClock/Door/" + std::to_string(hand));
        // The matrix columns are the hand's own axes in world space, y along it and x aside.
        // Normalizing them takes out the scale, which would otherwise stretch the distances.
        const Matrix& world = part.WorldMatrix();
        const Vector3 point =
            part.Position() + Normalized(Vector3(world[1])) * along + Normalized(Vector3(world[0])) * aside;
        return Vector2(InputManager::instance->MainCamera->WorldToScreenPoint(point));
    }

    /// Whether the object is on the screen as the camera now stands, and nothing hides the middle of it.
    bool InSight(const Object& target) {
        // Uses the camera as it is and, unlike player.Aim, does not move it, so tests can check
        // where the game itself has put it.
        const Vector2 point(InputManager::instance->MainCamera->WorldToScreenPoint(target.Position()));
        const Screen& screen = player.GetScene().GetScreen();
        if (point.x < 0 || point.x > Screen::Width || point.y < 0 || point.y > screen.Height) return false;
        const auto hit = Raycast(player.GetScene(), InputManager::instance->MainCamera->ScreenPointToRay(point));
        // The hit must be the object itself; another part in front of it, even a child of its own,
        // counts as hiding it.
        return hit && hit->Target == &target;
    }

    Player player;
};

using Stage16Calendar = Stage16Room;

TEST_F(Stage16Calendar, EachWheelGoesRoundThroughItsOwnFaces) {
    EXPECT_EQ(Date(), "19980728");
    player.Tap("WallCalendar");
    // The tens of the month read 0 and 1 by turns, and the tens of the day 0 to 3; the others 0 to 9.
    TapWheels({1, 1, 0, 0, 1, 0, 1, 0});
    EXPECT_EQ(Date(), "20981738");
    TapWheels({0, 0, 0, 0, 7, 0, 5, 2});
    // Wheel 4 has now had 1 + 7 = 8 taps, a full round, and reads 0 again. Wheel 6 went on from 3
    // by five steps, 0, 1, 2, 3 and 0.
    EXPECT_EQ(Date(), "20980700");
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_THAT(player.Sounds, Not(Contains("right")));
}

class Stage16CalendarFaces : public Stage16Room, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Stage16CalendarFaces, AnyFaceThatReadsTheDateOpensIt) {
    // Wheel 5 shows how the counts come about: from 7 it takes five taps, over 8, 9, 0 and 1, to
    // reach 2.
    std::array<int, 8> taps = DateTaps;
    std::tie(taps[4], taps[6]) = GetParam();
    player.Tap("WallCalendar");
    TapWheels(taps);
    EXPECT_EQ(Date(), "20211225");
    player.Wait(3);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_EQ(std::ranges::count(player.Sounds, "right"), 1);
    player.Find(4);
    EXPECT_FALSE(player.CanReach("WallCalendar"));
}

// Wheel 4 reads 1 on every odd face, hence 1, 3, 5 or 7 taps. Wheel 6 starts on a 2 and shows it
// again four faces on, hence 0 or 4.
INSTANTIATE_TEST_SUITE_P(MonthAndDayTens, Stage16CalendarFaces,
                         testing::Values(std::pair{1, 0}, std::pair{3, 4}, std::pair{5, 4}, std::pair{7, 0}));

TEST_F(Stage16Calendar, AWrongDateStaysAndPlaysNothing) {
    std::array<int, 8> taps = DateTaps;
    taps[7] = 6;
    player.Tap("WallCalendar");
    TapWheels(taps);
    player.Wait(4);
    EXPECT_EQ(Date(), "20211224");
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_THAT(player.Sounds, Not(Contains("right")));
    EXPECT_FALSE(player.CanReach(player.Item(4)));

    // Leaving keeps the wheels where they are.
    player.LeaveView();
    player.Tap("WallCalendar");
    // The one missing tap completes the date, so the wheels were kept and the view still checks
    // them when entered again.
    TapWheels({0, 0, 0, 0, 0, 0, 0, 1});
    player.Wait(4.5f);
    EXPECT_TRUE(player.CanReach(player.Item(4)));
}

TEST_F(Stage16Calendar, TheRightDateHoldsTheWheelsUntilTheCardIsOut) {
    player.Tap("WallCalendar");
    TapWheels(DateTaps);
    // This extra tap would make the day 26 if the wheels still answered.
    TapWheels({0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(Date(), "20211225");
    player.Wait(3);
    player.Find(4);
}

TEST_F(Stage16Calendar, ARestartWhileTheDateIsCheckedLeavesTheCardIn) {
    player.Tap("WallCalendar");
    TapWheels(DateTaps);
    player.Restart();
    // Outlasts the time in which a right date brings the card out, so a check left running from
    // before the restart would be noticed.
    player.Wait(5);
    EXPECT_THAT(player.Sounds, Not(Contains("card-out")));
    EXPECT_FALSE(player.CanReach(player.Item(4)));
    EXPECT_EQ(Date(), "19980728");
    player.Tap("WallCalendar");
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

TEST_F(Stage16Calendar, TheCameraComesBackToWatchTheCardRise) {
    player.Tap("WallCalendar");
    TapWheels(DateTaps);
    player.Wait(4);
    player.WaitForRest();
    // It rises once the camera stands.
    player.Wait(0.5f);
    EXPECT_TRUE(InSight(player.Item(4)));
}

TEST_F(Stage16Calendar, TheRisingCardTakesTheFirstTapOnIt) {
    player.Tap("WallCalendar");
    TapWheels(DateTaps);
    const Object& card = player.Item(4);
    player.WaitUntil([&] { return InSight(card); }, "the card to show");
    player.TapAt(Vector2(InputManager::instance->MainCamera->WorldToScreenPoint(card.Position())));
    player.Wait(0.2f);
    EXPECT_EQ(player.Score().at(4), '1');
}

TEST_F(Stage16Calendar, AFoundCardStaysOutOfSight) {
    player.Tap("WallCalendar");
    TapWheels(DateTaps);
    player.Wait(4);
    player.Find(4);
    for (int step = 0; step < 120; ++step) {
        // Checked after every step, because a card that came back for a single frame would slip
        // past one check at the end.
        player.Step();
        ASSERT_TRUE(IsParked(4)) << "after " << step << " steps";
    }
}

class Stage16SolvedCalendar : public Stage16Room {
protected:
    Stage16SolvedCalendar() : Stage16Room({.Save = RecordWithFinds(Stage, "00001")}) {}
};

TEST_F(Stage16SolvedCalendar, ShowsTheDateAndCannotBeEnteredAgain) {
    EXPECT_EQ(Date(), "20211225");
    player.Wait(60);
    EXPECT_TRUE(IsParked(4));
    EXPECT_FALSE(player.CanReach("WallCalendar"));
    EXPECT_EQ(Time(), "3:0");
}

using Stage16Clock = Stage16Room;

TEST_F(Stage16Clock, TheMinutesCarryIntoTheHourButNotTheOtherWay) {
    EXPECT_EQ(Time(), "3:0");
    player.Tap("WallClock");
    // Twelve steps of five minutes make an hour, so 3:0 becomes 4:0. Eight hour steps then lead
    // from 4 to 12 and leave the minutes alone.
    TapHands("111111111111");
    EXPECT_EQ(Time(), "4:0");
    TapHands("00000000");
    EXPECT_EQ(Time(), "12:0");
    TapHands("1");
    EXPECT_EQ(Time(), "12:5");
}

TEST_F(Stage16Clock, AHandThatIsStillTurningIgnoresATap) {
    player.Tap("WallClock");
    const Vector2 hour = player.Aim("WallClock/Door/0");
    player.TapAt(hour);
    // The second tap falls within the first turn; had it counted, the clock would read 5:0.
    player.Wait(0.2f);
    player.TapAt(hour);
    EXPECT_EQ(Time(), "4:0");
    EXPECT_EQ(std::ranges::count(player.Sounds, "clock-hand"), 1);
}

class Stage16ClockHands : public Stage16Room,
                          public testing::WithParamInterface<std::tuple<int, float, const char*>> {};

TEST_P(Stage16ClockHands, EachHandTakesATapAnywhereAlongIt) {
    const auto [hand, along, time] = GetParam();
    player.Tap("WallClock");
    player.WaitForRest();
    player.TapAt(OnHand(hand, along));
    EXPECT_EQ(Time(), time);
}

// The hour hand reaches 1.7 from the middle, the minute hand 3.1.
INSTANTIATE_TEST_SUITE_P(NearTheMiddleHalfwayAndAtTheTip, Stage16ClockHands,
                         testing::Values(std::tuple{0, 0.5f, "4:0"}, std::tuple{0, 1.5f, "4:0"},
                                         std::tuple{1, 1.0f, "3:5"}, std::tuple{1, 1.6f, "3:5"},
                                         std::tuple{1, 2.9f, "3:5"}));

TEST_F(Stage16Clock, WhereTheHandsCrossTheHourHandTakesTheTapAndTheMinuteHandBeyondIt) {
    player.Tap("WallClock");
    TapHands("000000000");
    ASSERT_EQ(Time(), "12:0");
    // Both hands point at 12 here. A distance of 1 lies within the hour hand's reach of 1.7, so
    // the hour moves although the point is taken on the minute hand; at 2.6 further down there is
    // the minute hand alone.
    player.TapAt(OnHand(1, 1));
    EXPECT_EQ(Time(), "1:0");
    TapHands("00000000000");
    ASSERT_EQ(Time(), "12:0");
    player.TapAt(OnHand(1, 2.6f));
    EXPECT_EQ(Time(), "12:5");
}

TEST_F(Stage16Clock, TenPastTenSwingsTheFaceOpenOnce) {
    player.Tap("WallClock");
    // Seven steps from 3 give 10:0, at which the face must still be shut; two minute steps then
    // make it 10:10.
    TapHands("0000000");
    EXPECT_FALSE(player.CanReach(player.Item(3)));
    TapHands("11");
    player.Wait(3);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_EQ(std::ranges::count(player.Sounds, "clock-face"), 1);
    EXPECT_FALSE(player.CanReach("WallClock"));
    player.Find(3);
}

TEST_F(Stage16Clock, TheCameraComesBackToWatchTheFaceSwingOpen) {
    player.Tap("WallClock");
    TapHands("000000011");
    EXPECT_EQ(std::ranges::count(player.Sounds, "right"), 1);
    player.Wait(3);
    player.WaitForRest();
    EXPECT_TRUE(InSight(player.Item(3)));
}

TEST_F(Stage16Clock, ARestartWhileTheTimeIsCheckedKeepsTheFaceShut) {
    player.Tap("WallClock");
    TapHands("00000001");
    // TapHands has stopped at 10:5. The finishing tap is a plain Tap, since the wait in TapHands
    // would let the check run on before the restart.
    player.Tap("WallClock/Door/1");
    player.LeaveView();
    player.Restart();
    player.Wait(5);
    EXPECT_THAT(player.Sounds, Not(Contains("clock-face")));
    EXPECT_EQ(Time(), "3:0");
    EXPECT_FALSE(player.CanReach(player.Item(3)));
    player.Tap("WallClock");
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

class Stage16OpenClock : public Stage16Room {
protected:
    // The fourth character stands for item 3, so the clock is solved and the calendar is not.
    Stage16OpenClock() : Stage16Room({.Save = RecordWithFinds(Stage, "00010")}) {}
};

TEST_F(Stage16OpenClock, StandsOpenAtTenPastTenAndTheCalendarStillAtItsOldDate) {
    EXPECT_EQ(Time(), "10:10");
    EXPECT_FALSE(player.CanReach("WallClock"));
    EXPECT_FALSE(player.CanReach(player.Item(3)));
    EXPECT_EQ(Date(), "19980728");
    player.Tap("WallCalendar");
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

using Stage16Partition = Stage16Room;

TEST_F(Stage16Partition, ThePhoneShowsTheTimeUntilItIsTappedAgainOrTheRoomRestarts) {
    const Object& screen = player.Part("WallPhone/Screen");
    EXPECT_FALSE(screen.IsShown());
    player.Tap("WallPhone");
    EXPECT_TRUE(screen.IsShown());
    player.Tap("WallPhone");
    EXPECT_FALSE(screen.IsShown());
    player.Tap("WallPhone");
    player.Restart();
    EXPECT_FALSE(screen.IsShown());
}

TEST_F(Stage16Partition, TheDarkPhoneBlinksAndATapOnItsButtonSwitchesItOn) {
    const Object& light = player.Part("WallPhone/Light");
    bool lit = false, dark = false;
    for (int step = 0; step < 90; ++step) {
        player.Step();
        (light.IsShown() ? lit : dark) = true;
    }
    EXPECT_TRUE(lit && dark);
    player.Aim("WallPhone");
    // The box is in the light's local space; the button is taken a tenth of the way in from its
    // Min corner on each axis.
    const Bounds box = light.Get<Model>().Shape->Box();
    // Near its lower left: on the button of the stand.
    const Vector3 button = TransformPoint(light.WorldMatrix(), box.Min + (box.Max - box.Min) * 0.1f);
    // Taps in the lit phase of the blink, so the result does not depend on where the loop above
    // left off.
    player.WaitUntil([&] { return light.IsShown(); }, "the light");
    player.TapAt(Vector2(InputManager::instance->MainCamera->WorldToScreenPoint(button)));
    EXPECT_TRUE(player.Part("WallPhone/Screen").IsShown());
}

TEST_F(Stage16Partition, ThePhoneAnswersFromInsideTheClocksView) {
    player.Tap("WallClock");
    player.Tap("WallPhone");
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_TRUE(player.Part("WallPhone/Screen").IsShown());
}

TEST_F(Stage16Partition, TheFrameTiltsOnItsNailAndTheEnvelopeItKnocksLooseStaysInSightAndGlints) {
    const Object& envelope = player.Item(1);
    const Object& glint = envelope.Child("Glint");
    const float rest = envelope.LocalPosition().y;
    EXPECT_FALSE(player.CanReach(envelope));
    EXPECT_FALSE(glint.IsActive());
    player.Tap("PhotoFrame");
    player.Wait(2);
    EXPECT_TRUE(player.CanReach(envelope));
    // Lower than before: the envelope has slipped down, which is why it stays in reach once the
    // frame hangs straight again.
    EXPECT_LT(envelope.LocalPosition().y, rest);
    EXPECT_TRUE(glint.IsActive());
    // Swung back, the frame no longer hides the corner that has slipped out below it.
    player.Tap("PhotoFrame");
    player.Wait(2);
    EXPECT_TRUE(player.CanReach(envelope));
    // A restart puts it back behind the frame.
    player.Restart();
    player.Wait(2);
    EXPECT_FLOAT_EQ(envelope.LocalPosition().y, rest);
    EXPECT_FALSE(player.CanReach(envelope));
    EXPECT_FALSE(glint.IsActive());
}

}  // namespace
}  // namespace Pellmire
