/*
 * Pairs stage 29's numbered steps with moves from the header, and adds a Meddle run that leaves
 * the lens rings unsolved.
 */
#include "walkthroughs/Stage29.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage29;

const AddWalkthrough Cameras({
    .Stage = 29,
    .Steps = {{0, TapAndWait(Shutter, 1.5f)},
              {1,
               [](Player& player) {
                   for (int press = 0; press < 3; ++press) player.Tap(Forward);
               }},
              {2, TapAndWait(CardCap, 1.6f)},
              {3, OpenTheLens},
              {4, LookThrough}},
    .Meddle =
        [](Player& player) {
            player.Tap(Shutter);
            player.Tap(CardCap);
            player.Tap(Back);
            // OpenTheLens gives ring 3 four taps; none here and one below leave it three taps
            // short.
            TurnRings(player, {6, 9, 1, 0});
            player.Tap(Ring(3));
        },
});

}  // namespace
}  // namespace Pellmire
