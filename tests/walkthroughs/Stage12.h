// Stage 12, the spaceship room: the moves that its tests share with its walkthrough.
#pragma once

#include "support/Player.h"

namespace Pellmire {

/// In the rabbit's view: watches a roulette until a mark is so many degrees from the pointer, and presses its button.
void StopRoulette(Player& player, int roulette, float degreesOff = 0);

/// Sends the rocket of the hole's number into it, and tells whether the spaceman jumped.
bool TryHole(Player& player, int hole);

}  // namespace Pellmire
