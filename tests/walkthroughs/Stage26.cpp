/*
 * Lays out the walkthrough of stage 26, where a key opens the drawer and a sum is rung up.
 */
#include "walkthroughs/Stage26.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage26;

const AddWalkthrough CashRegister({
    .Stage = 26,
    .Steps = {{0},
              {1, TapAndWait("BackPlate1", 1.5f)},
              {2, OpenTheDrawer},
              {3},
              {4, [](Player& player) { RingUp(player, "154"); }}},
    .Meddle =
        [](Player& player) {
            player.Tap("BackPlate0");
            player.Wait(1.5f);
            player.Tap("SlideBox/Key1");
            // Typed straight after the key's tap, and one digit short of 154.
            Type(player, "15");
            player.Tap(Enter);
        },
});

}  // namespace
}  // namespace Pellmire
