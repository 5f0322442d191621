/*
 * Lays out the walkthrough of stage 25, from the buttons and the battery case to the grille and
 * the tuning.
 */
#include "walkthroughs/Stage25.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage25;

void TakeOffTheGrille(Player& player) {
    // All four bolts come out before the grille is tapped; the meddling takes only one.
    Unbolt(player);
    player.Tap("Speaker");
    player.Wait(1);
}

const AddWalkthrough Radio({
    .Stage = 25,
    .Steps = {{0},
              {1, TapAndWait("Button4", 1.5f)},
              {2, TapAndWait("BatteryCase", 1.5f)},
              {3, TakeOffTheGrille},
              {4, TuneIn}},
    .Meddle =
        [](Player& player) {
            player.Tap("Bolt0");
            player.Tap("Button4");
            TuneIn(player);
        },
});

}  // namespace
}  // namespace Pellmire
