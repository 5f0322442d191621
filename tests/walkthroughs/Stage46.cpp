#include "walkthroughs/Stage46.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage46;

const AddWalkthrough Study({
    .Stage = 46,
    .Steps = {{0, {}},
              {1, SolveOrrery},
              // The moon's setting and the star's first, as their clues lead; the third shows the comet.
              {2,
               [](Player& player) {
                   SetScope(player, 4, 0, 6);
                   player.WaitForRest();
                   player.LeaveView();
                   SetScope(player, 3, 6, 3);
                   player.WaitForRest();
                   player.LeaveView();
                   SetScope(player, 6, 1, 3);
                   player.WaitForRest();
               }},
              {3, OpenLock},
              {4, OpenBox}},
    .Meddle =
        [](Player& player) {
            player.Tap(Drawer(1));
            TapTimes<6>(player, Planet, {1, 8, 3, 0, 6, 9});
            SetScope(player, 3, 2, 1);
            player.Tap(Drawer(3));
        },
});

}  // namespace
}  // namespace Pellmire
