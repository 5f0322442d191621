// Collects the interface's quads and draws them in one call. Each is a piece of the atlas, cut to a rounded box.
#pragma once

#include <array>
#include <vector>

#include "engine/render/gl/Gl.h"

namespace Pellmire {

class CanvasAtlas;

struct CanvasVertex {
    /// In pixels from the viewport's bottom left.
    Vector2 Position{0};
    Vector2 Texel{0};
    /// The rest of the lengths are pixels along the box's own axes.
    Vector2 FromCentre{0};
    Vector2 HalfSize{1e4f};
    float Radius = 0;
    /// The width over which the box's edge fades out.
    float Softness = 1;
    float Border = 0;
    /// How much of the colour is washed out, from 0 to 1.
    float Grey = 0;
    /// Multiplied by their alpha.
    Color Fill{1};
    Color BorderFill{0};
};

class CanvasBatch {
public:
    CanvasBatch();

    void Begin(Vector2 viewportSize);
    /// Bottom left, bottom right, top left, top right.
    void Add(const std::array<CanvasVertex, 4>& corners);
    void Flush(const CanvasAtlas& atlas);
    int DrawCalls() const { return drawCalls_; }

private:
    GlProgram program_;
    GlVertexArray layout_;
    GlBuffer buffer_;
    std::vector<CanvasVertex> vertices_;
    Vector2 viewportSize_{1};
    int drawCalls_ = 0;
};

}  // namespace Pellmire
