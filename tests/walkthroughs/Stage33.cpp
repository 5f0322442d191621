/*
 * Strings together stage 33's purchases, bin, picture and service door as steps, with a Meddle run
 * that mixes them.
 */
#include "walkthroughs/Stage33.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage33;

const AddWalkthrough VendingMachine({
    .Stage = 33,
    .Steps = {{0, [](Player& player) { BuyAndOpen(player, LemonadeButton); }},
              {1,
               [](Player& player) {
                   // Must come before the purchase: it returns only after the wait for the milk's
                   // button to light.
                   PayWithTheCoin(player);
                   BuyAndOpen(player, MilkButton);
               }},
              {2, EmptyTheBin},
              {3, MendThePicture},
              {4, OpenTheServiceDoor}},
    .Meddle =
        [](Player& player) {
            player.Tap(Note);
            player.Tap(Bin);
            player.Tap(CoinFlap);
            player.Tap(Coin);
            player.Tap(LemonadeButton);
            player.Wait(1);
            // MendThePicture turns tile 3 five times: four here, and the tap below is the fifth,
            // with no wait after it.
            TurnTiles(player, {9, 2, 7, 4});
            player.Tap(Tile(3));
        },
});

}  // namespace
}  // namespace Pellmire
