#include "walkthroughs/Stage36.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage36;

const AddWalkthrough GameMachine({
    .Stage = 36,
    .Steps = {{0, {}},
              {1, TapAndWait(CoinReturn, 1.2f)},
              {2, Unlatch},
              {4, MendTheBoard},
              // The door stays open once the board is mended, and the flashlight shows in it from then on.
              {3, {}}},
    .Meddle =
        [](Player& player) {
            player.Tap(CoinReturn);
            player.Tap(Latch(0));
            OpenTheBoard(player);
            player.Tap(Tile(0));
            player.Tap(Tile(1));
        },
});

}  // namespace
}  // namespace Pellmire
