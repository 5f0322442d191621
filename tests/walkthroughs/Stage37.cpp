/*
 * Buys stage 37's prizes and opens its two locks, through helpers that check the machine's state
 * first, so steps already partly done still work.
 */
#include "walkthroughs/Stage37.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage37;

const AddWalkthrough CoinChanger({
    .Stage = 37,
    .Steps = {{1, [](Player& player) { BuyPrize(player, Sale50); }},
              {2, [](Player& player) { BuyPrize(player, Sale20); }},
              {0,
               [](Player& player) {
                   // An inactive button skips the purchase; the door can still be opened, as
                   // SetTheKeys carries the key pattern itself.
                   if (player.Part(SaleButton(SaleCard)).IsActive()) Buy(player, SaleCard);
                   OpenTheBackDoor(player);
               }},
              {3, [](Player& player) { BuyPrize(player, Sale10); }},
              {4, OpenTheCashFlap}},
    .Meddle =
        [](Player& player) {
            player.Tap(SaleButton(Sale50));
            player.Tap(SaleButton(SaleCard));
            player.Tap(BackDoor);
            player.WaitForRest();
            player.Tap(Key(1));
            player.Tap(Key(2));
            player.LeaveView();
            player.Tap(Lock);
            player.WaitForRest();
            // Counted from zero, this shows 0 1 9 2, and the tap below completes the code 0 1 9 3.
            TurnWheels(player, {0, 1, 9, 2});
            player.Tap(Wheel(3));
        },
});

}  // namespace
}  // namespace Pellmire
