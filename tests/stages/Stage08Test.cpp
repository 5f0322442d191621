/*
 * Lays tiles on the letter board of stage 8, which opens for 6851. The fixture stands in the
 * board's view, and Lay() leaves a short pause after each tile, since one tapped too soon is
 * ignored.
 */
#include <gmock/gmock.h>

#include "support/Player.h"

namespace Pellmire {
namespace {

class Stage08LetterBoard : public testing::Test {
protected:
    Stage08LetterBoard() {
        player.EnterStage(8);
        player.Tap("ToyFontBoard");
    }

    Object& Tile(char tile) { return player.Part(std::string("ToyFontBoard/") + tile); }

    void Lay(std::string_view tiles, float pause = 0.25f) {
        for (const char tile : tiles) {
            player.Tap(Tile(tile));
            player.Wait(pause);
        }
    }

    bool Opens() {
        player.Wait(3);
        return player.CanReach(player.Item(4));
    }

    Player player;
};

TEST_F(Stage08LetterBoard, SendsEveryTileOfAWrongCodeHomeAndTakesNoFifth) {
    const Vector3 home = Tile('1').LocalPosition();
    // Holds the right four tiles in the wrong order, with a fifth that must not be taken.
    Lay("86510");
    EXPECT_FALSE(Opens());
    EXPECT_EQ(Tile('1').LocalPosition(), home);
    Lay("6851");
    EXPECT_TRUE(Opens());
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

TEST_F(Stage08LetterBoard, IgnoresAHastyTileAndKeepsTheAttemptOutsideTheView) {
    Lay("6", 0);
    // The 0 comes too soon after the 6 and is lost. That leaves 68, which 51 completes after the
    // view has been left and entered again.
    Lay("08");
    player.LeaveView();
    player.Tap("ToyFontBoard");
    player.WaitForRest();
    EXPECT_FALSE(player.CanReach(Tile('6')));
    Lay("51");
    player.LeaveView();
    player.Find(4);
}

TEST_F(Stage08LetterBoard, TilesThatComeHomeOutsideTheViewDoNotShieldTheBoard) {
    Lay("0123");
    player.LeaveView();
    player.Wait(2);
    // A tile that could be hit from outside would catch taps meant for the board.
    EXPECT_FALSE(player.CanReach(Tile('0')));
}

}  // namespace
}  // namespace Pellmire
