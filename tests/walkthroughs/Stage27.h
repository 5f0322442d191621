// Moves at the CD player that its tests share with its walkthrough.
#pragma once

#include "support/Player.h"

namespace Pellmire::Stage27 {

/// The tray out, the battery into it, and the tray back in: the player has power and stands at stop.
inline void PowerUp(Player& player) {
    player.Tap("BatterySlot");
    player.Wait(0.3f);
    player.Tap("Battery");
    player.Wait(2.2f);
    player.Tap("BatterySlot");
    player.Wait(0.3f);
}

/// Presses one of the buttons: 0 stop, 1 play, 2 rewind, 3 fast forward, 4 open the lid.
inline void Press(Player& player, int button, float waitSeconds = 0.2f) {
    player.Tap("Button" + std::to_string(button));
    player.Wait(waitSeconds);
}

}  // namespace Pellmire::Stage27
