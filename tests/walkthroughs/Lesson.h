// How a person gets through the pages of a lesson.
#pragma once

#include "support/Player.h"

namespace Pellmire {

/// Presses Next so many times, each time as soon as the lesson offers it.
void PressNext(Player& player, int times = 1);

/// The number of the label that can be read in the text box, or -1 if none can.
int LitLabel(Player& player);
void WaitForLabel(Player& player, int label);

/// Where the middle of one of the five objects is on the screen, for the taps that the lessons' tests aim by hand.
Vector2 PointOf(Player& player, int slot);

}  // namespace Pellmire
