/*
 * Sets out stage 34's three games as steps, and a Meddle run that starts each one and leaves it
 * unfinished.
 */
#include "walkthroughs/Stage34.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage34;

const AddWalkthrough BoxingFair({
    .Stage = 34,
    .Steps = {{0}, {1, WinTheMoles}, {2}, {3, PunchTheChampion}, {4, OpenThePadlock}},
    .Meddle =
        [](Player& player) {
            StartTheMoles(player);
            // Three hits of the twenty that WinTheMoles makes.
            HitMoles(player, 3);
            player.LeaveView();
            StartThePunch(player);
            const Vector2 pad = player.Aim(Pad);
            player.TouchDown(pad);
            // Short of the 2.1 seconds where the champion's score begins.
            player.Hold(1);
            player.Lift();
            player.LeaveView();
            player.Tap(Padlock);
            player.WaitForRest();
            // Dial 3 gets one tap, below, of its three.
            TurnDials(player, {1, 0, 9, 0});
            player.Tap(Dial(3));
        },
});

}  // namespace
}  // namespace Pellmire
