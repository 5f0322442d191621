/*
 * Lays out the walkthrough of stage 28, which ends with the drawer and then a tap on Map0.
 */
#include "walkthroughs/Stage28.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

const AddWalkthrough Globe({
    .Stage = 28,
    .Steps = {{0}, {1}, {2}, {3, Stage28::OpenTheDrawer}, {4, TapAndWait(Stage28::Map0, 1)}},
    .Meddle =
        [](Player& player) {
            player.Tap("Trip_Globe/Trip_Sphere");
            player.Tap(Stage28::Wing0);
            player.Tap("Trip_Globeplane/Trip_GlobePlane/1");
            player.Wait(1.5f);
            player.Tap(Stage28::Key);
            // Follows the key's tap with no wait between, unlike the key, which comes 1.5 seconds
            // after the tap before it.
            player.Tap("Trip_MapC/1");
            player.Wait(1.5f);
        },
});

}  // namespace
}  // namespace Pellmire
