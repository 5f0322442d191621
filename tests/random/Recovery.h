// What a person must be able to do after any play at all.
#pragma once

#include "support/Player.h"

namespace Pellmire {

/// Presses whatever leads out, until a menu is at rest with nothing over it.
void ReturnToMenu(Player& player);
/// In the stage as the play has left it, takes the objects that no mechanism guards.
void FindWhatLiesOpen(Player& player, int stage);
/// From either menu.
void EnterFromEitherMenu(Player& player, int stage);
/// Finds what the record still lacks of a stage that has just been entered, and waits for the result.
void FinishStage(Player& player, int stage);
/// Taps the targets that are left, up to the last.
void FinishTimeRoom(Player& player);

}  // namespace Pellmire
