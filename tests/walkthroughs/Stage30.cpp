/*
 * Takes stage 30's steps in the order 2, 0, 1, 3, 4, with no moves given for step 2.
 */
#include "walkthroughs/Stage30.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage30;

const AddWalkthrough Camp({
    .Stage = 30,
    .Steps = {{2}, {0, TapAndWait(Flap(0), 1)}, {1, TapAndWait(Flap(1), 1)}, {3, FillTheMug}, {4, OpenTheCompass}},
    .Meddle =
        [](Player& player) {
            player.Tap(Flap(0));
            player.Tap(Flap(2));
            player.Tap(Flap(3));
            player.Tap(Kettle);
            LookAtTheCompass(player);
            // Needs the view that LookAtTheCompass opens; unlike OpenTheCompass, nothing waits for
            // Play afterwards.
            StopTheNeedle(player, TentDegrees);
        },
});

}  // namespace
}  // namespace Pellmire
