/*
 * Walks the active part of the scene tree once, parents before children, and gives each thing to
 * the view that will draw it. An orthographic camera opens an overlay for its whole subtree; the
 * rest belongs to the world. Overlays are sorted only after the walk, which finds them by index.
 */
#include "engine/render/View.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace Pellmire {
namespace {

constexpr int InWorld = -1;
/// Found objects are parked far out; beyond this distance from the origin nothing is drawn or lit.
constexpr float Horizon = 400;

void Collect(const Object& object, Frame& frame, int overlay, const Model* scenery) {
    if (!object.IsActive()) return;
    if (const Camera* camera = object.TryGet<Camera>(); camera && camera->IsOrthographic()) {
        overlay = static_cast<int>(frame.Overlays.size());
        frame.Overlays.push_back({camera});
    } else if (camera) {
        frame.World.Eye = camera;
    }

    // Bound after the push above and not used once the children are visited, as they may add
    // overlays and so move this one.
    View& view = overlay == InWorld ? frame.World : frame.Overlays[overlay];
    if (const Model* model = object.TryGet<Model>()) {
        if (model->Scenery) scenery = model;
        const Matrix& toWorld = object.WorldMatrix();
        const bool near =
            overlay != InWorld || glm::length(TransformPoint(toWorld, model->Shape->Box().Centre())) < Horizon;
        // An object scaled to nothing has no inverse and is left out.
        if (model->Drawn && near && IsInvertible(toWorld)) view.Models.push_back({model, scenery, toWorld});
    }
    if (overlay == InWorld) {
        if (const Effect* effect = object.TryGet<Effect>()) effect->Collect(view.Particles);
        if (const Light* light = object.TryGet<Light>()) frame.Sun = light;
        if (const Backdrop* backdrop = object.TryGet<Backdrop>(); backdrop && backdrop->Drawn) {
            frame.Background = backdrop;
        }
    }
    for (const auto& child : object.Children()) Collect(*child, frame, overlay, scenery);
}

}  // namespace

Frame::Frame(Scene& scene) {
    Collect(scene.Root(), *this, InWorld, nullptr);
    std::ranges::sort(Overlays, {}, [](const View& view) { return view.Eye->Depth; });
}

}  // namespace Pellmire
