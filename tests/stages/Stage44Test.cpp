#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "walkthroughs/Stage44.h"

namespace Pellmire {
namespace {

using testing::Contains;
using namespace Stage44;

constexpr int Stage = 44;
constexpr int ForkSlot = 1, SafeSlot = 2, BoxSlot = 4;
constexpr Quaternion LeftHeavier{-0.16043f, 0.9098438f, 0.06645219f, -0.3768696f};
constexpr Quaternion Level{-3.339542e-08f, 0.9238796f, -8.06237e-08f, -0.3826834f};
constexpr Quaternion RightHeavier{0.16043f, 0.9098438f, -0.06645237f, -0.3768696f};
constexpr Quaternion SafeDoorOpened{-1.326238e-07f, 0.7348647f, 3.842953e-08f, 0.6782137f};
constexpr Quaternion BoxTopOpened{0.2221631f, 0.7522518f, 0.5363494f, -0.3115929f};
constexpr Quaternion BoxLidOpened{0.2011055f, 0.7860228f, 0.4855117f, -0.3255813f};
constexpr CameraPose GlassShot{{-5.68955f, 0, -8.88321f}, {0.2588191f, 0, 0, 0.9659259f}, -83.4f};
constexpr Vector3 GlassOnBook{0.0553f, 0.0155f, 0.0158f};
constexpr CameraPose SafePose{{12.6442f, 0, 1.41907f}, {0.2373916f, 0.3848282f, -0.1031144f, 0.8859571f}, -58.4f};
/// A weight's trip between the bench and a pan takes two seconds.
constexpr float Trip = 2.1f;

class Stage44Bench : public testing::Test {
protected:
    explicit Stage44Bench(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
        for (int weight = 0; weight < 8; ++weight) {
            weights[weight] = &player.Part(Balance + "/" + std::to_string(weight));
        }
    }

    float Apart(const std::string& part, Quaternion rotation) { return Angle(player.Part(part).Rotation(), rotation); }
    Object& Weight(int weight) { return *weights[weight]; }
    /// Lifts a weight from the bench and puts it on a pan, and waits until it has landed.
    void Weigh(int weight, int pan) {
        player.Tap(Weight(weight));
        player.Wait(0.4f);
        player.Tap(Pan(pan));
        player.Wait(Trip);
    }
    /// Where a weight lies: -1 on the bench, else the pan.
    int PanOf(int weight) {
        const Object* parent = Weight(weight).Parent();
        for (int pan = 0; pan < 2; ++pan) {
            if (parent == &player.Part(Pan(pan))) return pan;
        }
        return -1;
    }
    bool IsLifted(int weight) { return Weight(weight).LocalPosition().y > 0.07f; }

