// The toy piano's moves, shared by its walkthrough and its tests.
#pragma once

#include <string>

#include "support/Player.h"

namespace Pellmire::Stage24 {

/// The fourth white key from the left, whose note is the gold pair in the item bar.
constexpr int GoldKey = 3;

inline std::string Key(int key) {
    return "Piano/Key" + std::to_string(key);
}

inline void OpenThePiano(Player& player) {
    player.Tap("Piano");
    player.Wait(1.2f);
}

/// Opens the piano and plays the key; its note then rises for three quarters of a second.
inline void PlayTheGoldKey(Player& player) {
    OpenThePiano(player);
    player.Tap(Key(GoldKey));
}

}  // namespace Pellmire::Stage24
