// On the root of a stage's room: its five findable objects in slot order.
#pragma once

#include <array>

#include "core/StageCatalogue.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class HiddenSelelt : public Component {
public:
    /// Settings: the five paths, whose last names must differ. Each object is given a HiddenObject if it has none.
    void Load(const Field& settings) override;

    std::array<Object*, ItemCount> _HiddenObject{};
};

}  // namespace Pellmire
