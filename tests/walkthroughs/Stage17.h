// Stage 17, the monitor: the moves that its tests share with its walkthrough.
#pragma once

#include <array>
#include <string>

#include "support/Player.h"

namespace Pellmire {

/// Taps a desktop icon, which opens its window.
void OpenWindow(Player& player, int icon);

/// In the lock screen: taps each dial on from the symbol it shows to the one wanted.
void TurnDials(Player& player, const std::array<int, 4>& from, const std::array<int, 4>& to);

/// In the paint program: picks each colour in turn and paints the figure of its place with it.
void PaintFigures(Player& player, std::string_view colours, std::string_view figures = "0123");

}  // namespace Pellmire
