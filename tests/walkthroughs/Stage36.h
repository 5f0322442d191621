// Moves on the arcade game machine that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <string>

#include "support/Player.h"

namespace Pellmire::Stage36 {

inline const std::string CoinReturn = "CoinOutButton";
inline const std::string Board = "PacGamePad";
inline const std::string Door = "PacGamePuzzleDoor";
inline const std::string RunningScreen = "PacGameScreen1";

inline std::string Latch(int latch) {
    return "Lock" + std::to_string(latch);
}

/// Tile 0 is at the top left of the wire board as it is seen from behind the machine, row by row.
inline std::string Tile(int tile) {
    return "PacGamePuzzle/Pipe/" + std::to_string(tile);
}

/// How many taps each tile takes from where the room puts it to the one way that joins the source to the three lamps.
inline constexpr std::array<int, 36> Solution{2, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 3, 0, 3, 1, 0, 2, 1,
                                              0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3, 1, 2, 0};

/// Turns both levers up, and lifts the board once they stand.
inline void Unlatch(Player& player) {
    player.Tap(Latch(0));
    player.Tap(Latch(1));
    player.Wait(1);
    player.Tap(Board);
    player.Wait(2);
}

/// Opens the door at the back, and waits until the camera looks at the board.
inline void OpenTheBoard(Player& player) {
    player.Tap(Door);
    player.WaitForRest();
}

/// Taps each tile so many times, letting it come round before the next tap, as a tile in mid-turn offers a finger
/// less of itself.
inline void TurnTiles(Player& player, const std::array<int, 36>& taps) {
    for (int tile = 0; tile < 36; ++tile) {
        for (int tap = 0; tap < taps[tile]; ++tap) {
            player.Tap(Tile(tile));
            player.Wait(0.55f);
        }
    }
}

/// Mends the board, and waits until the machine runs and the camera is back in the player's hands.
inline void MendTheBoard(Player& player) {
    OpenTheBoard(player);
    TurnTiles(player, Solution);
    player.WaitUntil([&] { return player.Part(RunningScreen).IsActive(); }, "the game to start on the screen");
    player.WaitForRest();
}

}  // namespace Pellmire::Stage36
