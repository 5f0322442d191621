/*
 * Lays out the walkthrough of stage 23, which ends with two codes typed at the computer. EnterCode
 * opens the close-up itself if need be, so the codes need no step before them.
 */
#include "walkthroughs/Stage23.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

const AddWalkthrough Computer({
    .Stage = 23,
    .Steps = {{1},
              {0, TapAndWait("DisketButton", 1)},
              {2, Stage23::OpenTheComputer},
              {3, [](Player& player) { Stage23::EnterCode(player, "1624"); }},
              {4, [](Player& player) { Stage23::EnterCode(player, "6633"); }}},
    .Meddle =
        [](Player& player) {
            player.Tap("DisketButton");
            player.Tap("DisketHint");
            Stage23::EnterCode(player, "16");
            // Half of 6633, left without enter.
            player.TapEach("KeyboardNumber/KeyBlock#", "66", 0);
        },
});

}  // namespace
}  // namespace Pellmire
