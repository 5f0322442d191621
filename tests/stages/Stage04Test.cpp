/*
 * Checks the order of events in the cannon room of stage 4: the wheel can be used only after its
 * pieces have arrived, and the cannon fires a single time, even across a second visit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Player.h"

namespace Pellmire {
namespace {

TEST(Stage04CannonRoom, TheWheelWaitsForItsLastPieceToArrive) {
    Player player;
    player.EnterStage(4);
    // The third tap repeats a piece that is already in place, hence two sounds and not three.
    for (const char* piece : {"Wheel/1", "Wheel/2", "Wheel/1"}) {
        player.Tap(piece);
        player.Wait(2);
    }
    EXPECT_EQ(std::ranges::count(player.Sounds, "wood-slide"), 2);
    player.Tap("Wheel/0");
    EXPECT_FALSE(player.CanReach("Wheel"));
    player.Wait(2);
    EXPECT_TRUE(player.CanReach("Wheel"));
}

TEST(Stage04CannonRoom, FiresOnceAndOnlyAfterTheCameraHasMoved) {
    Player player;
    player.EnterStage(4);
    const Vector2 wick = player.Aim("Cannon/Clicker");
    player.TapAt(wick);
    player.Wait(2.5f);
    // The fuse is burning but the camera has not set off, so this tap must not light it again.
    player.TapAt(wick);
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.WaitFor(CurrentState::CameraMove, 0.6f);
    player.Wait(1.2f);
    EXPECT_FALSE(player.CanReach(player.Item(4)));
    player.Wait(2);
    EXPECT_EQ(player.Item(4).LocalScale(), Vector3(1));
    player.Find(4);

    player.Leave();
    player.EnterStage(4);
    player.Wait(5);
    EXPECT_EQ(player.Rig().Rotation.EulerAngles().y, 0);
    EXPECT_GT(player.Part("Cannon/Fire").LocalScale().x, 1.4f);
    EXPECT_LT(player.Part("Cannon/Fire").LocalScale().x, 2.1f);
    // Sounds has gathered both visits, so a replay on the second entry would count as two.
    for (const char* sound : {"fuse", "shot"}) EXPECT_EQ(std::ranges::count(player.Sounds, sound), 1) << sound;
}

}  // namespace
}  // namespace Pellmire
