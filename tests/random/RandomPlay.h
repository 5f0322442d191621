// A seeded random player. It plays one device for some minutes, mostly in one room, while the Watch checks every step.
// Between its bouts it has to get back to the menu, and at the end it has to finish that room.
#pragma once

#include "random/Watch.h"

namespace Pellmire {

struct Outing {
    int Seed;
    /// The first begins with the launch, and most of the others in the seed's room.
    int Bouts = 6;
    /// Prints each deed.
    bool Narrate = false;
};

/// A stage or a room of the time-attack mode.
struct PlayedRoom {
    bool Timed;
    int Number;
};

/// How many stages and time rooms there are to play. Seeds take them in turn: the stages first.
int PlayableRoomCount();
/// The room in which a seed mostly plays, and which it finishes.
PlayedRoom RoomOfSeed(int seed);

/// Throws at the first fault, which the same seed shows again. Adds to the coverage even then; "steps: random" and
/// "steps: recovery" count every step once.
void PlayAtRandom(const Outing& outing, Coverage& coverage);

}  // namespace Pellmire
