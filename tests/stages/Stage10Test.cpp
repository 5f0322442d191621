/*
 * Plays tunes on the xylophone of stage 10, which is solved by 26053. The fixture enters the view,
 * and IsSolved() also asks for Play, so a view that has not closed counts as unsolved.
 */
#include <gmock/gmock.h>

#include "support/Player.h"

namespace Pellmire {
namespace {

using testing::ElementsAre;

class Stage10XylophoneTune : public testing::Test {
protected:
    Stage10XylophoneTune() {
        player.EnterStage(10);
        player.Tap("ToySoundBoard");
    }

    void Strike(std::string_view bars, float pause = 1.3f) { player.TapEach("ToySoundBoard/#", bars, pause); }

    bool IsSolved() {
        player.Wait(4);
        return player.State() == CurrentState::Play && player.CanReach(player.Item(4));
    }

    Player player;
};

TEST_F(Stage10XylophoneTune, HeedsOnlyTheLastFiveStrikes) {
    Strike("26051");
    Strike("3");
    EXPECT_FALSE(IsSolved());
    // The last five strikes were 60513 before this. Now the extra 2 in front drops out and 26053
    // remains.
    Strike("226053");
    EXPECT_TRUE(IsSolved());
}

TEST_F(Stage10XylophoneTune, RefusesABarWhileTheMalletMoves) {
    player.WaitForRest();
    player.Sounds.clear();
    // After 0.1 seconds the mallet is still moving, so the 1 is refused and the 4 is heard next.
    Strike("7", 0.1f);
    Strike("14");
    EXPECT_THAT(player.Sounds, ElementsAre("xylophone-7", "xylophone-4"));
}

TEST_F(Stage10XylophoneTune, FinishesAnInterruptedLastStrikeAtTheNextEntry) {
    Strike("2605");
    // Left before the strike has finished, so the tune lacks its last note until the view is
    // entered again.
    Strike("3", 0.2f);
    player.LeaveView();
    EXPECT_FALSE(IsSolved());
    player.Tap("ToySoundBoard");
    EXPECT_TRUE(IsSolved());
}

}  // namespace
}  // namespace Pellmire
