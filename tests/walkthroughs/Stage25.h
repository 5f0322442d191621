// Moves on the radio cassette player that its walkthrough and its tests share.
#pragma once

#include "support/Player.h"

namespace Pellmire::Stage25 {

/// From its start the pin needs this long under a finger to reach the station, and this long to its end.
inline constexpr float SecondsToStation = 7.7f, SecondsToEnd = 9.4f;

/// Keeps a finger on one of the arrows by the dial.
inline void HoldArrow(Player& player, const std::string& arrow, float seconds) {
    player.TouchDown(player.Aim(arrow));
    player.Hold(seconds);
    player.Lift();
}

/// Chooses FM and holds the arrow until the note plays.
inline void TuneIn(Player& player) {
    player.Tap("ButtonFM");
    HoldArrow(player, "DialMovedUp", SecondsToStation + 0.6f);
}

inline void Unbolt(Player& player) {
    for (int bolt = 0; bolt < 4; ++bolt) player.Tap("Bolt" + std::to_string(bolt));
    player.Wait(1);
}

}  // namespace Pellmire::Stage25
