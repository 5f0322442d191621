// The world's depth as the sun sees it. The camera moves far more often than the room, so the map is kept for as
// long as neither the sun nor any model that casts a shadow has moved.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/render/View.h"
#include "engine/render/gl/GpuCache.h"

namespace Pellmire {

class ShadowMap {
public:
    static constexpr int Side = 1280;

    ShadowMap();

    /// May leave its own framebuffer and viewport bound.
    void Update(const std::vector<PlacedModel>& models, Quaternion sun, GpuCache& cache);

    GLuint Texture() const { return texture_; }
    /// From the world to the map's coordinates and depth, each 0 to 1.
    const Matrix& ToMap() const { return toMap_; }
    /// The side of a texel in world units.
    float TexelSize() const { return texelSize_; }

private:
    bool IsCurrent(Quaternion sun) const;
    void Fit(const std::vector<PlacedModel>& models, Quaternion sun);

    GlProgram program_;
    GlTexture texture_;
    GlFramebuffer framebuffer_;
    Matrix toMap_{1};
    float texelSize_ = 1;
    /// This frame's casters, kept to spare an allocation a frame.
    std::vector<PlacedModel> casters_;
    std::vector<PlacedModel> drawn_;
    Quaternion drawnSun_;
    bool drawnOnce_ = false;
};

}  // namespace Pellmire
