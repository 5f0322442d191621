// What each camera of a scene has to draw in one frame.
#pragma once

#include <vector>

#include "engine/render/Effect.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/scene/Camera.h"

namespace Pellmire {

struct PlacedModel {
    const Model* Looks;
    /// The scenery of the room that it belongs to, if any.
    const Model* Scenery;
    Matrix ToWorld;
};

struct View {
    const Camera* Eye = nullptr;
    std::vector<PlacedModel> Models;
    std::vector<Particle> Particles;
};

struct Frame {
    /// The main camera's; it has no eye if there is no main camera.
    View World;
    /// The orthographic cameras', by depth.
    std::vector<View> Overlays;
    const Light* Sun = nullptr;
    const Backdrop* Background = nullptr;

    explicit Frame(Scene& scene);
};

}  // namespace Pellmire