    Player player;
    std::array<Object*, 8> weights{};
};

TEST_F(Stage44Bench, TheSafeOpensOnItsCodeAndADialWrapsFromNineToNought) {
    LookAt(player, SafeDoor);
    // Ten taps bring dial 0 round to where it began; then the code.
    TapTimes<4>(player, Dial, {10, 0, 0, 0});
    player.Wait(1);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    TapTimes<4>(player, Dial, {4, 0, 3, 5});
    player.Wait(0.6f);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.Wait(0.2f);
    EXPECT_TRUE(InputManager::instance->CameraOutPuzzle);
    // The door waits 1.5 s from the start of the flight back, and then swings.
    player.Wait(1.2f);
    EXPECT_LT(Apart(SafeDoor, Level), 1);
    player.Wait(2);
    EXPECT_LT(Apart(SafeDoor, SafeDoorOpened), 1);
    // A solved safe takes no more visits.
    EXPECT_FALSE(player.CanReach(SafeDoor));
    player.Find(SafeSlot);
}

TEST_F(Stage44Bench, ThePuzzleBoxOpensOnItsCodeAndARollerWrapsFromNineToNought) {
    LookAt(player, BoxTop);
    TapTimes<6>(player, Roller, {10, 0, 0, 0, 0, 0});
    player.Wait(1);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    TapTimes<6>(player, Roller, {6, 1, 9, 3, 5, 8});
    player.WaitFor(CurrentState::Play);
    player.Wait(4);
    EXPECT_LT(Apart(BoxTop, BoxTopOpened), 1);
    player.Find(BoxSlot);
}

TEST_F(Stage44Bench, TheBeamLeansToTheHeavierPan) {
    struct Case {
        std::vector<int> Left, Right;
        Quaternion Beam;
    };
    // Weights 0 and 3 weigh 1 each, weight 1 weighs 3.
    for (const Case& test :
         {Case{{}, {}, Level}, Case{{0, 3}, {1}, RightHeavier}, Case{{0}, {3}, Level}, Case{{1}, {0}, LeftHeavier}}) {
        SCOPED_TRACE(testing::PrintToString(test.Left) + " against " + testing::PrintToString(test.Right));
        player.Restart();
        LookAt(player, Balance);
        for (int weight : test.Left) Weigh(weight, 0);
        for (int weight : test.Right) Weigh(weight, 1);
        player.Wait(3);
        EXPECT_LT(Apart(Beam, test.Beam), 1);
        EXPECT_LT(Apart(Pan(0), Level), 1);
        player.LeaveView();
    }
}

TEST_F(Stage44Bench, AWeightOnItsWayTakesNoTapAndLandsInOneSlotOnly) {
    LookAt(player, Balance);
    player.Tap(Weight(1));
    player.Wait(0.4f);
    EXPECT_TRUE(IsLifted(1));
    // A second pan tap while it is on its way to the first pan changes nothing.
    player.Tap(Pan(0));
    player.Wait(0.2f);
    player.Tap(Pan(1));
    player.Wait(Trip);
    EXPECT_EQ(PanOf(1), 0);
    player.Wait(3);
    EXPECT_LT(Apart(Beam, LeftHeavier), 1);

    // On its way back it cannot be lifted; once back, the beam is level again.
    player.Tap(Weight(1));
    player.Wait(0.3f);
    player.Tap(Weight(1));
    player.Wait(Trip + 3);
    EXPECT_EQ(PanOf(1), -1);
    EXPECT_FALSE(IsLifted(1));
    EXPECT_LT(Apart(Beam, Level), 1);
}

TEST_F(Stage44Bench, AWeightGoingBackLeavesTheOneInHandInHand) {
    LookAt(player, Balance);
    Weigh(2, 0);
    player.Tap(Weight(2));
    player.Wait(0.3f);
    player.Tap(Weight(4));
    player.Wait(Trip);
    // Weight 2 is back on the bench, and weight 4 still hovers, to be put down.
    EXPECT_EQ(PanOf(2), -1);
    EXPECT_TRUE(IsLifted(4));
    player.Tap(Pan(1));
    player.Wait(Trip + 3);
    EXPECT_EQ(PanOf(4), 1);
    EXPECT_LT(Apart(Beam, RightHeavier), 1);
}

TEST_F(Stage44Bench, NoWeightIsLiftedWhileBothPansAreFull) {
    LookAt(player, Balance);
    Weigh(0, 0);
    Weigh(1, 0);
    Weigh(2, 1);
    Weigh(3, 1);
    // A full pan takes nothing, and with both full a fifth weight stays on the bench, so that none is left in hand.
    player.Tap(Weight(4));
    player.Wait(0.5f);
    EXPECT_FALSE(IsLifted(4));
    // Once one goes back, the fifth can be weighed.
    player.Tap(Weight(0));
    player.Wait(Trip);
    Weigh(4, 0);
    EXPECT_EQ(PanOf(4), 0);
    EXPECT_EQ(PanOf(0), -1);
}

TEST_F(Stage44Bench, ANewVisitPutsEveryWeightBackOnTheBench) {
    LookAt(player, Balance);
    Weigh(0, 0);
    Weigh(4, 1);
    player.Tap(Weight(5));
    player.Wait(0.4f);
    player.Leave();
    player.EnterStage(Stage);
    for (int weight = 0; weight < 8; ++weight) {
        EXPECT_EQ(PanOf(weight), -1) << "weight " << weight;
        EXPECT_FALSE(IsLifted(weight)) << "weight " << weight;
        EXPECT_TRUE(Weight(weight).IsActive());
    }
    EXPECT_LT(Apart(Beam, Level), 0.1f);
    // Nothing is left in hand.
    LookAt(player, Balance);
    Weigh(1, 1);
    EXPECT_EQ(PanOf(1), 1);
}

TEST_F(Stage44Bench, TheGlassGoesOntoTheBookOnlyWithTheLowerDrawerOut) {
    player.Tap(Glass);
    player.Wait(2.5f);
    EXPECT_EQ(player.Part(Glass).Parent(), &player.Part("Shelf"));
    EXPECT_FALSE(player.Part(Glass + "/GlassPuzzle").IsActive());

    player.Tap(LowerDrawer);
    player.Wait(1);
    player.Tap(Book);
    EXPECT_THAT(player.Sounds, Contains("magnifier"));
    player.Wait(1.1f);
    EXPECT_EQ(player.State(), CurrentState::CameraMove);
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Rig(), GlassShot);
    player.Wait(0.6f);
    Object& glass = player.Part(Book + "/EquipmentGlass");
    EXPECT_EQ(glass.LocalPosition(), GlassOnBook);
    EXPECT_TRUE(glass.IsActive());
    EXPECT_TRUE(glass.Child("GlassPuzzle").IsActive());
}

TEST_F(Stage44Bench, AGlassTakenAwayMidwayIsThereOnTheNextVisit) {
    player.Tap(LowerDrawer);
    player.Wait(1);
    player.Tap(Book);
    player.Wait(0.7f);
    Object& glass = player.Part(Glass);
    EXPECT_FALSE(glass.IsActive());
    player.Leave();
    player.EnterStage(Stage);
    EXPECT_TRUE(glass.IsActive());
    // The sequence can be run again from where it stands.
    player.Tap(LowerDrawer);
    player.Wait(1);
    player.Tap(glass);
    player.Wait(4);
    EXPECT_TRUE(player.Part(Book + "/EquipmentGlass/GlassPuzzle").IsActive());
}

TEST_F(Stage44Bench, TheGlassShotWaitsWhileAViewIsOpen) {
    player.Tap(LowerDrawer);
    player.Wait(1);
    player.Tap(Book);
    LookAt(player, Microscope);
    player.Wait(1);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.LeaveView();
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Rig(), GlassShot);
}

