/*
 * Registers stage 7, where the journal, the compass with its key and the pistol each stand before
 * one object.
 */
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

void OpenTheJournal(Player& player) {
    player.Tap("Book/Top");
    player.Wait(1.5f);
}

void FireThePistol(Player& player) {
    player.Tap("PistolGun/0");
    player.Tap("PistolGun/1");
    player.Wait(2);
}

void TakeTheKey(Player& player) {
    player.Tap("Compass/Top");
    player.TapEach("Compass/#", "000000011122222");
    // The key is tapped only after this wait, which follows the last compass tap.
    player.Wait(4);
    player.Tap("Compass/KeyBox/Key");
}

void OpenTheStrongbox(Player& player) {
    TakeTheKey(player);
    player.Wait(8);
}

const AddWalkthrough ShipsJournal({
    .Stage = 7,
    .Steps = {{0}, {1, OpenTheJournal}, {4, OpenTheStrongbox}, {3, FireThePistol}, {2}},
    .Meddle =
        [](Player& player) {
            OpenTheJournal(player);
            // Only the first of the pistol's two taps is made, and the wait after the key is 1.2
            // seconds instead of 8.
            player.Tap("PistolGun/0");
            TakeTheKey(player);
            player.Wait(1.2f);
        },
});

}  // namespace
}  // namespace Pellmire
