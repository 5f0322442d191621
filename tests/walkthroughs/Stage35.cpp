/*
 * Plays stage 35's claw machine as steps: the flap, three crane games that each start with
 * StartCrane, then the keypad and back door.
 */
#include "walkthroughs/Stage35.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage35;

const AddWalkthrough ClawMachine({
    .Stage = 35,
    .Steps = {{0, TapAndWait(Flap, 0.6f)},
              {2,
               [](Player& player) {
                   StartCrane(player);
                   // Up, Down, Left, Right and Up are held for 0.1 seconds each; the closing Grab
                   // ends the loop, because GrabAndWait presses it and also waits for the claw.
                   for (const Button button : ArrowCode) {
                       if (button == Grab) break;
                       HoldButton(player, button, 0.1f);
                   }
                   GrabAndWait(player);
               }},
              {3, [](Player& player) { WinAndOpen(player, 0, YellowCapsule); }},
              {4, [](Player& player) { WinAndOpen(player, 2, BlueCapsule); }},
              {1,
               [](Player& player) {
                   EnterCode(player, "380154726");
                   player.WaitFor(CurrentState::Play);
                   player.WaitForRest();
                   player.Tap(BackDoor);
                   player.Wait(1);
               }}},
    .Meddle =
        [](Player& player) {
            player.Tap(Flap);
            StartCrane(player);
            HoldButton(player, Right, 0.3f);
            // Tapped directly, not through GrabAndWait, so the run ends about two seconds into a
            // grab that can take 16.
            player.Tap(CraneButton(Grab));
            player.Wait(2);
        },
});

}  // namespace
}  // namespace Pellmire