TEST_F(Stage44Bench, ClosingTheLowerDrawerOrOpeningTheUpperShutsTheLittleBox) {
    for (const bool byUpper : {false, true}) {
        SCOPED_TRACE(byUpper ? "opening the upper drawer" : "closing the lower drawer");
        player.Restart();
        player.Tap(LowerDrawer);
        player.Wait(1);
        player.Tap(BoxLid);
        player.Wait(1.5f);
        EXPECT_LT(Apart(BoxLid, BoxLidOpened), 2);
        player.Tap(byUpper ? UpperDrawer : LowerDrawer);
        player.Wait(2);
        EXPECT_GT(Apart(BoxLid, BoxLidOpened), 60);
    }
}

TEST_F(Stage44Bench, AVisitLeftInsideTheMicroscopeOrTheBalanceLeavesEveryViewFreeOnTheNext) {
    for (const std::string& entry : {Microscope, Balance}) {
        SCOPED_TRACE(entry);
        LookAt(player, entry);
        player.Leave();
        player.EnterStage(Stage);
        // The safe's view opens on its own pose, and the view that was left opens again.
        LookAt(player, SafeDoor);
        EXPECT_EQ(player.Rig(), SafePose);
        player.LeaveView();
        LookAt(player, entry);
        EXPECT_EQ(player.State(), CurrentState::InPuzzle);
        player.LeaveView();
    }
}

class Stage44Found : public Stage44Bench {
protected:
    Stage44Found() : Stage44Bench(RecordWithFinds(Stage, "01101")) {}
};

TEST_F(Stage44Found, FoundObjectsLeaveTheSafeAndThePuzzleBoxOpen) {
    EXPECT_LT(Apart(SafeDoor, SafeDoorOpened), 0.1f);
    EXPECT_LT(Apart(BoxTop, BoxTopOpened), 0.1f);
    // The rollers read nought, and the opened pieces take no visits.
    for (int roller = 0; roller < 6; ++roller) EXPECT_LT(Apart(Roller(roller), Level), 0.1f) << "roller " << roller;
    EXPECT_FALSE(player.CanReach(BoxTop));
    EXPECT_FALSE(player.CanReach(SafeDoor));
    EXPECT_EQ(player.Item(ForkSlot).LocalPosition(), HiddenObject::ParkingPosition);
}

}  // namespace
}  // namespace Pellmire
