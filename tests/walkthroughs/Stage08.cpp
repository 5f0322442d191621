/*
 * Registers stage 8, where four tiles laid on a board in the right order give access to object 4.
 */
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

void LayTiles(Player& player, std::string_view tiles) {
    player.Tap("ToyFontBoard");
    player.TapEach("ToyFontBoard/#", tiles, 0.3f);
}

void ReadAndLayTheCode(Player& player) {
    player.TapEach("ToyVegetable/#/Move", "01234");
    LayTiles(player, "6851");
    player.Wait(1.5f);
}

// The Meddle move lays 6, 8 and 5 but not the final 1, so the code stays incomplete.
const AddWalkthrough TeddyBear({
    .Stage = 8,
    .Steps = {{0}, {4, ReadAndLayTheCode}, {1}, {2}, {3}},
    .Meddle = [](Player& player) { LayTiles(player, "685"); },
});

}  // namespace
}  // namespace Pellmire
