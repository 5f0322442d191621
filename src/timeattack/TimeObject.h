// On each findable object of the time-attack mode.
#pragma once

#include "engine/scene/Component.h"

namespace Pellmire {

class TimeObject : public Component {
public:
    /// Reports a tap to the run, which decides whether it is a find.
    void HiddenObjectTouch();
    /// Makes the object vanish in the find effect.
    void ComplateFind();
};

}  // namespace Pellmire
