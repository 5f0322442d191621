/*
 * Tests the spinning cubes and the nested dolls of stage 11. The cubes open their item when the
 * last six presses that counted are 450231, and the dolls uncover the chick for a short while
 * only.
 */
#include <gtest/gtest.h>

#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

class Stage11BlockCastle : public testing::Test {
protected:
    static constexpr float LongestSpin = 9.1f;

    Stage11BlockCastle() { player.EnterStage(11); }

    void Press(std::string_view cubes) { player.TapEach("ToyEngCube/#/Button", cubes); }

    bool Opens() {
        player.Wait(1);
        return player.CanReach(player.Item(4));
    }

    Player player;
};

TEST_F(Stage11BlockCastle, APressOnASpinningCubeIsLostAndOldPressesFallOut) {
    Press("145023");
    // Lets the cubes come to rest, or the press on cube 1 below would be lost.
    player.Wait(LongestSpin);
    EXPECT_FALSE(Opens());
    Press("1");
    EXPECT_TRUE(Opens());

    player.Restart();
    // The second 4 falls on a cube that is still spinning and is dropped, which leaves 450231.
    Press("4540231");
    EXPECT_TRUE(Opens());
}

TEST_F(Stage11BlockCastle, TheTapThatLiftsTheLastDollDoesNotTakeTheChickToo) {
    player.TapEach("ToyRussianDoll/#/Top", "01", 0.3f);
    const Object& top = player.Part("ToyRussianDoll/2/Top");
    const auto isOnTop = [&](Vector2 point) {
        const auto hit = Raycast(player.GetScene(), InputManager::instance->MainCamera->ScreenPointToRay(point));
        return hit && hit->Target == &top;
    };
    Vector2 rim = player.Aim(top);
    // Starts at the middle of the top and moves down to its lower rim, where the chick may lie
    // right behind the tap.
    rim.x = InputManager::instance->MainCamera->WorldToScreenPoint(top.Position()).x;
    while (isOnTop(rim - Vector2(0, 2))) rim.y -= 1;
    player.TapAt(rim);
    player.Wait(0.5f);
    EXPECT_EQ(player.Score(), "00000");
    EXPECT_TRUE(player.CanReach(player.Item(3)));
}

TEST_F(Stage11BlockCastle, ARestartForgetsThePresses) {
    // Five of the six presses. If they outlived the restart, the 1 would complete the code.
    Press("45023");
    player.Restart();
    Press("1");
    EXPECT_FALSE(Opens());
}

TEST_F(Stage11BlockCastle, TheDollsShutTogetherThreeSecondsAfterTheLastTap) {
    for (int round = 0; round < 2; ++round) {
        player.TapEach("ToyRussianDoll/#/Top", "012", 1.5f);
        // 1.5 + 1.3 = 2.8 seconds after the last tap the dolls are still open. Another 0.6 makes
        // 3.4, and they are shut.
        player.Wait(1.3f);
        EXPECT_TRUE(player.CanReach(player.Item(3)));
        player.Wait(0.6f);
        EXPECT_FALSE(player.CanReach("ToyRussianDoll/1/Top"));
        EXPECT_FALSE(player.CanReach(player.Item(3)));
    }
}

}  // namespace
}  // namespace Pellmire
