// Moves on the camping car that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "support/Player.h"

namespace Pellmire::Stage32 {

inline const std::string Key = "Trip_Car/Door0/Trip_CarKey";
inline const std::string Rack = "Trip_Car/Trip_CarPuzzle";
inline const std::string Lid = "Trip_Car/Trip_Crate/Trip_CrateLid";
/// The doors that the plan on the crate's lid shows swung out.
inline constexpr std::array<bool, 8> PlanDoors{false, false, true, true, true, false, false, true};

inline std::string Door(int door) {
    return "Trip_Car/Door" + std::to_string(door);
}

/// A piece of the rack's luggage, 9 being the surfboard; and its handle that moves it up (or right) or down (or left).
inline std::string Carrier(int carrier) {
    return Rack + (carrier == 9 ? "/Surfboard" : "/" + std::to_string(carrier));
}
inline std::string Handle(int carrier, bool up) {
    return Carrier(carrier) + (up ? "/+" : "/-");
}

/// The surfboard's way off the back, in the fewest moves: each piece and whether it goes up.
inline const std::vector<std::pair<int, bool>> RackSolution{
    {4, true},  {5, false}, {6, true}, {6, true}, {7, true}, {8, true},  {3, false}, {2, false},
    {0, false}, {4, true},  {6, true}, {5, true}, {8, true}, {9, false}, {9, false}, {9, false}};

/// Sends the key into its lock and waits until it has turned there and the camera is back in the player's hands.
inline void TurnTheKey(Player& player) {
    player.Tap(Key);
    player.Wait(4);
    player.WaitForRest();
}

/// Whether the door stands nearer its open pose than its shut one, as the player sees it.
bool IsOpen(Player& player, int door);

/// Taps the doors that are not as the pattern wants them, and lets them swing.
inline void SetDoors(Player& player, const std::array<bool, 8>& open) {
    for (int door = 0; door < 8; ++door) {
        if (IsOpen(player, door) != open[door]) player.Tap(Door(door));
    }
    player.Wait(1.5f);
}

/// Moves the pieces one after another, each once the one before has come to rest.
inline void Slide(Player& player, const std::vector<std::pair<int, bool>>& moves) {
    for (const auto& [carrier, up] : moves) {
        player.Tap(Handle(carrier, up));
        player.Wait(0.8f);
    }
}

/// Into the rack's view, and the whole solution; the surfboard slides off and the camera comes back out.
inline void BringTheSurfboardDown(Player& player) {
    player.Tap(Rack);
    player.WaitForRest();
    Slide(player, RackSolution);
    player.Wait(1);
    player.WaitFor(CurrentState::Play);
}

}  // namespace Pellmire::Stage32
