/*
 * Registers stage 3, where object 4 is reached by pressing the buttons on top of a box in a set
 * order.
 */
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

// The top is tapped once before the buttons, whose names are its children's.
void PressButtons(Player& player, std::string_view order) {
    player.Tap("Box/Top");
    player.TapEach("Box/Top/#", order, 0.5f);
}

const AddWalkthrough Anchor({
    .Stage = 3,
    .Steps = {{0}, {4, [](Player& player) { PressButtons(player, "032514"); }}, {1}, {2}, {3}},
    .Meddle = [](Player& player) { PressButtons(player, "032514"); },
});

}  // namespace
}  // namespace Pellmire
