// Draws the widgets of the interface. Glyphs and pictures share one atlas, so a camera is usually one draw call.
#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace Pellmire {

class Camera;

class CanvasPainter {
public:
    /// Needs a current GL context for all its life.
    explicit CanvasPainter(const Assets& assets);
    ~CanvasPainter();

    /// Draws the widgets of one orthographic camera over what is there, and returns the number of draw calls. Colours
    /// are written as sRGB. It sets the viewport, and leaves blending on, and the depth test and culling off.
    int Draw(const Camera& camera, Viewport viewport);

private:
    class Painting;
    std::unique_ptr<Painting> painting_;
};

}  // namespace Pellmire
