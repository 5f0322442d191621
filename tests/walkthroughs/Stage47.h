// Moves in the physics corner that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "support/Player.h"

namespace Pellmire::Stage47 {

inline const std::string Bench = "BulbDesk0";
inline const std::string WheelFlap = "Backpack0/Top", PlainFlap = "Backpack1/Top";

inline std::string Wheel(int wheel) {
    return WheelFlap + "/" + std::to_string(wheel);
}
inline std::string Stick(int slot) {
    return Bench + "/Stick/" + std::to_string(slot);
}
inline std::string Mark(int slot) {
    return Bench + "/Guide/" + std::to_string(slot);
}
inline std::string BoxLid(int box) {
    return "BulbBox" + std::to_string(box) + "/Top";
}
inline std::string Tile(int box, int tile) {
    return BoxLid(box) + "/Line/" + std::to_string(tile);
}
inline std::string Cell(int box, int cell) {
    return BoxLid(box) + "/Pos/" + std::to_string(cell);
}

/// Which tile goes on which cell to light all the bulbs of each box.
inline const std::array<std::vector<std::pair<int, int>>, 2> Wiring{{
    {{4, 6}, {2, 8}, {0, 16}, {3, 18}},
    {{1, 1}, {4, 3}, {3, 11}, {0, 13}, {6, 21}, {7, 23}},
}};

/// Moves a matchstick from its slot to an empty one, and waits until it has been laid there.
inline void MoveStick(Player& player, int from, int to) {
    player.Tap(Stick(from));
    player.Tap(Mark(to));
    player.Wait(2.2f);
}

/// Looks onto the sum and makes it 59 + 9 = 68: the match is struck, lights the lamp and the view is left.
inline void PutTheSumRight(Player& player) {
    player.Tap(Bench);
    player.WaitForRest();
    MoveStick(player, 2, 25);
    MoveStick(player, 23, 32);
    player.Wait(4);
    player.WaitFor(CurrentState::Play);
}

/// Lays the tiles of one box, each on its cell, and waits until the box has opened.
inline void LightTheBox(Player& player, int box) {
    player.Tap(BoxLid(box));
    player.WaitForRest();
    for (const auto& [tile, cell] : Wiring[static_cast<std::size_t>(box)]) {
        player.Tap(Tile(box, tile));
        player.Tap(Cell(box, cell));
    }
    player.Wait(2);
    player.WaitFor(CurrentState::Play);
    player.Wait(2.5f);
}

/// Taps each wheel so many times, the first wheel first.
inline void TurnWheels(Player& player, const std::array<int, 4>& taps) {
    for (int wheel = 0; wheel < 4; ++wheel) {
        for (int tap = 0; tap < taps[static_cast<std::size_t>(wheel)]; ++tap) player.Tap(Wheel(wheel));
    }
}

/// Reads the figures from the card in the first box, and sets them on the rucksack's wheels.
inline void OpenTheWheelLock(Player& player) {
    LightTheBox(player, 0);
    player.Tap(WheelFlap);
    player.WaitForRest();
    TurnWheels(player, {3, 5, 2, 4});
    player.Wait(1);
    player.WaitFor(CurrentState::Play);
    player.Wait(2.5f);
}

}  // namespace Pellmire::Stage47
