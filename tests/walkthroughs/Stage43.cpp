/*
 * Walks through the anatomy corner: drawer, ribs, belly lid, then the skeleton's pose and its key.
 */
#include "walkthroughs/Stage43.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage43;

const AddWalkthrough AnatomyCorner({
    .Stage = 43,
    .Steps = {{0, nullptr},
              {1, TapAndWait(Drawer(0), 1)},
              // The heart shows between the ribs from the start.
              {2, LineUpTheRibs, true},
              {3, TapAndWait(BellyLid, 1)},
              {4,
               [](Player& player) {
                   // The pose has to come first, because the key sits in the jaw, which drops once
                   // the runner is posed.
                   PoseTheRunner(player);
                   SendTheKey(player);
               }}},
    .Meddle =
        [](Player& player) {
            player.Tap(Drawer(1));
            // These limbs are tapped back to back, without the LimbSeconds that Swing leaves after
            // each tap.
            player.Tap(Arm(0));
            player.Tap(Leg(1));
            player.Tap(Torso);
            player.WaitForRest();
            player.Tap(Rib(0));
        },
});

}  // namespace
}  // namespace Pellmire
