#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

/// The oven's clock shows the code.
constexpr std::string_view Code = "1229";

void EmptyTheBag(Player& player) {
    for (int tap = 0; tap < 4; ++tap) player.Tap("CoffeeBox");
    player.Wait(1.5f);
}

void OpenTheBackDoor(Player& player) {
    player.Tap("Electricoven/BackDoor");
    player.TapEach("Electricoven/BackDoor/Panel/Button#", Code, 0.2f);
    player.Tap("Electricoven/BackDoor/Panel/Enter");
    player.Wait(4);
}

/// Four strokes of the pin, the cut, the bear onto the tray, and the tray through the open door into the oven and out.
void BakeTheBear(Player& player) {
    for (int stroke = 0; stroke < 4; ++stroke) {
        player.Tap("CookieMaker/Rolling");
        player.Wait(2.6f);
    }
    player.Tap("CookieMaker/Cutter");
    player.Wait(3);
    player.Tap("CookieMaker/Tray/Cookie");
    player.Wait(1.5f);
    player.Tap("Electricoven/FrontDoor");
    player.Wait(1);
    player.Tap("CookieMaker/Tray");
    player.Wait(13);
}

const AddWalkthrough CookingTable({
    .Stage = 19,
    .Steps = {{0, TapAndWait("Countertop/LeftDoor", 1.5f)},
              {1, TapAndWait("Countertop/RightDoor", 1.5f)},
              {.Slot = 2, .Uncover = EmptyTheBag, .OnShow = true},
              {3, OpenTheBackDoor},
              {4, BakeTheBear}},
    .Meddle =
        [](Player& player) {
            player.Tap("CoffeeBox");
            player.Tap("Countertop/LeftDoor");
            player.Tap("CookieMaker/Rolling");
            player.Tap("Electricoven/FrontDoor");
            player.Tap("Electricoven/BackDoor");
            player.TapEach("Electricoven/BackDoor/Panel/Button#", Code.substr(0, 2), 0.1f);
            player.Wait(0.2f);
        },
});

}  // namespace
}  // namespace Pellmire
