/*
 * Walks the object tree from the root and keeps the nearest hit of a ray, carried by reference
 * through the recursion.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace Pellmire {
namespace {

void Search(Object& object, const Ray& ray, std::optional<RaycastHit>& nearest) {
    // Leaves out the children too, unlike a disabled collider, whose children are still searched.
    if (!object.IsActive()) return;
    if (const Camera* camera = object.TryGet<Camera>(); camera && camera->IsOrthographic()) return;

    const Collider* collider = object.TryGet<Collider>();
    // A matrix that can't be inverted, such as one that scales to zero, has no local ray.
    if (collider && collider->Enabled && IsInvertible(object.WorldMatrix())) {
        const Matrix toLocal = Inverse(object.WorldMatrix());
        // The direction is not made unit length again, so distances from differently scaled
        // objects stay comparable.
        const std::optional<float> distance =
            collider->Shape->Raycast({TransformPoint(toLocal, ray.Origin), TransformVector(toLocal, ray.Direction)});
        if (distance && (!nearest || *distance < nearest->Distance)) nearest = RaycastHit{&object, *distance};
    }
    for (const auto& child : object.Children()) Search(*child, ray, nearest);
}

}  // namespace

std::optional<RaycastHit> Raycast(Scene& scene, const Ray& ray) {
    std::optional<RaycastHit> nearest;
    Search(scene.Root(), ray, nearest);
    return nearest;
}

}  // namespace Pellmire
