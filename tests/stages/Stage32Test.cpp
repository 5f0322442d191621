#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "support/Sight.h"
#include "walkthroughs/Stage32.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using namespace Stage32;

constexpr int Stage = 32;
constexpr int KiteSlot = 2, SurfboardSlot = 3;
constexpr float Cell = 0.315f;
const Vector3 KeyInLock{-0.097f, 1.1083f, 0.3582f};

class Stage32Car : public testing::Test {
protected:
    explicit Stage32Car(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) { player.EnterStage(Stage); }

    Vector3 Local(const std::string& part) { return player.Part(part).LocalPosition(); }
    bool Shows(const std::string& part) { return player.Part(part).IsActive(); }
    bool Touchable(const std::string& part) { return player.Part(part).Get<Collider>().Enabled; }
    bool Unlocked() { return Shows(Lid + "/Open") && !Shows(Lid + "/Lock"); }
    void EnterRack() {
        player.Tap(Rack);
        player.WaitForRest();
    }
    /// The whole layout, to see whether anything moved.
    std::vector<Vector3> Layout() {
        std::vector<Vector3> layout;
        for (int carrier = 0; carrier < 10; ++carrier) layout.push_back(Local(Carrier(carrier)));
        return layout;
    }

    Player player;
};

TEST_F(Stage32Car, TheDoorsStayShutUntilTheKeyHasTurnedInItsLock) {
    player.Tap(Door(2));
    player.Wait(1);
    EXPECT_FALSE(IsOpen(player, 2));
    EXPECT_THAT(player.Sounds, Not(Contains("car-door")));
    const std::string lit = "Trip_Car/Door0/Unlocked";
    EXPECT_FALSE(Shows(lit));

    player.Tap(Key);
    EXPECT_THAT(player.Sounds, Contains("puff"));
    EXPECT_FALSE(Touchable(Key));
    // The camera goes to the driver's door as the key turns up there.
    player.Wait(1.1f);
    EXPECT_EQ(player.State(), CurrentState::CameraMove);
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Rig().Z, -45);
    EXPECT_EQ(player.Rig().Pivot, Vector3(4.072376f, 0, -16.36305f));
    player.Wait(2);
    EXPECT_EQ(Local(Key), KeyInLock);
    EXPECT_THAT(player.Sounds, Contains("key-turn"));
    // The lock and the handle light up once the key has turned.
    EXPECT_TRUE(Shows(lit));

    player.Tap(Door(2));
    player.Wait(1);
    EXPECT_TRUE(IsOpen(player, 2));
    EXPECT_THAT(player.Sounds, Contains("car-door"));
    player.Tap(Door(2));
    player.Wait(1);
    EXPECT_FALSE(IsOpen(player, 2));
}

// Opened, the locker's door stands across it as the car is seen from the front, so the first opening brings the
// camera round to where the lantern shows; later ones leave the camera where the player has it.
TEST_F(Stage32Car, TheFirstOpeningOfTheLanternsLockerShowsWhatIsInside) {
    TurnTheKey(player);
    player.Tap(Door(1));
    player.WaitForRest();
    const Camera& camera = *InputManager::instance->MainCamera;
    const Sight sight(camera, player.Item(1));
    EXPECT_TRUE(sight.Glimpses(player.Rig()));
    const Object* front = sight.InFront(player.Rig());
    EXPECT_EQ(front, nullptr) << "the lantern is hidden by " << (front ? front->Path() : "");

    const CameraPose moved = player.Rig();
    player.Tap(Door(1));
    player.Tap(Door(1));
    player.Wait(2);
    EXPECT_TRUE(IsOpen(player, 1));
    EXPECT_EQ(player.Rig(), moved);
}

