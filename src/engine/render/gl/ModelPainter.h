// Draws the models of one view: first what is solid, then pictures, then glass.
#pragma once

#include "engine/render/gl/ShadowMap.h"

namespace Pellmire {

struct Lighting {
    Vector3 ToSun;
    Vector3 Tint{1};
    bool Shadows = false;
};

class ModelPainter {
public:
    ModelPainter(GpuCache& cache, const ShadowMap& shadows);

    void Draw(const View& view, const Lighting& lighting);

private:
    enum class Layer { Solid, Pictures, Glass };

    /// A variant of the shader, with the uniforms that change from model to model.
    struct Shader {
        explicit Shader(const std::string& definitions);

        GlProgram Program;
        GLint ToWorld, ForNormals, ToVolume, VolumeLift, OcclusionStrength;
    };

    void Begin(const Shader& shader, const Camera& camera, const Lighting& lighting) const;
    void SetScenery(const Shader& shader, const Model* scenery);
    void DrawLayer(const View& view, const Lighting& lighting, Layer layer);

    GpuCache& cache_;
    const ShadowMap& shadows_;
    Shader plain_;
    Shader pictured_;
};

}  // namespace Pellmire
