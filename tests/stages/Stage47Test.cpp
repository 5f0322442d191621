#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "puzzles/mechanisms/LightLine.h"
#include "walkthroughs/Stage47.h"

namespace Pellmire {
namespace {

using namespace Stage47;

constexpr int Stage = 47;
constexpr int LampSlot = 2;
/// The lower left of each figure, empty in the sum as it is first laid.
constexpr int MissingSegment = 4;

class Stage47Room : public testing::Test {
protected:
    explicit Stage47Room(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) { player.EnterStage(Stage); }

    bool Shown(const std::string& path) { return player.Part(path).IsActive(); }
    bool TakesTaps(const std::string& path) { return player.Part(path).Get<Collider>().Enabled; }
    LightLine& Contact(int box, int bulb, int contact) {
        return player.Part(BoxLid(box) + "/Bulb" + std::to_string(bulb) + "/" + std::to_string(contact))
            .Get<LightLine>();
    }
    bool Lit(int box, int bulb) { return Shown(BoxLid(box) + "/Bulb" + std::to_string(bulb) + "/Glow"); }
    /// Which slots of the sum hold a stick that shows.
    std::string Sum() {
        std::string slots;
        for (int slot = 0; slot < 35; ++slot) slots += Shown(Stick(slot)) ? '1' : '0';
        return slots;
    }
    static std::string StartSum() {
        std::string slots;
        for (int slot = 0; slot < 35; ++slot) slots += slot % 7 == MissingSegment ? '0' : '1';
        return slots;
    }

