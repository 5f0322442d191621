#include <gtest/gtest.h>

#include <algorithm>

#include "support/Player.h"

namespace Pellmire {
namespace {

TEST(Stage05WineBarrel, OpensOnlyWhenEveryRingIsHomeAndThenHoldsItsRings) {
    Player player;
    player.EnterStage(5);
    const auto turn = [&](std::string_view rings) { player.TapEach("SpinBasket/#", rings); };

    // The last ring goes one past its place, and has to go all the way round.
    turn("3300000111111122223333333");
    player.Wait(4);
    EXPECT_FALSE(player.CanReach(player.Item(4)));
    turn("3");
    EXPECT_EQ(player.State(), CurrentState::CameraMove);

    player.Sounds.clear();
    turn("0123");
    player.Wait(4);
    EXPECT_EQ(std::ranges::count(player.Sounds, "ratchet"), 0);
    EXPECT_EQ(std::ranges::count(player.Sounds, "wood-slide"), 1);
    EXPECT_TRUE(player.CanReach(player.Item(4)));
}

}  // namespace
}  // namespace Pellmire
