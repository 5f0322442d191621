#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "support/Sight.h"
#include "walkthroughs/Stage45.h"

namespace Pellmire {
namespace {

using namespace Stage45;
using testing::Contains;

constexpr int Stage = 45;
constexpr int JuiceSlot = 2;
constexpr std::array<int, 3> Capacity{8, 3, 5};
const std::string Potion = "FlaskTable/PotionFlask", Flame = "FlaskTable/FlaskTorch/Effect";
const std::string Juice = "FlaskTable/FlaskSet/Line/OrangeJuice";
const std::string Brew = "FlaskTable/FlaskTorch/Beaker1Liquid";

class Stage45Bench : public testing::Test {
protected:
    explicit Stage45Bench(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    /// The parts of water that a flask shows.
    int Marks(int flask) {
        int shown = 0;
        for (int mark = 0; mark < Capacity[flask]; ++mark) {
            shown += player.Part(Flask(flask) + "/" + std::to_string(mark)).IsActive();
        }
        return shown;
    }
    std::array<int, 3> Water() { return {Marks(0), Marks(1), Marks(2)}; }
    Vector3 Local(const std::string& part) { return player.Part(part).LocalPosition(); }
    bool Shows(const std::string& part) { return player.Part(part).IsActive(); }
    bool Touchable(const std::string& part) { return player.Part(part).Get<Collider>().Enabled; }
    /// How much of the part can be seen from the pose, from 0 to 1.
    float ShareSeen(const std::string& part, const CameraPose& pose) {
        return Sight(*InputManager::instance->MainCamera, player.Part(part)).ShareSeen(pose);
    }
    std::string Slot(int tube, int slot) { return Rack + "/Pos" + std::to_string(tube) + std::to_string(slot); }
    void EnterRack() {
        player.Tap(Rack);
        player.WaitForRest();
    }
    void EnterStand() {
        player.Tap(Stand);
        player.WaitForRest();
    }

    Player player;
};

// The decanting.

using Stage45Decanting = Stage45Bench;

TEST_F(Stage45Decanting, APourFillsTheTargetAsFarAsItHoldsAndTheSourceKeepsTheRest) {
    struct Case {
        std::vector<std::pair<int, int>> Pours;
        std::array<int, 3> Water;
    };
    const Case cases[] = {
        {{{0, 1}}, {5, 3, 0}},
        {{{0, 2}, {2, 1}}, {3, 3, 2}},
        {{{0, 2}, {2, 1}, {1, 0}, {2, 1}}, {6, 2, 0}},
        // Nothing to pour: the pour still runs, and the flask comes back to its stand.
        {{{1, 2}}, {8, 0, 0}},
    };
    for (const Case& pours : cases) {
        player.Restart();
        player.WaitForRest();
        EnterStand();
        for (auto [from, to] : pours.Pours) Pour(player, from, to);
        EXPECT_EQ(Water(), pours.Water) << pours.Pours.size() << " pours";
        player.LeaveView();
    }
}

TEST_F(Stage45Decanting, TheChoiceOfFlaskCannotBeTakenBackAndAPourWaitsWhileThePlayerIsOut) {
    const Vector3 rest = Local(Flask(0));
    EnterStand();
    player.Tap(Flask(0));
    player.Wait(0.5f);
    EXPECT_GT(Local(Flask(0)).y, rest.y);
    // Tapping the lifted flask again changes nothing; the next flask tapped is poured into.
    player.Tap(Flask(0));
    player.Tap(Flask(1));
    player.Wait(0.4f);
    player.LeaveView();
    player.WaitForRest();
    player.Wait(3);
    EXPECT_EQ(Water(), (std::array{8, 0, 0}));
    EnterStand();
    player.Wait(PourSeconds);
    EXPECT_EQ(Water(), (std::array{5, 3, 0}));
    EXPECT_EQ(Local(Flask(0)), rest);
}

TEST_F(Stage45Decanting, FourPartsLightTheBurnerOnceTheCameraIsBackAndLeaveThePotion) {
    // The shot to the burner must not cut into the flight back from the flasks, or no view would open again.
    bool shotDuringFlightBack = false;
    player.AfterStep = [&] {
        shotDuringFlightBack |= InputManager::instance->CameraOutPuzzle && player.State() == CurrentState::CameraMove;
    };
    MeasureFour(player);
    EXPECT_FALSE(shotDuringFlightBack);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_TRUE(Shows(Flame));
    EXPECT_THAT(player.Sounds, Contains("burner-light"));
    EXPECT_TRUE(Shows(Potion));
    // The flasks take no more taps, and the rack's view still opens.
    EXPECT_FALSE(Touchable(Stand));
    EnterRack();
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

TEST_F(Stage45Decanting, TheBurnersShotSeesTheBrewComeInBesideThePotionItMakes) {
    // The open drawer's key stands between the shot and the bench's left end.
    UnlockTheCabinet(player);
    bool brewed = false;
    float potionSeen = 0;
    player.AfterStep = [&] {
        if (brewed || !Shows(Brew)) return;
        brewed = true;
        potionSeen = ShareSeen(Potion, player.Rig());
    };
    MeasureFour(player);
    EXPECT_TRUE(brewed);
    EXPECT_GT(potionSeen, 0.9f);
}

class Stage45PotionFound : public Stage45Bench {
protected:
    Stage45PotionFound() : Stage45Bench(RecordWithFinds(Stage, "00010")) {}
};

TEST_F(Stage45PotionFound, MeasuringAgainLightsTheBurnerButMakesNoSecondPotion) {
    MeasureFour(player);
    EXPECT_TRUE(Shows(Flame));
    EXPECT_FALSE(Shows(Potion));
    EXPECT_EQ(Local(Potion), HiddenObject::ParkingPosition);
}

// The ball sort.

using Stage45Balls = Stage45Bench;

TEST_F(Stage45Balls, TheTopBallGoesToTheLowestFreePlaceOfAnyTubeButAFullOne) {
    EnterRack();
    // Tube 0 holds, from the bottom, the colours 5 0 0 3: its top ball is the first of colour 3.
    const std::string ball = Ball(3, 0);
    MoveBall(player, 0, 0);
    EXPECT_EQ(Local(ball), Local(Slot(0, 3)));

    player.Tap(Tube(0));
    player.Tap(Tube(1));
    player.Wait(3);
    EXPECT_NE(Local(ball), Local(Slot(0, 3))) << "still in hand, over tube 0";
    EXPECT_FALSE(BallsAtRest(player));
    player.Tap(Tube(7));
    player.WaitUntil([&] { return BallsAtRest(player); }, "the ball to drop", 5);
    EXPECT_EQ(Local(ball), Local(Slot(7, 0)));
    // Once it is taken back out, an empty tube gives nothing.
    MoveBall(player, 7, 0);
    EXPECT_EQ(Local(ball), Local(Slot(0, 3)));
    player.Tap(Tube(7));
    player.Wait(1);
    EXPECT_TRUE(BallsAtRest(player));
}

TEST_F(Stage45Balls, EachDropAndEachRefusedTapIsAnsweredOverItsTube) {
    const std::string tick = Rack + "/SortRight", cross = Rack + "/SortWrong";
    struct Case {
        const char* Moves;
        /// Tapped after the moves, with no wait for a ball to drop.
        std::vector<int> Taps;
        int Tube;
        /// The mark over the tube, or none.
        const std::string* Mark;
    };
    const Case cases[] = {
        // The spare tube is no colour's.
        {"47", {}, 7, nullptr},
        // Tube 0's top ball is of colour 3, tube 2's of colour 4.
        {"47 24", {}, 4, &tick},
        {"47 04", {}, 4, &cross},
        // A full tube refuses the ball in hand, which stays there; an empty one has nothing to give.
        {"", {0, 1}, 1, &cross},
        {"", {7}, 7, &cross},
    };
    for (const Case& play : cases) {
        SCOPED_TRACE(std::string("moves ") + play.Moves);
        player.Restart();
        player.WaitForRest();
        EnterRack();
        const std::string moves = play.Moves;
        for (std::size_t at = 0; at + 1 < moves.size(); at += 3) MoveBall(player, moves[at] - '0', moves[at + 1] - '0');
        for (const int tube : play.Taps) player.Tap(Tube(tube));
        player.Wait(0.2f);
        EXPECT_EQ(Shows(tick), play.Mark == &tick);
        EXPECT_EQ(Shows(cross), play.Mark == &cross);
        if (play.Mark) {
            EXPECT_EQ(Local(*play.Mark), Local(Rack + "/ClickBallPos" + std::to_string(play.Tube)));
        }
        player.Wait(1.5f);
        EXPECT_FALSE(Shows(tick) || Shows(cross)) << "the mark stays only a moment";
        player.LeaveView();
    }
}

TEST_F(Stage45Balls, TapsWhileABallDropsMakeTheNextMoveOnceItIsIn) {
    EnterRack();
    player.Tap(Tube(2));
    player.Tap(Tube(7));
    // Tube 2's top ball, the first of colour 4, is on its way; tube 0's, the first of colour 3, is to follow it.
    player.Wait(0.3f);
    player.Tap(Tube(0));
    player.Tap(Tube(7));
    player.Tap(Tube(5));
    player.WaitUntil([&] { return Local(Ball(3, 0)) == Local(Slot(7, 1)); }, "the second ball to drop", 8);
    EXPECT_EQ(Local(Ball(4, 0)), Local(Slot(7, 0)));
    // Only a pick and a drop wait: the third tap took no ball from tube 5.
    player.Wait(2);
    EXPECT_TRUE(BallsAtRest(player));
}

TEST_F(Stage45Balls, ABallInHandStopsWhileThePlayerIsOutOfTheView) {
    EnterRack();
    player.Tap(Tube(2));
    player.Wait(0.2f);
    player.LeaveView();
    const Vector3 held = Local(Ball(4, 0));
    player.Wait(3);
    EXPECT_EQ(Local(Ball(4, 0)), held);
    EnterRack();
    player.Tap(Tube(7));
    player.WaitUntil([&] { return BallsAtRest(player); }, "the ball to drop", 5);
    EXPECT_EQ(Local(Ball(4, 0)), Local(Slot(7, 0)));
}

TEST_F(Stage45Balls, SortingFreesTheDrawerAndLeavesTheView) {
    const Vector3 shut = Local(Drawer);
    SortTheBalls(player);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_EQ(Local(Drawer), (Vector3{0, 0.0486f, -0.0862f}));
    EXPECT_NE(Local(Drawer), shut);
    EXPECT_FALSE(Touchable(Rack));
}

TEST_F(Stage45Balls, ASortedRackLetsNoBallBeTakenUpBeforeItsDrawerFrees) {
    EnterRack();
    const std::string moves = Sorting;
    for (std::size_t at = 0; at + 1 < moves.size(); at += 3) MoveBall(player, moves[at] - '0', moves[at + 1] - '0');
    // At once after the last drop, well before the drawer comes out.
    player.Tap(Tube(0));
    player.Wait(2);
    player.WaitForRest();
    EXPECT_TRUE(BallsAtRest(player));
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_EQ(Local(Drawer), (Vector3{0, 0.0486f, -0.0862f}));
}

// What a restart puts back, whatever it was doing.

using Stage45Restart = Stage45Bench;

TEST_F(Stage45Restart, PutsALiftedFlaskOnItsStandAndShowsABallLeftOnItsWay) {
    const Vector3 rest = Local(Flask(0));
    EnterStand();
    player.Tap(Flask(0));
    player.Wait(0.5f);
    player.Tap(Flask(2));
    player.LeaveView();
    player.WaitForRest();
    EnterRack();
    player.Tap(Tube(0));
    player.Tap(Tube(7));
    player.Wait(0.8f);
    ASSERT_FALSE(Shows(Ball(3, 0)));
    player.LeaveView();
    player.WaitForRest();

    player.Restart();
    player.WaitForRest();
    EXPECT_EQ(Local(Flask(0)), rest);
    EXPECT_TRUE(Shows(Ball(3, 0)));
    EXPECT_TRUE(BallsAtRest(player));
    EXPECT_EQ(Local(Ball(3, 0)), Local(Slot(0, 3)));
    // And both puzzles play from the start again.
    EnterStand();
    Pour(player, 0, 1);
    EXPECT_EQ(Water(), (std::array{5, 3, 0}));
}

// The room: the extinguisher, the key, the cabinets and the press.

using Stage45Room = Stage45Bench;

TEST_F(Stage45Room, TheExtinguisherLiftsForThreeSecondsAndATapWhileItSinksLiftsItAgain) {
    const float rest = Local(Extinguisher).y;
    player.Tap(Extinguisher);
    player.Wait(1);
    const float up = Local(Extinguisher).y;
    EXPECT_FLOAT_EQ(up, 0.349f);
    player.Wait(2.2f);
    EXPECT_LT(Local(Extinguisher).y, up);
    player.Tap(Extinguisher);
    player.Wait(1);
    EXPECT_FLOAT_EQ(Local(Extinguisher).y, up);
    player.Wait(4);
    EXPECT_FLOAT_EQ(Local(Extinguisher).y, rest);
}

TEST_F(Stage45Room, TheKeyLiesInSightOfTheStartAndGoesToItsLockWhileTheExtinguisherStands) {
    EXPECT_GT(ShareSeen(Key(player), player.Rig()), 0.8f);
    const float rest = Local(Extinguisher).y;
    player.Tap(Key(player));
    player.Wait(4.5f);
    player.WaitForRest();
    player.Wait(1);
    EXPECT_EQ(Local(Cabinet(2)).z, 0.411f);
    EXPECT_EQ(Local(Extinguisher).y, rest);
}

TEST_F(Stage45Room, TheMiddleCabinetOpensOnlyOnceTheKeyHasTurnedInIt) {
    const float shut = Local(Cabinet(2)).z;
    player.Tap(Cabinet(2));
    player.Wait(1.5f);
    EXPECT_EQ(Local(Cabinet(2)).z, shut);
    player.Tap(Cabinet(0));
    player.Wait(1.5f);
    EXPECT_EQ(Local(Cabinet(0)).z, 0.411f);

    UnlockTheCabinet(player);
    EXPECT_EQ(Local(Cabinet(2)).z, 0.411f);
    EXPECT_THAT(player.Sounds, Contains("key-turn"));
    player.Tap(Cabinet(2));
    player.Wait(1.5f);
    EXPECT_EQ(Local(Cabinet(2)).z, shut);
}

TEST_F(Stage45Room, TheOrangesGlassCanBeTakenOnlyOnceItsJuiceHasRun) {
    player.Tap(Cabinet(1));
    player.Wait(1);
    player.Tap(Fruit(2));
    // Out of the cabinet and into the press, then pressed and poured.
    player.Wait(4.5f);
    EXPECT_TRUE(Shows(Juice));
    EXPECT_FALSE(Touchable(Juice));
    player.WaitUntil([&] { return Touchable(Juice); }, "the juice to have run", 6);
    // It is then set down on its place on the counter.
    player.Wait(2.5f);
    EXPECT_TRUE(Shows(Juice));
    EXPECT_EQ(Local(Juice), Local("FlaskTable/FlaskSet/Line/Pos2"));
    player.Find(JuiceSlot);
}

TEST_F(Stage45Room, ARestartInMidPressPutsTheFruitBackWhereItLay) {
    const Vector3 rest = Local(Fruit(0));
    player.Tap(Fruit(0));
    player.Wait(3);
    ASSERT_NE(Local(Fruit(0)), rest);
    player.Restart();
    player.WaitForRest();
    EXPECT_EQ(Local(Fruit(0)), rest);
    EXPECT_TRUE(Shows(Fruit(0)));
    EXPECT_EQ(player.Part(Fruit(0)).LocalScale(), Vector3(1));
    player.Tap(Fruit(0));
    player.Wait(1.5f);
    EXPECT_NE(Local(Fruit(0)), rest);
}

TEST_F(Stage45Room, TheOrangesGlassIsSetDownInSightOfTheStart) {
    const CameraPose start = player.Rig();
    PressTheOrange(player);
    EXPECT_GT(ShareSeen(Juice, start), 0.9f);
}

class Stage45JuiceFound : public Stage45Bench {
protected:
    Stage45JuiceFound() : Stage45Bench(RecordWithFinds(Stage, "00100")) {}
};

TEST_F(Stage45JuiceFound, PressingTheOrangeAgainBringsNoSecondGlass) {
    player.Tap(Cabinet(1));
    player.Wait(1);
    player.Tap(Fruit(2));
    for (int second = 0; second < 12; ++second) {
        player.Wait(1);
        EXPECT_FALSE(Shows(Juice)) << second << " s";
        EXPECT_EQ(Local(Juice), HiddenObject::ParkingPosition) << second << " s";
    }
    EXPECT_EQ(player.Score(), "00100");
}

}  // namespace
}  // namespace Pellmire
