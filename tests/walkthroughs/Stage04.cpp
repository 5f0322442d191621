/*
 * Registers stage 4, where firing the cannon gives access to object 4 and mending the wheel to
 * object 3.
 */
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

void MendWheel(Player& player) {
    for (const char* piece : {"Wheel/2", "Wheel/0", "Wheel/1"}) player.Tap(piece);
    player.Wait(2);
}

void FireCannon(Player& player) {
    player.Tap("Cannon/Clicker");
    player.Wait(6.5f);
}

const AddWalkthrough Cannon({
    .Stage = 4,
    .Steps = {{0}, {4, FireCannon}, {.Slot = 3, .Uncover = MendWheel, .OnShow = true}, {1}, {2}},
    .Meddle =
        [](Player& player) {
            // The same two moves as in the steps, but the wheel comes first and the shot is not
            // waited for.
            MendWheel(player);
            player.Tap("Cannon/Clicker");
        },
});

}  // namespace
}  // namespace Pellmire
