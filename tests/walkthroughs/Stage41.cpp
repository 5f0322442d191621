/*
 * Builds the gingerbread village's walkthrough, with a Meddle that starts on the doorbells and the
 * lamps but finishes neither.
 */
#include "walkthroughs/Stage41.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage41;

const AddWalkthrough GingerbreadVillage({
    .Stage = 41,
    .Steps = {{0, nullptr},
              {1, [](Player& player) { LiftRoof(player, 3); }},
              {2, nullptr},
              {3, SetTheLamps},
              {4, RingTheDoorbells}},
    .Meddle =
        [](Player& player) {
            LiftRoof(player, 1);
            player.TapEach(Doorbells, "13");
            player.Tap(Desk);
            player.WaitForRest();
            player.Tap(Lamp(1));
            // Lamp 12 starts on its right sign, 2, and this tap moves it on to 3; lamp 1 needed
            // just its one tap.
            player.Tap(Lamp(12));
        },
});

}  // namespace
}  // namespace Pellmire
