/*
 * Lays out the walkthrough of stage 22, with the gift and the jams as its last two moves.
 */
#include "walkthroughs/Stage22.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

const AddWalkthrough Table({
    .Stage = 22,
    .Steps = {{0}, {1}, {2, TapAndWait("Cup", 0.5f)}, {3, Stage22::OpenTheGift}, {4, Stage22::SpreadJams}},
    .Meddle =
        [](Player& player) {
            player.Tap("Cup");
            player.Tap("TeatableCake");
            player.Wait(1.2f);
            Stage22::LightCandles(player, Stage22::Candles);
            // Ends before the view is left, half a second after the last candle.
            player.Wait(0.2f);
        },
});

}  // namespace
}  // namespace Pellmire
