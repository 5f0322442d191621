// A picture of an interface camera's models, drawn again only when one of them or the camera has moved. The item
// bar's models rest for most of the time, and drawing them afresh each frame cost as much as a good part of the room.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/render/gl/Gl.h"

namespace Pellmire {

class LayerCache {
public:
    /// Needs a current GL context for all its life.
    LayerCache();

    /// Lays the view's models over the framebuffer `target`, drawing them with `drawModels` into the picture first
    /// if they have changed. Leaves `target` bound.
    void Draw(const View& view, Viewport viewport, GLuint target, const std::function<void()>& drawModels);

private:
    bool IsCurrent(const View& view, const Matrix& toScreen, Viewport viewport) const;
    /// Makes the picture at least as large as the pixels that the models cover.
    void Fit(int width, int height, GLuint target);
    /// The pixels that the models may cover: the picture holds only those, and laying it down costs no more.
    static Viewport Covered(const View& view, const Matrix& toScreen, Viewport viewport);

    GlFramebuffer multisampled_, resolved_;
    GlRenderbuffer color_, depth_;
    GlTexture picture_;
    GlProgram program_;
    GlVertexArray noVertices_;
    int width_ = 0, height_ = 0;
    Viewport viewport_;
    Viewport covered_;
    std::vector<PlacedModel> drawn_;
    Matrix drawnCamera_{0};
};

}  // namespace Pellmire
