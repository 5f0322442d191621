/*
 * Plays stage 34 through a simulated player and checks its punch machine, its mole game and the
 * padlocked iron door with the drawer. Entering the stage comes first, from an open record or from
 * one with finds already in it; taps, holds and waits then drive the scene, and the checks read
 * object state, positions, recorded sounds and the player's state. The games share one room and
 * one view at a time, so several tests leave or win one game while another is about to be entered.
 * Waits are in simulated seconds and often sit just before or after the moment under test.
 */
#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "engine/scene/Camera.h"
#include "walkthroughs/Stage34.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::Not;
using namespace Stage34;

constexpr int Stage = 34;
constexpr int CanSlot = 1, PlushSlot = 2, BeltSlot = 3, GloveSlot = 4;
/// The plush is one of the moles, the last.
constexpr int PlushMole = 8;
constexpr float MoleUpHeight = 0.844f, MoleDownHeight = 0.7499504f;
// Compared through Angle with a tolerance of 1, not for equality, so the door need only come to
// rest close to this rotation.
constexpr Quaternion IronDoorOpened{0, 0.9556854f, 0, -0.2943906f};

class Stage34Machine : public testing::Test {
protected:
    // The derived fixtures pass a record with finds; it has to be in the player before EnterStage,
    // which sets the room up from it.
    explicit Stage34Machine(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    // Reads the collider's switch alone. An object can be in plain sight and still give false
    // here, as the pad does while another view is open.
    bool TakesTaps(const std::string& part) { return player.Part(part).Get<Collider>().Enabled; }
    bool Shown(const std::string& part) { return player.Part(part).IsActive(); }
    float Height(const std::string& part) { return player.Part(part).LocalPosition().y; }
    /// The three figures on the punch display, "" while none shows.
    std::string Display() {
        // Objects are named by place and then digit: with "09", "13" and "20" active the display
        // reads "930". Two digits lit in one place would make the string longer than three, so the
        // size check notices that too.
        std::string shown;
        for (int figure = 0; figure < 3; ++figure) {
            for (int digit = 0; digit < 10; ++digit) {
                if (Shown(std::to_string(figure) + std::to_string(digit))) shown += static_cast<char>('0' + digit);
            }
        }
        return shown;
    }
    /// The mole counter as it reads: its tens sign and its units digit.
    std::string Counter() {
        // The only tens sign is a 1, so twelve is "MoleCount00" with "MoleCount2". With no sign
        // lit the result is "", which is how a won game reads.
        std::string shown = Shown("MoleCount00") ? "1" : "";
        for (int digit = 0; digit < 10; ++digit) {
            if (Shown("MoleCount" + std::to_string(digit))) shown += static_cast<char>('0' + digit);
        }
        return shown;
    }

    Player player;
};

TEST_F(Stage34Machine, TheHoldSetsTheScoreAndOnlyTheChampionsScoreWinsTheBelt) {
    struct Case {
        float Seconds;
        std::string Score;
    };
    StartThePunch(player);
    // The champion's hold comes last because it ends the game, and the earlier punches need the
    // machine still open. It is no matter of the longest hold: 3.5 s gives 990, which wins
    // nothing.
    for (const Case& test :
         {Case{0.1f, "900"}, Case{1.0f, "930"}, Case{2.45f, "980"}, Case{3.5f, "990"}, Case{ChampionHold, "970"}}) {
        SCOPED_TRACE(test.Seconds);
        // Without this, the sounds of an earlier punch would satisfy the checks for a later one.
        player.Sounds.clear();
        Punch(player, test.Seconds);
        // The figures roll for 0.9 s after the pad has flown, a quarter of a second.
        player.Wait(0.9f);
        EXPECT_EQ(Display().size(), 3u) << "still rolling";
        // That makes 1.3 s since the punch, past the 1.15 s of flight and rolling.
        player.Wait(0.4f);
        EXPECT_THAT(player.Sounds, Contains("punch-thump"));
        EXPECT_THAT(player.Sounds, Contains("score-tick"));
        if (test.Score != "970") {
            EXPECT_EQ(Display(), test.Score);
            // Back at rest, the pad takes another punch; the belt stays away.
            player.Wait(0.7f);
            EXPECT_EQ(player.State(), CurrentState::InPuzzle);
            EXPECT_FALSE(Shown(player.Item(BeltSlot).Name()));
        }
    }
    // Read before the wait below, since the display is blank by the time play resumes.
    EXPECT_EQ(Display(), "970");
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(Display(), "") << "the display gives way to the prize";
    EXPECT_TRUE(player.Item(BeltSlot).IsActive());
    EXPECT_FALSE(player.CanReach(PunchButton)) << "the game is won";
    player.Find(BeltSlot);
}

TEST_F(Stage34Machine, APadLetGoOverNothingStillFlies) {
    StartThePunch(player);
    player.TouchDown(player.Aim(Pad));
    player.Hold(ChampionHold);
    // Slid off the machine altogether, to where nothing lies under the finger.
    const auto missesAll = [&](Vector2 point) {
        // Raycast gives an empty optional when the ray meets nothing.
        return !Raycast(player.GetScene(), InputManager::instance->MainCamera->ScreenPointToRay(point));
    };
    std::optional<Vector2> off;
    // Searches downwards from nine tenths of the screen's height in steps of 40, near the left and
    // right edges, and keeps the first point that misses everything.
    for (float y = player.GetScene().GetScreen().Height * 0.9f; y > 0 && !off; y -= 40) {
        for (const float x : {40.0f, Screen::Width - 40}) {
            if (!off && missesAll({x, y})) off = Vector2(x, y);
        }
    }
    ASSERT_TRUE(off);
    player.MoveTo(*off, 4);
    player.Lift();
    player.WaitFor(CurrentState::Play);
    EXPECT_TRUE(player.Item(BeltSlot).IsActive());
}

TEST_F(Stage34Machine, TheFirstMoleComesThreeSecondsInAndTwentyHitsPayOut) {
    StartThePunch(player);
    player.LeaveView();
    player.Tap(MoleButton);
    EXPECT_THAT(player.Sounds, Contains("arcade-start"));
    // The two waits bracket the three-second mark: nothing at 2.9 s, a mole by 3.1 s.
    player.Wait(2.9f);
    EXPECT_EQ(MoleUp(player), -1);
    player.Wait(0.2f);
    EXPECT_NE(MoleUp(player), -1);
    EXPECT_EQ(Counter(), "0");

    // Twelve hits here and eight after the break make the twenty, so the win also proves that the
    // count was kept.
    HitMoles(player, 12);
    EXPECT_EQ(Counter(), "12");
    EXPECT_THAT(player.Sounds, Contains("mole-bonk"));
    // Leaving keeps the count, and no mole comes up meanwhile.
    player.LeaveView();
    player.Wait(2);
    EXPECT_EQ(MoleUp(player), -1);
    StartTheMoles(player);
    HitMoles(player, 8);
    EXPECT_EQ(Counter(), "");
    EXPECT_FALSE(player.Item(CanSlot).IsActive()) << "the can comes out at the end of the win";
    player.WaitFor(CurrentState::Play);
    for (int mole = 0; mole < Moles; ++mole) EXPECT_FLOAT_EQ(Height(MolePath(mole)), MoleUpHeight) << mole;
    EXPECT_FALSE(player.CanReach(MoleButton));
    player.Find(PlushSlot);
    player.Find(CanSlot);
}

/// The shortest time that a mole stood up without being hit, over so many rises, of which every other is hit.
double ShortestStayUnhit(Player& player, int rises) {
    // The state of each mole at the previous step and the time it last rose; comparing with the
    // present state finds the rises and falls.
    std::array<bool, Moles> up{};
    std::array<double, Moles> rose{};
    double shortest = 10;
    std::size_t bonks = 0;
    // The callback holds references to the locals of this function, so it must be taken off the
    // player before the return.
    player.AfterStep = [&] {
        const std::size_t bonksNow = std::ranges::count(player.Sounds, std::string(HitSound));
        // True only in the step in which the number of hit sounds changed. A mole that goes down
        // in that step was hit, and its stay is not measured.
        const bool hit = std::exchange(bonks, bonksNow) != bonksNow;
        const double now = player.GetScene().Time();
        for (int mole = 0; mole < Moles; ++mole) {
            const bool isUp = player.Part(MolePath(mole)).Get<Collider>().Enabled;
            if (isUp && !up[mole]) rose[mole] = now;
            if (!isUp && up[mole] && !hit) shortest = std::min(shortest, now - rose[mole]);
            up[mole] = isUp;
        }
    };
    // Rises 0, 2, 4 and so on are tapped, the odd ones left alone.
    for (int rise = 0; rise < rises; ++rise) {
        const int mole = NextMole(player);
        if (rise % 2 == 0) player.Tap(MolePath(mole));
    }
    // With an even number of rises the last mole is not tapped; this gives it time to go down
    // while the callback still measures.
    player.Wait(1.5f);
    player.AfterStep = nullptr;
    return shortest;
}

// A hit mole that came up again soon kept the timer of the pop in which it was hit, and went down a frame after it
// rose, too soon for any finger.
TEST(Stage34Moles, OneThatIsNotHitStaysUpItsShortestTimeAtLeast) {
    for (const std::uint64_t seed : {1, 2}) {
        Player player({.Seed = seed});
        player.EnterStage(Stage);
        StartTheMoles(player);
        // Half the rises are hit, which is one hit short of a win, so the game goes on throughout:
        // 38 rises and 19 hits for a win at twenty. One frame is allowed off the 0.8 s because
        // times are sampled once a step.
        EXPECT_GE(ShortestStayUnhit(player, 2 * (HitsToWin - 1)), 0.8 - 1.0 / 60) << "seed " << seed;
    }
}

TEST_F(Stage34Machine, AWonMoleGameLeavesAPunchViewThatWasEnteredMeanwhileOpen) {
    StartTheMoles(player);
    HitMoles(player, HitsToWin);
    player.LeaveView();
    StartThePunch(player);
    // Time for the end of the mole win to play out behind the punch view, which it must not close.
    player.Wait(3);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_TRUE(TakesTaps(Pad));
    Punch(player, ChampionHold);
    player.WaitFor(CurrentState::Play);
    player.Find(BeltSlot);
}

TEST_F(Stage34Machine, NoSecondViewOpensWhileOneIsOpen) {
    StartThePunch(player);
    // The padlock lies in sight below the pad.
    const Vector2 padlock = player.Aim(Padlock);
    player.TapAt(padlock);
    player.Wait(1.5f);
    EXPECT_TRUE(TakesTaps(Pad));
    EXPECT_FALSE(TakesTaps(Dial(0)));
    player.LeaveView();
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Tap(Padlock);
    player.WaitForRest();
    EXPECT_TRUE(TakesTaps(Dial(0)));
    EXPECT_FALSE(TakesTaps(Pad));
}

TEST_F(Stage34Machine, TheWheelsTurnOneAtATimeAndOnlyTheirCodeDropsThePadlock) {
    player.Tap(Padlock);
    player.WaitForRest();
    // A tap on a wheel while another turns is not taken: this leaves 1 0 0 0.
    player.Tap(Dial(0));
    player.Tap(Dial(1));
    player.Wait(0.5f);
    // From 1 0 0 0 this gives 1 0 9 2, and the single turn further down gives the code, 1 0 9 3.
    // Had the early tap on the second wheel counted, the wheels would end at 1 1 9 3 and the
    // padlock would stay.
    TurnDials(player, {0, 0, 9, 2});
    player.Wait(2);
    EXPECT_TRUE(Shown(Padlock)) << "a wrong code does nothing";
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_THAT(player.Sounds, Not(Contains("padlock-open")));
    TurnDials(player, {0, 0, 0, 1});
    EXPECT_THAT(player.Sounds, Contains("padlock-open"));
    player.WaitFor(CurrentState::Play);
    EXPECT_FALSE(Shown(Padlock));
    player.Wait(3);
    EXPECT_LT(Angle(player.Part(IronDoor).Rotation(), IronDoorOpened), 1);

    // The drawer runs out and back at each tap.
    const Vector3 shut = player.Part(Drawer).LocalPosition();
    player.Tap(Drawer);
    player.Wait(0.5f);
    // Compared exactly, so the drawer must end on its target and not merely near it.
    EXPECT_EQ(player.Part(Drawer).LocalPosition(), Vector3(-0.136f, 0.2662443f, -0.7841669f));
    player.Tap(Drawer);
    player.Wait(0.5f);
    EXPECT_EQ(player.Part(Drawer).LocalPosition(), shut);
    player.Find(GloveSlot);
}

class Stage34PlushFound : public Stage34Machine {
protected:
    // One character per slot, counted from 0: the 1 at index 2 is the plush.
    Stage34PlushFound() : Stage34Machine(RecordWithFinds(Stage, "00100")) {}
};

TEST_F(Stage34PlushFound, AFoundPlushMoleNeverComesUpAgain) {
    StartTheMoles(player);
    int risen = 0;
    // Thirty seconds at sixty steps a second, looked at after each step so that even a brief rise
    // of the plush is caught.
    for (int step = 0; step < 30 * 60; ++step) {
        player.Step();
        ASSERT_FALSE(TakesTaps(MolePath(PlushMole))) << "step " << step;
        // Counts steps with a mole up, not separate rises; the check below needs only one.
        if (MoleUp(player) >= 0) ++risen;
    }
    EXPECT_GT(risen, 0) << "the other moles still come up";
    EXPECT_EQ(player.Item(PlushSlot).LocalPosition(), HiddenObject::ParkingPosition);
}

class Stage34Found : public Stage34Machine {
protected:
    // Can, belt and glove are found and the plush is not, so all three games count as won while
    // the plush is still there to take.
    Stage34Found() : Stage34Machine(RecordWithFinds(Stage, "01011")) {}
};

TEST_F(Stage34Found, AWonMoleGameStandsEveryMoleUpAndTheOtherGamesStayWon) {
    for (int mole = 0; mole < Moles; ++mole) EXPECT_FLOAT_EQ(Height(MolePath(mole)), MoleUpHeight) << mole;
    EXPECT_EQ(Counter(), "");
    EXPECT_FALSE(player.CanReach(MoleButton));
    EXPECT_FALSE(player.CanReach(PunchButton));
    EXPECT_FALSE(Shown(Padlock));
    EXPECT_LT(Angle(player.Part(IronDoor).Rotation(), IronDoorOpened), 1);
    player.Find(PlushSlot);
    EXPECT_EQ(player.Item(PlushSlot).LocalPosition(), HiddenObject::ParkingPosition);

    // A restart brings every object back and the games to their start.
    player.Restart();
    EXPECT_EQ(player.Score(), "00000");
    // The first eight moles start down; the plush, mole 8, is checked by its collider instead of
    // its height.
    for (int mole = 0; mole < 8; ++mole) EXPECT_FLOAT_EQ(Height(MolePath(mole)), MoleDownHeight) << mole;
    EXPECT_FALSE(TakesTaps(MolePath(8)));
    EXPECT_EQ(Counter(), "0");
    EXPECT_TRUE(Shown(Padlock));
    EXPECT_FALSE(player.CanReach(player.Item(GloveSlot)));
}

}  // namespace
}  // namespace Pellmire
