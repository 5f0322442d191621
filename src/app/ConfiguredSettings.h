// The settings that this program was built with. The build writes the definition from cmake/BuildSettings.cmake.
#pragma once

#include "platform/BuildSettings.h"

namespace Pellmire {

const BuildSettings& ConfiguredSettings();

}  // namespace Pellmire
