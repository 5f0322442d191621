/*
 * Lays out the walkthrough of stage 27. Step 3 relies on the power that step 1 brought and on the
 * lid it left open.
 */
#include "walkthroughs/Stage27.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

const AddWalkthrough CdPlayer({
    .Stage = 27,
    .Steps = {{0},
              {2},
              {4},
              {1,
               [](Player& player) {
                   Stage27::PowerUp(player);
                   Stage27::Press(player, 4, 1.5f);
               }},
              {3,
               [](Player& player) {
                   // The lid shuts first: winding waits for it.
                   Stage27::Press(player, 0, 1.5f);
                   Stage27::Press(player, 2, 0.5f);
               }}},
    .Meddle =
        [](Player& player) {
            player.Tap("BatterySlot");
            player.Wait(0.3f);
            player.Tap("Battery");
            // Shorter than the 2.2 seconds in PowerUp, and the tray is not tapped back in.
            player.Wait(0.8f);
        },
});

}  // namespace
}  // namespace Pellmire
