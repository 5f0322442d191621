// What surrounds a room: the directional light, and the backdrop behind it.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Pellmire {

/// Shines along its object's z axis.
class Light : public Component {
public:
    Color Tint{1};
};

/// A soft gradient that fills the screen behind everything. Of those that are shown, the last in the scene is drawn,
/// so a room can bring its own.
class Backdrop : public Component {
public:
    /// Settings: [top colour, bottom colour].
    void Load(const Field& settings) override;

    Color Top{1};
    Color Bottom{1};
    bool Drawn = true;
};

}  // namespace Pellmire
