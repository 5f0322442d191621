/*
 * Registers the walkthrough of stage 47 through a static object, so that Walkthrough::Of(47) finds
 * it once static initialisation is over.
 */
#include "walkthroughs/Stage47.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage47;

const AddWalkthrough PhysicsCorner({
    .Stage = 47,
    .Steps = {{0},
              {1, TapAndWait(PlainFlap, 2)},
              {2, PutTheSumRight, true},
              {3, OpenTheWheelLock},
              {4, [](Player& player) { LightTheBox(player, 1); }}},
    .Meddle =
        [](Player& player) {
            // Leaves box 1 with a second tile picked but not laid, the sum one stick short, and
            // the last wheel at 3 taps where OpenTheWheelLock makes 4.
            player.Tap(BoxLid(1));
            player.WaitForRest();
            player.Tap(Tile(1, 1));
            player.Tap(Cell(1, 1));
            player.Tap(Tile(1, 4));
            player.LeaveView();
            player.Tap(Bench);
            player.WaitForRest();
            MoveStick(player, 2, 25);
            player.Tap(Stick(23));
            player.LeaveView();
            player.Tap(WheelFlap);
            player.WaitForRest();
            TurnWheels(player, {3, 5, 2, 3});
        },
});

}  // namespace
}  // namespace Pellmire