TEST_F(Stage32Car, WhatIsLockedRattlesAtATapAndSettlesWhereItStood) {
    // Before the key a door only shakes in its frame; the locked crate shakes its padlock, from the lid or the box.
    for (const std::string& part : {Door(3), Lid, std::string("Trip_Car/Trip_Crate")}) {
        SCOPED_TRACE(part);
        const std::string shaken = part.starts_with("Trip_Car/Door") ? part : Lid + "/Lock";
        const Quaternion rest = player.Part(shaken).LocalRotation();
        player.Sounds.clear();
        player.Tap(part);
        player.Wait(0.1f);
        EXPECT_THAT(player.Sounds, Contains("latch"));
        EXPECT_GT(Angle(rest, player.Part(shaken).LocalRotation()), 0.5f);
        player.Wait(1);
        EXPECT_EQ(player.Part(shaken).LocalRotation(), rest);
        EXPECT_FALSE(IsOpen(player, 3));
        EXPECT_FALSE(Unlocked());
    }
    // Once the crate is open to the doors, its lid opens instead of rattling.
    TurnTheKey(player);
    SetDoors(player, PlanDoors);
    player.Sounds.clear();
    player.Tap(Lid);
    EXPECT_THAT(player.Sounds, Not(Contains("latch")));
    EXPECT_THAT(player.Sounds, Contains("wood-creak"));
}

TEST_F(Stage32Car, TheCrateOpensOnlyForExactlyThePlannedDoorsAndStaysUnlocked) {
    TurnTheKey(player);
    std::array<bool, 8> oneTooMany = PlanDoors;
    oneTooMany[5] = true;
    SetDoors(player, oneTooMany);
    EXPECT_FALSE(Unlocked());
    player.Tap(Lid);
    player.Wait(2);
    EXPECT_FALSE(player.CanReach(player.Item(KiteSlot)));

    // The sprung padlock answers with its click and a burst of sparkles, and swings wide on the hasp, then hangs
    // still as built.
    const Quaternion hanging = player.Part(Lid + "/Open").LocalRotation();
    EXPECT_FALSE(Shows(Lid + "/Sparkle"));
    player.Tap(Door(5));
    EXPECT_TRUE(Unlocked());
    EXPECT_TRUE(Shows(Lid + "/Sparkle"));
    EXPECT_THAT(player.Sounds, Contains("padlock-open"));
    player.Wait(0.3f);
    EXPECT_GT(Angle(hanging, player.Part(Lid + "/Open").LocalRotation()), 25);
    player.Wait(2.5f);
    EXPECT_EQ(player.Part(Lid + "/Open").LocalRotation(), hanging);
    SetDoors(player, {});
    EXPECT_TRUE(Unlocked());
    player.Tap(Lid);
    player.Wait(2);
    EXPECT_THAT(player.Sounds, Contains("wood-creak"));
    player.Find(KiteSlot);
}

// The crate is met from the front, where its padlock hangs: the opened lid has swung up and back on its arms, and
// from the front, from the height of the start or higher, the kite shows with nothing of the crate in the way.
TEST_F(Stage32Car, TheOpenedLidLeavesTheKiteInSightFromTheFront) {
    TurnTheKey(player);
    SetDoors(player, PlanDoors);
    player.Tap(Lid);
    player.Wait(3);
    EXPECT_LT(Angle(player.Part(Lid).Rotation(), Quaternion{-0.4284798f, 0.339037f, 0.1774817f, 0.8185105f}), 0.1f);
    const Camera& camera = *InputManager::instance->MainCamera;
    const Sight sight(camera, player.Item(KiteSlot));
    // Seen from the front, the crate looks along its own depth, which the room turns 45 degrees.
    for (const float pitch : {30.0f, 45.0f, 60.0f}) {
        SCOPED_TRACE(pitch);
        const CameraPose front{sight.Centre(), Quaternion::Euler({pitch, 45, 0}), -40};
        EXPECT_TRUE(sight.Glimpses(front));
        const Object* before = sight.InFront(front);
        EXPECT_EQ(before, nullptr) << "the kite is hidden by " << (before ? before->Path() : "");
    }
}

