// The moves of the bookshelf room.
#pragma once

#include "support/Player.h"

namespace Pellmire {

/// In the book view: taps one book and then, once it is out, the other.
void PickBooks(Player& player, int first, int last);

/// Picks the two books and waits until they are back in the row, in each other's slots.
void ExchangeBooks(Player& player, int first, int last);

/// Whether the book stands all the way back in the row.
bool IsShelved(Player& player, int book);

}  // namespace Pellmire