    Player player;
};

TEST_F(Stage47Room, TheWheelsOpenTheFlapOnTheTapThatCompletesTheirFigures) {
    player.Tap(WheelFlap);
    player.WaitForRest();
    // Round past the figures once on the last wheel: only the tap that completes 3, 5, 2, 4 opens it.
    TurnWheels(player, {3, 5, 2, 3});
    for (int tap = 0; tap < 6; ++tap) player.Tap(Wheel(3));
    player.Wait(0.5f);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.Tap(Wheel(3));
    player.Wait(0.3f);
    // Solved: the wheels take no more taps, the view is left after a second and the flap opens a second later.
    EXPECT_FALSE(TakesTaps(Wheel(0)));
    player.WaitFor(CurrentState::Play);
    player.Wait(2);
    EXPECT_TRUE(player.CanReach(player.Item(3)));
}

TEST_F(Stage47Room, OnlyEverySecondMoveIsTestedAndAWrongPairLaysTheSumAfresh) {
    player.Tap(Bench);
    player.WaitForRest();
    ASSERT_EQ(Sum(), StartSum());

    // The first stick of the answer, then that same stick on to the second place: two moves, but not the answer.
    MoveStick(player, 2, 25);
    std::string first = StartSum();
    first[2] = '0';
    first[25] = '1';
    EXPECT_EQ(Sum(), first) << "a single move is not tested";
    MoveStick(player, 25, 32);
    // The test comes half a second after the move, then the sum blinks for two seconds and is laid afresh.
    player.Wait(1);
    EXPECT_NE(Sum(), StartSum());
    player.Wait(2);
    EXPECT_EQ(Sum(), StartSum());
    EXPECT_FALSE(player.Item(LampSlot).Get<Collider>().Enabled);

    // The right pair, in the other order: the match is struck, and only once it has reached the wick can the lamp be
    // taken.
    MoveStick(player, 23, 32);
    MoveStick(player, 2, 25);
    player.Wait(2);
    EXPECT_FALSE(player.Item(LampSlot).Get<Collider>().Enabled);
    player.WaitFor(CurrentState::Play);
    EXPECT_TRUE(player.Item(LampSlot).Get<Collider>().Enabled);
    // The camera is taken to the lamp as its flame lights, and the lamp can be taken from there.
    player.WaitForRest();
    EXPECT_EQ(player.Rig().Pivot, (Vector3{-20.37f, -1.5f, 3.37f}));
    EXPECT_TRUE(player.CanReach(player.Item(LampSlot)));
}

TEST_F(Stage47Room, WithBothBoxesOpenEveryMatchOfTheSumTakesATapInItsView) {
    // The second box first, as a player who meets it first would.
    LightTheBox(player, 1);
    LightTheBox(player, 0);
    player.Tap(Bench);
    player.WaitForRest();
    // Aim gives a spot only where the game's own ray meets the stick, clear of the lids.
    for (int slot = 0; slot < 35; ++slot) {
        if (slot % 7 != MissingSegment) player.Aim(Stick(slot));
    }
    // The answer ends on the result's last figure, the lowest on the board.
    MoveStick(player, 2, 25);
    MoveStick(player, 23, 32);
    player.WaitFor(CurrentState::Play);
    EXPECT_TRUE(player.Item(LampSlot).Get<Collider>().Enabled);
}

TEST_F(Stage47Room, EachBulbWantsItsBoxsCharges) {
    struct Case {
        int Box, Bulb;
        std::vector<int> Charges;
        bool Lit;
    };
    const Case cases[] = {
        {0, 0, {-1, 1}, true},     {0, 0, {1, -1}, false},     {0, 1, {-1, 0}, false},   {1, 1, {1, -1}, true},
        {1, 1, {-1, 1}, true},     {1, 1, {1, 1}, false},      {1, 0, {0, 1, -1}, true}, {1, 2, {-1, 0, 1}, true},
        {1, 0, {1, 1, -1}, false}, {1, 2, {1, -1, -1}, false}, {1, 0, {0, 0, 1}, false},
    };
    for (const int box : {0, 1}) {
        player.Tap(BoxLid(box));
        player.WaitForRest();
        for (const Case& test : cases) {
            if (test.Box != box) continue;
            for (std::size_t contact = 0; contact < test.Charges.size(); ++contact) {
                Contact(box, test.Bulb, static_cast<int>(contact)).CurrentType = test.Charges[contact];
            }
            player.Step();
            EXPECT_EQ(Lit(box, test.Bulb), test.Lit) << "box " << box << " bulb " << test.Bulb;
            for (std::size_t contact = 0; contact < test.Charges.size(); ++contact) {
                Contact(box, test.Bulb, static_cast<int>(contact)).CurrentType = 0;
            }
        }
        player.LeaveView();
        player.WaitForRest();
    }
}

TEST_F(Stage47Room, ATilePickedFromACellHoversOverItAndGoesBackOnIt) {
    player.Tap(BoxLid(0));
    player.WaitForRest();
    const auto& [tile, cell] = Wiring[0][0];
    player.Tap(Tile(0, tile));
    player.Tap(Cell(0, cell));
    player.Wait(2);
    const Vector3 laid = player.Part(Tile(0, tile)).LocalPosition();
    EXPECT_EQ(laid, player.Part(Cell(0, cell)).LocalPosition());

    player.Tap(Tile(0, tile));
    player.Wait(1);
    const Vector3 hovering = player.Part(Tile(0, tile)).LocalPosition();
    EXPECT_FLOAT_EQ(hovering.x, laid.x);
    EXPECT_FLOAT_EQ(hovering.z, laid.z);
    EXPECT_FLOAT_EQ(hovering.y, laid.y + 0.05f);
    // Seen from above the lift hardly shows: a frame round it marks it as the one in hand.
    const std::string chosen = BoxLid(0) + "/Line/Chosen";
    EXPECT_TRUE(player.Part(chosen).IsActive());
    EXPECT_EQ(player.Part(chosen).LocalPosition(), hovering);
    // Its bulb went dark the moment its wire left the contact.
    EXPECT_EQ(Contact(0, 0, 0).CurrentType, 0);

    // Left in the air, it still hovers on the next visit to the view, and is laid back where it came from.
    player.LeaveView();
    player.WaitForRest();
    player.Tap(BoxLid(0));
    player.WaitForRest();
    player.Tap(Cell(0, cell));
    player.Wait(2);
    EXPECT_EQ(player.Part(Tile(0, tile)).LocalPosition(), laid);
    EXPECT_FALSE(player.Part(chosen).IsActive());
    EXPECT_EQ(Contact(0, 0, 0).CurrentType, -1);
}

TEST_F(Stage47Room, ANewVisitStartsEveryBoxAndTheSumAfreshWithNothingLeftCharged) {
    LightTheBox(player, 0);
    ASSERT_TRUE(Lit(0, 0));
    // In the second box, a tile is left on its way to its cell, hidden, and the sum with a stick in the air.
    player.Tap(BoxLid(1));
    player.WaitForRest();
    const auto& [tile, cell] = Wiring[1][0];
    player.Tap(Tile(1, tile));
    player.Tap(Cell(1, cell));
    player.Wait(0.7f);
    ASSERT_FALSE(Shown(Tile(1, tile)));
    player.LeaveView();
    player.WaitForRest();
    player.Tap(Bench);
    player.WaitForRest();
    player.Tap(Stick(2));
    player.Wait(0.5f);
    const Vector3 lifted = player.Part(Stick(2)).LocalPosition();
    player.Leave();
    player.EnterStage(Stage);

    // Everything is as first laid out: shown, at rest, dark and uncharged, and the first box shut and unsolved.
    for (const int box : {0, 1}) {
        for (int each = 0; each < 6 + 2 * box; ++each) EXPECT_TRUE(Shown(Tile(box, each))) << box << " " << each;
    }
    // The tile that was on its way is back in the tray, off the cell it was being laid on.
    EXPECT_GT(glm::distance(player.Part(Tile(1, tile)).LocalPosition(), player.Part(Cell(1, cell)).LocalPosition()),
              0.1f);
    EXPECT_EQ(Contact(0, 0, 0).CurrentType, 0);
    EXPECT_EQ(Contact(0, 1, 1).CurrentType, 0);
    EXPECT_NE(player.Part(Stick(2)).LocalPosition(), lifted);
    EXPECT_EQ(player.Part(Stick(2)).LocalPosition(), player.Part(Mark(2)).LocalPosition());
    EXPECT_EQ(Sum(), StartSum());
    player.Tap(BoxLid(0));
    player.Wait(3);
    EXPECT_FALSE(Lit(0, 0));
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

class Stage47FoundLamp : public Stage47Room {
protected:
    Stage47FoundLamp() : Stage47Room(RecordWithFinds(Stage, "00100")) {}
};

TEST_F(Stage47FoundLamp, StaysPutAwayWhenTheSumIsPutRightAgain) {
    const Vector3 parked = player.Item(LampSlot).LocalPosition();
    PutTheSumRight(player);
    EXPECT_FALSE(player.Item(LampSlot).Get<Collider>().Enabled);
    EXPECT_EQ(player.Item(LampSlot).LocalPosition(), parked);
    EXPECT_EQ(player.Score(), "00100");
}

}  // namespace
}  // namespace Pellmire
