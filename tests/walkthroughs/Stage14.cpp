/*
 * Lays out the walkthrough of stage 14, which ends with the pen's code after the lamp's button is
 * pressed. The meddling opens the briefcase and the folder in the other order, with no waits
 * between.
 */
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

/// Roller 0 is turned seven times, roller 1 five, roller 2 six and roller 3 once.
constexpr std::string_view Code = "0000000111112222223";

void OpenThePen(Player& player) {
    player.Tap("DeskLamp/Button");
    player.Tap("DeskPen");
    player.TapEach("DeskPen/#", Code, 0.3f);
    player.Wait(3.5f);
}

const AddWalkthrough Desk({
    .Stage = 14,
    .Steps =
        {{0}, {1}, {2, TapAndWait("DeskFolder/Top", 1.5f)}, {3, TapAndWait("DeskBriefcase", 1.5f)}, {4, OpenThePen}},
    .Meddle =
        [](Player& player) {
            player.Tap("DeskBriefcase");
            player.Tap("DeskFolder/Top");
            player.Tap("DeskLamp/Button");
            player.Tap("DeskPen");
            // Everything but the closing 3, which is tapped by itself below. The code is thus
            // complete, but only 0.2 seconds follow it, against 3.5 in OpenThePen.
            player.TapEach("DeskPen/#", Code.substr(0, Code.size() - 1), 0.1f);
            player.Tap("DeskPen/3");
            player.Wait(0.2f);
        },
});

}  // namespace
}  // namespace Pellmire
