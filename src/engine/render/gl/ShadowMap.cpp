#include "engine/render/gl/ShadowMap.h"

#include <algorithm>

namespace Pellmire {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toMap;
void main() { gl_Position = vec4((toMap * vec4(position, 1.0)).xyz * 2.0 - 1.0, 1.0); }
)";

/// The map's box grows in steps of this many world units, so that a moving part does not make every shadow crawl.
constexpr float FitStep = 4;

bool StandsAlike(const PlacedModel& now, const PlacedModel& before) {
    // A part that eases towards a pose creeps for seconds after the eye has seen it stop.
    constexpr float Unnoticed = 0.01f;
    const Vector3 reach = glm::max(glm::abs(now.Looks->Shape->Box().Min), glm::abs(now.Looks->Shape->Box().Max));
    float shift = 0;
    for (int axis = 0; axis < 4; ++axis) {
        shift += glm::distance(now.ToWorld[axis], before.ToWorld[axis]) * (axis < 3 ? reach[axis] : 1);
    }
    return now.Looks == before.Looks && shift < Unnoticed;
}

}  // namespace

ShadowMap::ShadowMap() : program_(VertexShader, "void main() {}") {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Side, Side);
    SetSmoothSampling(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

bool ShadowMap::IsCurrent(Quaternion sun) const {
    return drawnOnce_ && sun == drawnSun_ && std::ranges::equal(casters_, drawn_, StandsAlike);
}

void ShadowMap::Fit(const std::vector<PlacedModel>& models, Quaternion sun) {
    const Matrix toSun = Pose{{}, sun.Inverse()}.ToMatrix();
    Bounds box;
    for (const PlacedModel& model : models) box.Add(model.Looks->Shape->Box().Transformed(toSun * model.ToWorld));
    const Vector3 corner = glm::floor(box.Min / FitStep) * FitStep - 1.0f;
    Vector3 size = glm::ceil(box.Max / FitStep) * FitStep + 1.0f - corner;
    size.x = size.y = std::max(size.x, size.y);
    toMap_ = Pose{-corner / size, {}, 1.0f / size}.ToMatrix() * toSun;
    texelSize_ = size.x / Side;
}

void ShadowMap::Update(const std::vector<PlacedModel>& models, Quaternion sun, GpuCache& cache) {
    casters_.clear();
    // A glowing cue that swells for ever casts nothing, and must not make the map be drawn again each frame.
    for (const PlacedModel& model : models) {
        if (model.Looks->CastsShadow) casters_.push_back(model);
    }
    if (models.empty() || IsCurrent(sun)) return;
    drawnOnce_ = true;
    drawn_ = casters_;
    drawnSun_ = sun;
    Fit(models, sun);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glViewport(0, 0, Side, Side);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    program_.Use();
    const GLint toMap = program_.Uniform("toMap");
    for (const PlacedModel& model : casters_) {
        SetUniform(toMap, toMap_ * model.ToWorld);
        const std::vector<Batch>& batches = model.Looks->Shape->Batches;
        for (std::size_t i = 0; i < batches.size(); ++i) {
            if (batches[i].IsSolid()) cache.Draw(model.Looks->Shape, i, model.ToWorld);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace Pellmire
