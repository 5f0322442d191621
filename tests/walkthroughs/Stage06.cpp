/*
 * Registers stage 6, where a burning candle gives access to object 3 and a chest with four dials
 * to object 4.
 */
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

void BurnCandle(Player& player) {
    player.Tap("PirateSkull/Candle");
    player.Wait(6);
}

/// Every dial shows 1 at first.
void DialTheCode(Player& player) {
    player.Tap("SpinBoxBottom/Start");
    int dial = 0;
    for (const int digit : {5, 8, 3, 7}) {
        // As the dials start at 1, a digit takes one tap less than its value: 5, 8, 3 and 7 need
        // 4, 7, 2 and 6.
        for (int shown = 1; shown < digit; ++shown) player.Tap("SpinBoxBottom/" + std::to_string(dial));
        ++dial;
    }
    player.WaitFor(CurrentState::Play);
}

void OpenChest(Player& player) {
    DialTheCode(player);
    player.Wait(2);
}

const AddWalkthrough TreasureChest({
    .Stage = 6,
    .Steps = {{0}, {3, BurnCandle}, {4, OpenChest}, {1}, {2}},
    .Meddle =
        [](Player& player) {
            // The candle's 6 seconds are left out, so the dialling begins right after the tap.
            player.Tap("PirateSkull/Candle");
            DialTheCode(player);
        },
});

}  // namespace
}  // namespace Pellmire
