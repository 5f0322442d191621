// An object's looks: the mesh that its shapes became.
#pragma once

#include <memory>

#include "engine/mesh/Mesh.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class Model : public Component {
public:
    explicit Model(std::shared_ptr<const Mesh> mesh) : Shape(std::move(mesh)) {}

    std::shared_ptr<const Mesh> Shape;
    /// Off hides the looks alone: the object still collides, and its children are still drawn.
    bool Drawn = true;
    bool CastsShadow = true;
    /// The part of a room that never moves. It shades whatever comes close to it.
    bool Scenery = false;
};

}  // namespace Pellmire