TEST_F(Stage32Car, ARestartDuringTheKeysFlightPutsItBackToBeTappedAgain) {
    const Vector3 atRest = Local(Key);
    player.Tap(Key);
    player.Wait(0.8f);
    player.Restart();
    player.WaitForRest();
    EXPECT_EQ(Local(Key), atRest);
    EXPECT_TRUE(Shows(Key));
    EXPECT_TRUE(Touchable(Key));
    player.Wait(3);
    EXPECT_EQ(Local(Key), atRest);
    TurnTheKey(player);
    EXPECT_EQ(Local(Key), KeyInLock);
}

TEST_F(Stage32Car, TheKeysShotWaitsWhileThePlayerIsOnTheRack) {
    player.Tap(Key);
    EnterRack();
    player.Wait(3);
    // The key has gone on into its lock, but the camera stays on the rack, with its exit.
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_EQ(player.Rig().Z, -204);
    EXPECT_EQ(Local(Key), KeyInLock);
    player.LeaveView();
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Rig().Z, -45);
    player.Tap(Door(1));
    player.Wait(1);
    EXPECT_TRUE(IsOpen(player, 1));
}

// The plan is small from anywhere the player can stand; its board opens a view in which it spans most of the screen.
TEST_F(Stage32Car, TheBoardBehindTheCrateOpensAViewThatTheWholePlanFills) {
    const std::string board = "Trip_Car/Trip_Crate/PlanBoard";
    player.Tap(board);
    player.WaitForRest();
    ASSERT_EQ(player.State(), CurrentState::InPuzzle);
    const Camera& camera = *InputManager::instance->MainCamera;
    const Screen& screen = player.GetScene().GetScreen();
    const Object& plan = player.Part(board);
    const Bounds box = plan.Get<Collider>().Shape->Box();
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner) {
        seen.Add(camera.WorldToScreenPoint(TransformPoint(plan.WorldMatrix(), box.Corner(corner))));
    }
    EXPECT_GT(seen.Min.x, 0);
    EXPECT_LT(seen.Max.x, static_cast<float>(screen.Width));
    EXPECT_GT(seen.Max.x - seen.Min.x, 0.75f * static_cast<float>(screen.Width));
    EXPECT_GT(seen.Min.y, 0);
    EXPECT_LT(seen.Max.y, static_cast<float>(screen.Height));
    player.LeaveView();
    EXPECT_EQ(player.State(), CurrentState::Play);
}

TEST_F(Stage32Car, TheRackRefusesMovesOffTheGridOrOntoAnotherPiece) {
    EnterRack();
    struct Case {
        int Carrier;
        bool Up;
        const char* Why;
    };
    for (const Case& test :
         {Case{9, true, "the front row is taken"}, Case{0, true, "at the right edge"},
          Case{6, false, "at the back edge"}, Case{8, false, "at the left edge"}, Case{1, false, "onto piece 5"}}) {
        SCOPED_TRACE(test.Why);
        player.Sounds.clear();
        const std::vector<Vector3> before = Layout();
        player.Tap(Handle(test.Carrier, test.Up));
        player.Wait(0.5f);
        EXPECT_EQ(Layout(), before);
        EXPECT_THAT(player.Sounds, IsEmpty());
    }
    // The surfboard can go back, into the free cell of its column.
    const Vector3 start = Local(Carrier(9));
    player.Tap(Handle(9, false));
    EXPECT_THAT(player.Sounds, Contains("luggage-slide"));
    player.Wait(0.5f);
    EXPECT_EQ(Local(Carrier(9)), start + Vector3(0, Cell, 0));
}

