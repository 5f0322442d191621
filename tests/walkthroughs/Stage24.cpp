/*
 * Lays out the walkthrough of stage 24, which ends on the piano's gold key; the meddling plays
 * that key too, second among four.
 */
#include "walkthroughs/Stage24.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

const AddWalkthrough Piano({
    .Stage = 24,
    .Steps = {{0}, {1}, {2}, {3, TapAndWait("Case", 0.5f)}, {4, Stage24::PlayTheGoldKey}},
    .Meddle =
        [](Player& player) {
            player.Tap("Case");
            Stage24::OpenThePiano(player);
            player.TapEach("Piano/Key#", "0358", 0.1f);
        },
});

}  // namespace
}  // namespace Pellmire
