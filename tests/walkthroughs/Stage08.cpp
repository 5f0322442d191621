#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

void LayTiles(Player& player, std::string_view tiles) {
    player.Tap("ToyFontBoard");
    for (const char tile : tiles) {
        player.Tap(std::string("ToyFontBoard/") + tile);
        player.Wait(0.3f);
    }
}

void ReadAndLayTheCode(Player& player) {
    for (const char vegetable : std::string_view("01234"))
        player.Tap(std::string("ToyVegetable/") + vegetable + "/Move");
    LayTiles(player, "6851");
    player.Wait(1.5f);
}

const AddWalkthrough TeddyBear({
    .Stage = 8,
    .Steps = {{0}, {4, ReadAndLayTheCode}, {1}, {2}, {3}},
    .Meddle = [](Player& player) { LayTiles(player, "685"); },
});

}  // namespace
}  // namespace Pellmire
