// What is drawn round the models: the backdrop behind them, and particles among them.
#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Gl.h"

namespace Pellmire {

class BackdropPainter {
public:
    BackdropPainter();
    /// One draw call.
    void Draw(const Backdrop& backdrop) const;

private:
    GlProgram program_;
    GlVertexArray noVertices_;
};

class ParticlePainter {
public:
    ParticlePainter();
    /// One draw call.
    void Draw(const View& view) const;

private:
    GlProgram program_;
    GlVertexArray layout_;
    GlBuffer particles_;
};

}  // namespace Pellmire
