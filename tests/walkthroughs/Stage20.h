// Stage 20, the refrigerator: the moves that its tests share with its walkthrough.
#pragma once

#include <string_view>

#include "support/Player.h"

namespace Pellmire {

/// The stroke that the six notes give, dot by dot; the dots are numbered row by row.
inline constexpr std::string_view PatternStroke = "403752";
/// The taps on rings 0 to 3 that take the padlock from where it starts to the cans' counts.
inline constexpr std::string_view PadlockTaps = "11111333333";

/// Opens the lower door if it is shut.
void OpenLowerDoor(Player& player);

/// In the pattern's view: puts a finger on the first dot and slides it over the others in turn; then, unless told
/// otherwise, lifts it on the last.
void DrawStroke(Player& player, std::string_view dots, bool lift = true);

/// Goes into the padlock's view and taps its rings, one digit a tap.
void SetPadlock(Player& player, std::string_view rings);

}  // namespace Pellmire