// A finger on a piece drawn on past its end, into the free cell, quickly or slowly: the piece follows one cell, as a
// tap on that end moves it, whether or not the finger comes up on a handle.
TEST_F(Stage32Car, APieceDrawnAlongByTheFingerMovesThatWay) {
    EnterRack();
    struct Case {
        int Carrier;
        bool Up;
        int Steps;
        Vector3 Moved;
    };
    for (const Case& test :
         {Case{4, true, 1, {0, -Cell, 0}}, Case{4, true, 30, {0, -Cell, 0}}, Case{5, false, 1, {-Cell, 0, 0}}}) {
        SCOPED_TRACE(test.Steps);
        player.LeaveView();
        EnterRack();
        const Vector3 start = Local(Carrier(test.Carrier));
        const Vector2 from = player.Aim(Handle(test.Carrier, test.Up));
        const Vector2 other = player.Aim(Handle(test.Carrier, !test.Up));
        // Both pieces are two cells long: their handles stand a cell apart.
        const Vector2 cell = from - other;
        player.Sounds.clear();
        player.TouchDown(from);
        player.MoveTo(from + cell, test.Steps);
        player.Lift();
        player.Wait(1);
        EXPECT_EQ(Local(Carrier(test.Carrier)), start + test.Moved);
        EXPECT_THAT(player.Sounds, Contains("luggage-slide"));
    }
}

TEST_F(Stage32Car, AHandleWaitsForTheMovingPieceAndLeavingPutsTheRackBackAtOnce) {
    EnterRack();
    const std::vector<Vector3> start = Layout();
    player.Tap(Handle(4, true));
    // The next tap comes while piece 4 still slides, and is lost.
    player.Tap(Handle(5, false));
    player.Wait(1);
    EXPECT_EQ(Local(Carrier(4)), start[4] - Vector3(0, Cell, 0));
    EXPECT_EQ(Local(Carrier(5)), start[5]);

    player.Tap(Handle(5, false));
    player.Wait(0.1f);
    player.LeaveView();
    EXPECT_EQ(Layout(), start);
    player.Wait(2);
    EXPECT_EQ(Layout(), start);
    // And the rack starts from there next time: piece 4 can go up again.
    EnterRack();
    player.Tap(Handle(4, true));
    player.Wait(1);
    EXPECT_EQ(Local(Carrier(4)), start[4] - Vector3(0, Cell, 0));
}

TEST_F(Stage32Car, TheSurfboardSlidesOffTheBackAndAFoundOneIsNeverDrawnBack) {
    EXPECT_FALSE(player.CanReach(player.Item(SurfboardSlot)));
    BringTheSurfboardDown(player);
    EXPECT_GT(Local(Carrier(9)).y, 1.5f);
    EXPECT_THAT(player.Sounds, Contains("right"));
    EXPECT_FALSE(Touchable(Rack));
    player.Find(SurfboardSlot);
    player.Wait(3);
    EXPECT_EQ(Local(Carrier(9)), HiddenObject::ParkingPosition);
    // The rack is solved for good.
    EXPECT_FALSE(player.CanReach(Rack));
}

class Stage32Found : public Stage32Car {
protected:
    Stage32Found() : Stage32Car(RecordWithFinds(Stage, "01010")) {}
};

TEST_F(Stage32Found, AFoundLanternLeavesTheKeyInItsLockAndAFoundSurfboardTheRackShut) {
    EXPECT_EQ(Local(Key), KeyInLock);
    EXPECT_FALSE(Touchable(Key));
    EXPECT_TRUE(Shows("Trip_Car/Door0/Unlocked"));
    for (int door = 0; door < 8; ++door) EXPECT_FALSE(IsOpen(player, door)) << "door " << door;
    player.Tap(Door(6));
    player.Wait(1);
    EXPECT_TRUE(IsOpen(player, 6));

    // The rest of the luggage is as it started, and the rack cannot be entered.
    EXPECT_EQ(Local(Carrier(2)), Vector3(0, 0, 0));
    EXPECT_EQ(Local(Carrier(9)), HiddenObject::ParkingPosition);
    EXPECT_FALSE(player.CanReach(Rack));
}

}  // namespace
}  // namespace Pellmire
