// The cheapest frame that a room's triangles allow: all of them in one draw call, with the plainest shader, no light
// and no shadow. The benchmark judges a real frame by its ratio to this one, since a busy machine slows both alike.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/render/gl/Gl.h"

namespace Pellmire {

class FloorPainter {
public:
    /// Needs a current GL context for all its life.
    FloorPainter();

    /// Clears the bound framebuffer and draws the view's models into it. They are gathered into one buffer whenever
    /// they differ from the last view's, so time a view that has been drawn once already.
    void Draw(const View& view, Viewport viewport);

private:
    bool IsCurrent(const std::vector<PlacedModel>& models) const;
    void Gather(const std::vector<PlacedModel>& models);

    GlProgram program_;
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GLsizei indexCount_ = 0;
    std::vector<PlacedModel> gathered_;
};

}  // namespace Pellmire
