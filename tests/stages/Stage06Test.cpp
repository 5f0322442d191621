/*
 * Works the chest dials and the candle of stage 6, and checks that both keep their state when the
 * view or the stage is left.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Player.h"

namespace Pellmire {
namespace {

class Stage06TreasureGrotto : public testing::Test {
protected:
    Stage06TreasureGrotto() { player.EnterStage(6); }

    /// Enters the view, and taps each dial so often, as fast as a finger can.
    void Dial(const std::array<int, 4>& taps) {
        player.Tap("SpinBoxBottom/Start");
        for (std::size_t dial = 0; dial < taps.size(); ++dial) {
            // One aim serves all taps on a dial, which keeps them as close together as possible.
            const Vector2 point = player.Aim("SpinBoxBottom/" + std::to_string(dial));
            for (int i = 0; i < taps[dial]; ++i) player.TapAt(point);
        }
        player.Wait(4);
    }

    Player player;
};

TEST_F(Stage06TreasureGrotto, TheDialsGoRoundKeepTheirPlacesAndOpenTheChestOnce) {
    Dial({5, 7, 2, 6});
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.LeaveView();
    EXPECT_FALSE(player.CanReach(player.Item(4)));

    // Only the first dial is turned, to 5 + 7 = 12 taps in all. The chest can open only if the
    // others still stand at 7, 2 and 6.
    Dial({7, 0, 0, 0});
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_TRUE(player.CanReach(player.Item(4)));
    EXPECT_EQ(std::ranges::count(player.Sounds, "lid-open"), 1);
    EXPECT_FALSE(player.CanReach("SpinBoxBottom/Start"));
}

TEST_F(Stage06TreasureGrotto, TheCandleGoesOutWhenItHasBurntDownAndStaysOut) {
    // Stays valid through Leave and EnterStage, because a room is kept once it is made.
    const Object& fire = player.Part("PirateSkull/Candle/Fire");
    player.Tap("PirateSkull/Candle");
    player.Wait(2);
    EXPECT_TRUE(fire.IsShown());
    player.Wait(4);
    EXPECT_FALSE(fire.IsShown());
    player.Find(3);

    player.Leave();
    player.EnterStage(6);
    player.Tap("PirateSkull/Candle");
    EXPECT_FALSE(fire.IsShown());
}

}  // namespace
}  // namespace Pellmire
