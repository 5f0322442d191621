// Moves at the old computer that its tests share with its walkthrough.
#pragma once

#include <string_view>

#include "support/Player.h"

namespace Pellmire::Stage23 {

/// Opens the close-up of the computer by its keypad, unless it is open, and waits until the keypad has lifted.
inline void OpenTheComputer(Player& player) {
    if (player.State() != CurrentState::InPuzzle) player.Tap("KeyboardNumber");
    player.WaitForRest();
    player.Wait(1);
}

/// Types the digits on the keypad, then presses enter.
inline void EnterCode(Player& player, std::string_view digits) {
    OpenTheComputer(player);
    player.TapEach("KeyboardNumber/KeyBlock#", digits, 0.1f);
    player.Tap("KeyboardNumber/KeyBlock11");
    player.Wait(0.3f);
}

}  // namespace Pellmire::Stage23
