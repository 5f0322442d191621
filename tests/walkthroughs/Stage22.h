// The set table's moves, shared by its walkthrough and its tests.
#pragma once

#include <string_view>

#include "support/Player.h"

namespace Pellmire::Stage22 {

/// The card's day and month.
constexpr std::string_view Candles = "17";
/// The red, blue and white jams.
constexpr std::string_view Jars[] = {"1", "4", "9"};

inline void LightCandles(Player& player, std::string_view candles) {
    for (const char candle : candles) player.Tap("TeatableCake/" + std::string(1, candle));
}

inline void OpenTheGift(Player& player) {
    player.Tap("TeatableCake");
    player.Wait(1.2f);
    LightCandles(player, Candles);
    // The view is left half a second later, and the lid slides 1.5 seconds after that.
    player.Wait(3);
}

inline void SpreadJams(Player& player) {
    player.Tap("BreadTray");
    player.Wait(1.2f);
    for (const std::string_view jar : Jars) {
        player.Tap("BreadTray/" + std::string(jar));
        player.Wait(1.1f);
    }
    player.Wait(0.5f);
}

}  // namespace Pellmire::Stage22
