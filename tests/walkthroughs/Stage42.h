// Moves on the sleigh that the stage's walkthrough and its tests share.
#pragma once

#include <string>

#include "support/Player.h"

namespace Pellmire::Stage42 {

inline const std::string Seat = "XmasSleigh/SleighSeat";
inline const std::string Reset = "XmasSleigh/ResetButton";

inline std::string Panel(int panel) {
    return "XmasSleigh/SleighPuzzle" + std::to_string(panel);
}

inline std::string Tile(int panel, int tile) {
    return Panel(panel) + "/" + std::to_string(tile);
}

/// Seconds between taps on one panel: each tap locks it for 0.7 s.
constexpr float TapPause = 0.8f;

/// Goes into the panel's view, and waits until the camera is there.
inline void LookAt(Player& player, int panel) {
    player.Tap(Panel(panel));
    player.WaitForRest();
}

/// Turns these tiles of the open panel, one after another.
inline void TurnTiles(Player& player, int panel, std::string_view tiles) {
    player.TapEach(Panel(panel) + "/#", tiles, TapPause);
}

/// From a new room: the tiles that set the panel right, the flight out, and the panel opening.
inline void SolvePanel(Player& player, int panel) {
    static const std::string Solutions[] = {"123", "134", "01234567"};
    LookAt(player, panel);
    TurnTiles(player, panel, Solutions[panel]);
    player.Wait(1.2f);
    player.WaitForRest();
    player.Wait(3);
}

}  // namespace Pellmire::Stage42
