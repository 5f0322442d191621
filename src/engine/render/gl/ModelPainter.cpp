/*
 * Draws a view's models with two variants of one shader, one for plain batches and one for those
 * with a picture. `Draw` sets depth and blending state and goes over the models once for each
 * layer; a layer picks its batches and updates only the uniforms that change. Meshes, pictures and
 * occlusion volumes come from the GPU cache, and the shadow map must have been updated beforehand.
 */
#include "engine/render/gl/ModelPainter.h"

#include <optional>

#include "engine/render/gl/ModelShader.h"
#include "engine/scene/Object.h"

namespace Pellmire {
namespace {

// The values serve both as offsets from `GL_TEXTURE0` and as the samplers' uniform values.
enum TextureUnit { PictureUnit, ShadowUnit, VolumeUnit };

/// An orthographic camera has no eye point; its highlights are those seen from this far back.
constexpr float OrthographicEyeDistance = 4;

// Goes back to unit 0 afterwards, so that an upload that binds a texture elsewhere cannot displace
// the shadow map or the volume.
void Bind(TextureUnit unit, GLenum target, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

ModelPainter::Shader::Shader(const std::string& definitions)
    : Program(definitions + ModelShader::Vertex, definitions + ModelShader::Fragment),
      ToWorld(Program.Uniform("toWorld")),
      ForNormals(Program.Uniform("forNormals")),
      ToVolume(Program.Uniform("toVolume")),
      VolumeLift(Program.Uniform("volumeLift")),
      OcclusionStrength(Program.Uniform("occlusionStrength")) {
    // Uniforms go to the program in use, and stay with it, so the samplers need setting only once.
    // The plain variant has no `picture`; GL ignores a location of -1.
    Program.Use();
    glUniform1i(Program.Uniform("picture"), PictureUnit);
    glUniform1i(Program.Uniform("shadowMap"), ShadowUnit);
    glUniform1i(Program.Uniform("volume"), VolumeUnit);
    // The width of one shadow texel in texture coordinates.
    glUniform1f(Program.Uniform("shadowStep"), 1.0f / ShadowMap::Side);
}

ModelPainter::ModelPainter(GpuCache& cache, const ShadowMap& shadows)
    : cache_(cache), shadows_(shadows), plain_(""), pictured_("#define PICTURE\n") {}

// Sets what stays the same for a whole layer. A perspective camera's eye is its own position; an
// orthographic one's is moved back along its z axis.
void ModelPainter::Begin(const Shader& shader, const Camera& camera, const Lighting& lighting) const {
    const GlProgram& program = shader.Program;
    const Vector3 back =
        camera.Owner().Rotation() * Vector3(0, 0, camera.IsOrthographic() ? -OrthographicEyeDistance : 0);
    program.Use();
    SetUniform(program.Uniform("toScreen"), camera.ProjectionMatrix() * camera.ViewMatrix());
    SetUniform(program.Uniform("eye"), camera.Owner().Position() + back);
    SetUniform(program.Uniform("toSun"), lighting.ToSun);
    SetUniform(program.Uniform("sunTint"), lighting.Tint);
    SetUniform(program.Uniform("toShadowMap"), shadows_.ToMap());
    glUniform1f(program.Uniform("shadowTexel"), shadows_.TexelSize());
    glUniform1f(program.Uniform("shadowStrength"), lighting.Shadows ? 1 : 0);
}

// Without scenery the strength of 0 cancels the occlusion, whatever volume is still bound.
void ModelPainter::SetScenery(const Shader& shader, const Model* scenery) {
    glUniform1f(shader.OcclusionStrength, scenery ? 1 : 0);
    if (!scenery) return;
    const GpuCache::Volume& volume = cache_.VolumeOf(scenery->Shape);
    const Matrix& toWorld = scenery->Owner().WorldMatrix();
    // World to the scenery's own space, then to the volume's box.
    SetUniform(shader.ToVolume, volume.ToBox * Inverse(toWorld));
    // The length of the first column is the scale along x, taken for all axes: a distance of 0.5
    // at scale 2 becomes 1 in the world.
    glUniform1f(shader.VolumeLift, volume.ReadingDistance * glm::length(toWorld[0]));
    Bind(VolumeUnit, GL_TEXTURE_3D, volume.Texture);
}

void ModelPainter::DrawLayer(const View& view, const Lighting& lighting, Layer layer) {
    const Shader& shader = layer == Layer::Pictures ? pictured_ : plain_;
    // Empty until the layer's first batch is met.
    std::optional<const Model*> scenery;
    for (const PlacedModel& model : view.Models) {
        const std::vector<Batch>& batches = model.Looks->Shape->Batches;
        for (std::size_t i = 0; i < batches.size(); ++i) {
            const Batch& batch = batches[i];
            // Solidity is asked first, so a solid batch never counts as glass or picture. Among
            // the rest, the picture decides.
            if (layer != (batch.IsSolid() ? Layer::Solid : batch.Picture.empty() ? Layer::Glass : Layer::Pictures)) {
                continue;
            }
            if (!scenery) Begin(shader, *view.Eye, lighting);
            // An empty optional differs even from a null scenery, so the first batch always sets
            // the strength and no value lingers from an earlier layer.
            if (scenery != model.Scenery) SetScenery(shader, model.Scenery);
            scenery = model.Scenery;
            if (layer == Layer::Pictures) Bind(PictureUnit, GL_TEXTURE_2D, cache_.Picture(batch.Picture));
            SetUniform(shader.ToWorld, model.ToWorld);
            // The inverse transpose keeps normals at right angles to their surface under uneven
            // scaling.
            SetUniform(shader.ForNormals, glm::transpose(Inverse(model.ToWorld)));
            cache_.Draw(model.Looks->Shape, i, model.ToWorld);
        }
    }
}

void ModelPainter::Draw(const View& view, const Lighting& lighting) {
    Bind(ShadowUnit, GL_TEXTURE_2D, shadows_.Texture());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawLayer(view, lighting, Layer::Solid);

    // See-through surfaces are still hidden by solid ones, but do not hide each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawLayer(view, lighting, Layer::Pictures);
    DrawLayer(view, lighting, Layer::Glass);
    glDisable(GL_CULL_FACE);
    // Keeps the map off the texture units for when the shadow pass next draws into it.
    Bind(ShadowUnit, GL_TEXTURE_2D, 0);
}

}  // namespace Pellmire
