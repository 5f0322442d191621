// What the random player's scripted services are up to: failing, late or out of order.
#pragma once

#include "random/Dice.h"
#include "support/ScriptedServices.h"

namespace Pellmire {

/// Gives every client a new temper, and lets some of the answers that are owed go out of turn.
void ChangeWeather(ScriptedServices& services, Dice& dice);
/// From now on everything works at once.
void CalmWeather(ScriptedServices& services);

}  // namespace Pellmire
