/*
 * Covers the two puzzles of stage 9: rings moved between three pins, and a cube that vanishes once
 * the car has been set off. A tap on a pin from outside enters the view. Inside it, one tap lifts
 * the top ring and the next sets it down, so the digit strings read as pairs of from and to.
 * Stack() turns the ring positions back into a string for the checks.
 */
#include <gmock/gmock.h>

#include "support/Player.h"

namespace Pellmire {
namespace {

using testing::IsEmpty;

class Stage09BuggyRoom : public testing::Test {
protected:
    Stage09BuggyRoom() { player.EnterStage(9); }

    // The pause is long enough for a ring to finish its move, as a tap during one is ignored.
    void TapPins(std::string_view pins, float pause = 1.3f) { player.TapEach("ToyRingPin/RingPin#", pins, pause); }

    /// The rings on or over a pin, top first.
    std::string Stack(int pin) {
        const Vector3 foot = player.Part("ToyRingPin/RingPin" + std::to_string(pin)).LocalPosition();
        const auto place = [&](char ring) { return player.Part(std::string("ToyRingPin/") + ring).LocalPosition(); };
        std::string rings = "012345";
        // Keeps the rings that share the pin's x and y exactly. A ring held above the pin counts
        // too, and sorts to the front by its height.
        std::erase_if(rings, [&](char ring) { return place(ring).x != foot.x || place(ring).y != foot.y; });
        std::ranges::sort(rings, std::greater(), [&](char ring) { return place(ring).z; });
        return rings;
    }

    /// Sets the cube off and enters the rings' view before the shot of the tray is due.
    void EnterViewWhileTheCubeVanishes() {
        // Without this the cube would not react, as TheCubeWaitsForTheCar shows.
        player.Tap("RcCarRemote/JoysticFR");
        player.Wait(2);
        const Vector2 cube = player.Aim("ToyBlockFrame/BlockCube1");
        const CameraPose stand = player.Rig();
        const Vector2 pin = player.Aim("ToyRingPin/RingPin0");
        // Both points were aimed before either tap, so they hold only if the second aim did not
        // move the camera.
        ASSERT_EQ(player.Rig(), stand) << "the cube and the pin must be in sight together";
        player.TapAt(cube);
        player.TapAt(pin);
        player.Wait(4);
        ASSERT_EQ(player.State(), CurrentState::InPuzzle);
    }

    Player player;
};

TEST_F(Stage09BuggyRoom, AFullPinRefusesARingInSilenceWithAWobbleAndTheRingStaysInHand) {
    TapPins("0");
    // From 024351, rings 0 and 2 go to pin 2, which is then full, and ring 4 is left in hand.
    TapPins("02020");
    player.Sounds.clear();
    std::array<Quaternion, 6> rest;
    const auto ring = [&](int index) -> const Object& { return player.Part("ToyRingPin/" + std::to_string(index)); };
    const auto tilt = [&] {
        float most = 0;
        for (int index = 0; index < 6; ++index) most = std::max(most, Angle(ring(index).LocalRotation(), rest[index]));
        return most;
    };
    for (int index = 0; index < 6; ++index) rest[index] = ring(index).LocalRotation();
    TapPins("2", 0.1f);
    EXPECT_GT(tilt(), 3) << "the ring in hand shows that the pin is full";
    player.Wait(1);
    EXPECT_LT(tilt(), 0.01f);
    EXPECT_THAT(player.Sounds, IsEmpty());
    EXPECT_EQ(Stack(2), "20");

    // Sets down ring 4, then brings over 3, 5 and 1, so pin 1 reads 1534 from the top. It is full
    // with four and refuses ring 2, which goes back to pin 0.
    TapPins("1010101");
    TapPins("21");
    EXPECT_EQ(Stack(1), "1534");
    TapPins("0");
    EXPECT_EQ(Stack(0), "2");
}

TEST_F(Stage09BuggyRoom, NoRingIsTakenFromAnEmptyPinOrWhileAnotherMoves) {
    TapPins("0");
    TapPins("1");
    const Vector2 first = player.Aim("ToyRingPin/RingPin0");
    const Vector2 second = player.Aim("ToyRingPin/RingPin1");
    player.TapAt(first);
    player.TapAt(second);
    player.Wait(1.3f);
    // Ring 0 is in the air over its own pin, so the stack still reads as at the start.
    EXPECT_EQ(Stack(0), "024351");

    player.TapAt(second);
    player.TapAt(first);
    player.Wait(1.3f);
    // Pin 2 is empty. Had the hasty tap lifted a ring from pin 0, it would be set down here and be
    // missing below.
    TapPins("2");
    EXPECT_EQ(Stack(0), "24351");
    EXPECT_EQ(Stack(1), "0");
}

TEST_F(Stage09BuggyRoom, LeavingTheSolvedViewLeadsBackToWhereThePlayerStoodAndKeepsTheTrophy) {
    player.Aim("ToyRingPin/RingPin0");
    const Quaternion before = player.Rig().Rotation;
    TapPins("0");
    // Thirteen moves that turn 024351 into 012345 on pin 0, with at most four rings on pin 1 and
    // two on pin 2.
    TapPins("01010201020120201210102010");
    player.LeaveView();
    EXPECT_LT(Angle(player.Rig().Rotation, before), 0.1f);
    TapPins("0");
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Find(4);
}

TEST_F(Stage09BuggyRoom, TheCubeWaitsForTheCar) {
    player.Tap("ToyBlockFrame/BlockCube1");
    player.Wait(5);
    EXPECT_FALSE(player.Item(3).IsActive());
}

TEST_F(Stage09BuggyRoom, TheShotOfTheTrayWaitsUntilTheViewIsLeft) {
    EnterViewWhileTheCubeVanishes();
    // The rings must still work while the shot is waiting.
    TapPins("01");
    EXPECT_EQ(Stack(1), "0");

    player.Press("GamePanel/PuzzleExit");
    player.WaitFor(CurrentState::CameraMove);
    player.WaitForRest();
    EXPECT_FLOAT_EQ(player.Rig().Z, -145);
    player.Find(3);
}

}  // namespace
}  // namespace Pellmire
