// Moves on the cash register that its walkthrough and its tests share.
#pragma once

#include <string>
#include <string_view>

#include "support/Player.h"

namespace Pellmire::Stage26 {

inline const std::string Backspace = "Button/Button10", Enter = "Button/Button11";

/// Types the digits on the register's keys, without entering them.
inline void Type(Player& player, std::string_view digits) {
    player.TapEach("Button/Button#", digits, 0.1f);
}

/// Types a sum and enters it; the sign shows it, or the cross, for a moment.
inline void RingUp(Player& player, std::string_view digits) {
    Type(player, digits);
    player.Tap(Enter);
    player.Wait(0.2f);
}

/// From behind the plate at the back the key flies into the drawer's lock and turns: about four seconds, with the
/// camera's flight to the drawer.
inline void TurnTheKey(Player& player) {
    player.Tap("BackPlate0");
    player.Wait(1.5f);
    player.Tap("SlideBox/Key1");
    player.Wait(4.5f);
}

inline void OpenTheDrawer(Player& player) {
    TurnTheKey(player);
    player.Tap("SlideBox");
    player.Wait(1.5f);
}

}  // namespace Pellmire::Stage26
