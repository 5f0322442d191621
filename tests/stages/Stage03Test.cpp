/*
 * Enters codes on the button box of stage 3, whose lid opens for 032514. The fixture already
 * stands in the box's view, and Opens() waits for the lid before it tries the item behind it.
 */
#include <gmock/gmock.h>

#include "support/Player.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::Not;

class Stage03AnchorBox : public testing::Test {
protected:
    Stage03AnchorBox() {
        player.EnterStage(3);
        player.Tap("Box/Top");
    }

    void Press(std::string_view buttons, float pause = 0.5f) { player.TapEach("Box/Top/#", buttons, pause); }

    bool Opens() {
        player.Wait(4);
        return player.CanReach(player.Item(4));
    }

    Player player;
};

TEST_F(Stage03AnchorBox, AWrongPressClearsTheWholeEntry) {
    // The 1 is wrong after 03. If only that press were dropped, 2514 would complete 032514 and
    // open the box.
    Press("031");
    EXPECT_THAT(player.Sounds, Contains("wrong"));
    Press("2514");
    EXPECT_FALSE(Opens());
    Press("032514");
    EXPECT_TRUE(Opens());
}

TEST_F(Stage03AnchorBox, StaysShutIfTheRoomIsRestartedBetweenTheLastPressAndTheLid) {
    Press("032514");
    // The camera is back but the lid has yet to open, which is the moment the restart must catch.
    player.WaitFor(CurrentState::Play);
    player.Back();
    player.Sounds.clear();
    player.Press("PausePanel/ReStart");
    EXPECT_FALSE(Opens());
    EXPECT_THAT(player.Sounds, testing::ElementsAre("click"));
}

TEST_F(Stage03AnchorBox, IgnoresHastyAndRepeatedPressesAndKeepsTheEntryOutsideTheView) {
    // The 1 follows too soon and the second 0 is a repeat, so what counts is 0, 3, 2 and later 5,
    // 1, 4.
    Press("0", 0);
    Press("1");
    Press("032");
    player.LeaveView();
    player.Tap("Box/Top");
    Press("514");
    EXPECT_TRUE(Opens());
    EXPECT_THAT(player.Sounds, Not(Contains("wrong")));
}

}  // namespace
}  // namespace Pellmire
