/*
 * Lays out the walkthrough of stage 11, where slots 3, 2 and 4 each have a move of their own. The
 * meddling makes the same moves in another order.
 */
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

void OpenMixer(Player& player) {
    player.Tap("ToyCar/ToyCarCorn/ToyCarCornCase");
    player.Wait(1);
}

void OpenDolls(Player& player) {
    player.TapEach("ToyRussianDoll/#/Top", "012", 0.3f);
}

void PressButtons(Player& player, std::string_view cubes) {
    player.TapEach("ToyEngCube/#/Button", cubes);
    player.Wait(0.6f);
}

const AddWalkthrough Castle({
    .Stage = 11,
    .Steps = {{0}, {3, OpenDolls}, {2, OpenMixer}, {4, [](Player& player) { PressButtons(player, "450231"); }}, {1}},
    .Meddle =
        [](Player& player) {
            OpenMixer(player);
            // The step's own presses are 450231; without the last 1 the sequence stays one short.
            PressButtons(player, "45023");
            OpenDolls(player);
        },
});

}  // namespace
}  // namespace Pellmire
