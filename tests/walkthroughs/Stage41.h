// Moves in the gingerbread village that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "support/Player.h"

namespace Pellmire::Stage41 {

inline const std::string Doorbells = "Button#/Button";
inline const std::string Desk = "StreetLamp/StreetlampPuzzle";

inline std::string Roof(int house) {
    return "Cookiehouse" + std::to_string(house) + "/Roof";
}

inline std::string Lamp(int lamp) {
    return Desk + "/LampPuzzleIdle" + std::to_string(lamp);
}

/// The houses in the order of the numbers over their doors.
inline constexpr std::string_view DoorbellOrder = "13420";

/// The lamps' signs as a new room has them, and as the picture shows them; -1 is none.
inline constexpr std::array<int, 25> LampStart{0, -1, -1, -1, -1, 2,  -1, -1, 1,  -1, -1, -1, 2,
                                               3, -1, -1, 1,  -1, -1, 0,  -1, -1, -1, -1, 3};
inline constexpr std::array<int, 25> LampPicture{0, 0, 0, 0, 0, 2, 1, 1, 1, 0, 2, 1, 2,
                                                 3, 0, 2, 1, 2, 3, 0, 2, 2, 2, 3, 3};

/// How many taps take a lamp from one sign to another, round the cycle of none and the four signs.
inline int TapsBetween(int from, int to) {
    return (to - from + 5) % 5;
}

/// Lifts a roof, and waits until it is up.
inline void LiftRoof(Player& player, int house) {
    player.Tap(Roof(house));
    player.Wait(0.6f);
}

/// Rings the doorbells in the order of the houses' numbers, and waits for the swirl to rise out of the chimney.
inline void RingTheDoorbells(Player& player) {
    player.TapEach(Doorbells, DoorbellOrder);
    player.Wait(3.3f);
    player.WaitForRest();
}

/// Opens the desk, sets every lamp to the picture and waits until the lamp is lit and the snowman holds out the heart.
inline void SetTheLamps(Player& player) {
    player.Tap(Desk);
    player.WaitForRest();
    for (int lamp = 0; lamp < 25; ++lamp) {
        for (int tap = 0; tap < TapsBetween(LampStart[lamp], LampPicture[lamp]); ++tap) player.Tap(Lamp(lamp));
    }
    player.Wait(3);
    player.WaitForRest();
    player.Wait(3.2f);
}

}  // namespace Pellmire::Stage41
