// What rays hit. An object with shapes gets a collider of those same shapes, unless its file gives it others or none.
#pragma once

#include <memory>
#include <optional>

#include "engine/mesh/Mesh.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class Collider : public Component {
public:
    explicit Collider(std::shared_ptr<const Mesh> mesh) : Shape(std::move(mesh)) {}

    /// In the object's own frame.
    std::shared_ptr<const Mesh> Shape;
    bool Enabled = true;
};

struct RaycastHit {
    Object* Target;
    float Distance;
};

/// The nearest enabled collider that is shown in the world; what lies under a camera of the interface is passed by.
std::optional<RaycastHit> Raycast(Scene& scene, const Ray& ray);

}  // namespace Pellmire
