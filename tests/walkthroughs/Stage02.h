// Stage 2, the car lesson: the moves at the case in the car's trunk, which its tests share with its walkthrough.
#pragma once

#include <string_view>

#include "support/Player.h"

namespace Pellmire {

/// Opens the trunk and taps the case's lid.
void LookAtTheCarsCase(Player& player);
/// Taps each dial, from the left, as often as its digit says.
void TurnTheCarsDials(Player& player, std::string_view turns);

}  // namespace Pellmire
