/*
 * Taps the sleigh's seat, then solves its three panels, one to a step; Meddle turns tiles on two
 * of them.
 */
#include "walkthroughs/Stage42.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage42;

const AddWalkthrough Sleigh({
    .Stage = 42,
    .Steps = {{0, nullptr},
              {1, TapAndWait(Seat, 1.2f)},
              {2, [](Player& player) { SolvePanel(player, 0); }},
              {3, [](Player& player) { SolvePanel(player, 1); }},
              {4, [](Player& player) { SolvePanel(player, 2); }}},
    .Meddle =
        [](Player& player) {
            player.Tap(Seat);
            LookAt(player, 2);
            TurnTiles(player, 2, "0");
            player.Tap(Tile(2, 3));
            player.LeaveView();
            LookAt(player, 0);
            TurnTiles(player, 0, "12");
            // After tiles 1 and 2 this makes up 123, the whole solution of panel 0, and Meddle
            // ends on it without the waits of SolvePanel.
            player.Tap(Tile(0, 3));
        },
});

}  // namespace
}  // namespace Pellmire
