// Stage 21, the dessert showcase: the moves that its tests share with its walkthrough.
#pragma once

#include <string_view>

#include "support/Player.h"

namespace Pellmire {

/// The buttons of the four symbols stuck about the showcase.
inline constexpr std::string_view LockButtons = "1234";
/// The scone, the purple cookie and the green macaron.
inline constexpr std::string_view WinningDesserts = "415";

/// Whether the front door has slid away from where the room was built.
bool IsFrontDoorOpen(Player& player, int door);
/// Opens this front door, shutting the other first if it is open.
void OpenFrontDoor(Player& player, int door);

/// Goes into the scale's view and taps the desserts in turn, leaving each time to land.
void WeighDesserts(Player& player, std::string_view desserts);

/// Goes into the back door's view and presses the buttons in turn.
void PressButtons(Player& player, std::string_view buttons);

}  // namespace Pellmire
