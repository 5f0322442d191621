/*
 * Plays stage 18 as a chain of moves: the portafilter comes out before the key behind it is
 * tapped, the hopper is unlocked before the beans are ground, and grinding comes before brewing.
 * The waits let one move finish before the next tap.
 */
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

void PullThePortafilter(Player& player) {
    player.Tap("CoffeemachineBody/CoffeemachineScoop");
    player.Wait(2.2f);
}

/// The key goes into the hopper's lock and turns, and the lid is tapped open.
void UnlockTheHopper(Player& player) {
    PullThePortafilter(player);
    player.Tap("CoffeemachineBody/CoffeemachineScoop/Key");
    // The lid is tapped only after the key has had time to go in and turn.
    player.Wait(4);
    player.Tap("BlenderBody/Cap");
    player.Wait(1.5f);
}

void GrindTheBeans(Player& player) {
    player.Tap("BlenderBody/BlenderGlass/Off");
    player.Wait(6);
}

void BrewTheCoffee(Player& player) {
    GrindTheBeans(player);
    player.Tap("CoffeemachineBody/Off");
    player.Wait(1.5f);
}

const AddWalkthrough EspressoBar({
    .Stage = 18,
    .Steps = {{0}, {1}, {2}, {3, UnlockTheHopper}, {.Slot = 4, .Uncover = BrewTheCoffee, .OnShow = true}},
    .Meddle =
        [](Player& player) {
            PullThePortafilter(player);
            player.Tap("CoffeemachineBody/CoffeemachineScoop/Key");
            // Follows the key's tap at once, without the four seconds that UnlockTheHopper leaves.
            player.Tap("BlenderBody/BlenderGlass/Off");
            player.Wait(2.2f);
        },
});

}  // namespace
}  // namespace Pellmire
