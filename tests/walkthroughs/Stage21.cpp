/*
 * Plays stage 21, the showcase, whose two front doors slide across each other, so that opening one
 * may first mean shutting the other. The door, scale and lock moves are shared with tests; the
 * walkthrough feeds them the right answers and the meddling incomplete ones.
 */
#include "walkthroughs/Stage21.h"

#include <string>

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {

bool IsFrontDoorOpen(Player& player, int door) {
    // Shut, door 0 stands at -0.21 on the -x side and door 1 at 0.1 on the +x side; each opens across the other.
    const float x = player.Part("ShowcaseBody/FrontDoor" + std::to_string(door)).LocalPosition().x;
    // Each limit lies 0.01 from the shut position, on the side the door slides to, so a door
    // counts as open soon after it starts to move.
    return door == 0 ? x > -0.2f : x < 0.09f;
}

void OpenFrontDoor(Player& player, int door) {
    // Works for doors 0 and 1 only.
    const int other = 1 - door;
    if (IsFrontDoorOpen(player, other)) {
        player.Tap("ShowcaseBody/FrontDoor" + std::to_string(other));
        player.Wait(1);
    }
    // A tap on an open door shuts it, as above, so one that is already open must not be tapped.
    if (!IsFrontDoorOpen(player, door)) {
        player.Tap("ShowcaseBody/FrontDoor" + std::to_string(door));
        player.Wait(1);
    }
}

void WeighDesserts(Player& player, std::string_view desserts) {
    player.Tap("ShowcaseBody/Scale");
    player.TapEach("ShowcaseBody/ScaleOBJ/#", desserts, 1.2f);
}

void PressButtons(Player& player, std::string_view buttons) {
    player.Tap("ShowcaseBody/BackDoor0");
    player.TapEach("ShowcaseBody/BackDoor0/Lock/#", buttons, 0.3f);
}

namespace {

void SolveTheScale(Player& player) {
    WeighDesserts(player, WinningDesserts);
    player.Wait(2);
}

void UnlockTheBackDoors(Player& player) {
    PressButtons(player, LockButtons);
    player.Wait(5);
}

void LiftThePlate(Player& player) {
    // Step 1 left door 0 open, so this shuts it before it opens door 1.
    OpenFrontDoor(player, 1);
    player.Tap("ShowcaseBody/Plate");
    player.Wait(0.3f);
}

const AddWalkthrough Showcase({
    .Stage = 21,
    .Steps = {{0},
              {1, [](Player& player) { OpenFrontDoor(player, 0); }, true},
              {2, SolveTheScale},
              {3, UnlockTheBackDoors},
              {4, LiftThePlate}},
    .Meddle =
        [](Player& player) {
            OpenFrontDoor(player, 1);
            player.Tap("ShowcaseBody/Plate");
            WeighDesserts(player, "40");
            player.LeaveView();
            // Stops before the last of the four LockButtons, just as "40" is one dessert short of
            // three.
            PressButtons(player, "123");
        },
});

}  // namespace
}  // namespace Pellmire
