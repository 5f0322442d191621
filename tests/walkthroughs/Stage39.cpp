/*
 * Supplies the Christmas tree's walkthrough from the shared moves; Meddle leaves both the bells
 * and the buttons partway.
 */
#include "walkthroughs/Stage39.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage39;

const AddWalkthrough ChristmasTree({
    .Stage = 39,
    .Steps = {{0, nullptr}, {1, TapAndWait(Stocking(1), 0.5f)}, {2, nullptr}, {3, RingAllTunes}, {4, LightTheTree}},
    .Meddle =
        [](Player& player) {
            player.Tap(Stocking(1));
            ListenToTheBells(player);
            // Only the first two bells of the tune 0123, so the view is left in the middle of the
            // player's turn.
            player.TapEach(Bells, "01");
            player.LeaveView();
            player.Tap(Lid);
            player.WaitForRest();
            player.TapEach(Buttons, "23");
        },
});

}  // namespace
}  // namespace Pellmire
