// Moves on the Christmas tree that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "support/Player.h"

namespace Pellmire::Stage39 {

inline const std::string BellHouse = "Bell";
inline const std::string Lid = "TreePowerBox/TreePowerBoxTop";
/// Bells 0 to 3: red, green, blue, yellow.
inline const std::string Bells = "Bell/#";
inline const std::string Buttons = "TreePowerBox/Button#";

inline std::string Stocking(int stocking) {
    return "XmasTree/Socks" + std::to_string(stocking);
}

/// The four tunes the bell house plays, one digit a bell.
inline constexpr std::array<std::string_view, 4> Tunes{"0123", "1302", "20310", "031321"};

/// How long the bell house takes to play a tune, from the view's opening or from the check of the last tune, until
/// the player's turn.
inline float TuneSeconds(int tune) {
    return (tune == 3 ? 2.0f : 1.0f) + static_cast<float>(Tunes[tune].size());
}

/// Opens the bell house's view and listens to the first tune, until it is the player's turn.
inline void ListenToTheBells(Player& player) {
    player.Tap(BellHouse);
    player.Wait(TuneSeconds(0) + 0.2f);
}

/// Rings the bells in the player's turn, and waits until each ring has counted.
inline void Ring(Player& player, std::string_view bells) {
    player.TapEach(Bells, bells);
    player.Wait(1.1f);
}

/// All four tunes, from a fresh room; the reindeer springs up and the camera comes back out.
inline void RingAllTunes(Player& player) {
    ListenToTheBells(player);
    for (int tune = 0; tune < 4; ++tune) {
        Ring(player, Tunes[tune]);
        if (tune < 3) player.Wait(TuneSeconds(tune + 1) + 0.2f);
    }
    player.WaitForRest();
}

/// Opens the power box, presses star, bell, tree and snowflake in the lamps' order, and waits for the light show.
inline void LightTheTree(Player& player) {
    player.Tap(Lid);
    player.WaitForRest();
    player.TapEach(Buttons, "2310");
    player.Wait(3.2f);
    player.WaitForRest();
}

}  // namespace Pellmire::Stage39
