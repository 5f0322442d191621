/*
 * Draws all models as one mesh in a flat grey on black, with depth. Draw compares the view's
 * models with those gathered last and calls Gather only when they differ. Gather moves every
 * vertex into the world and uploads one vertex and one index buffer, so a still scene costs a
 * single draw call and no upload, while one moved model rebuilds everything.
 */
#include "engine/render/gl/FloorPainter.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/Camera.h"

namespace Pellmire {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toScreen;
void main() { gl_Position = toScreen * vec4(position, 1.0); }
)";

constexpr const char* FragmentShader = R"(
out vec4 pixel;
void main() { pixel = vec4(0.5, 0.5, 0.5, 1.0); }
)";

// Looks is compared by identity and not by content, so a changed shape is noticed only through a
// different Looks.
bool SamePlace(const PlacedModel& a, const PlacedModel& b) {
    return a.Looks == b.Looks && a.ToWorld == b.ToWorld;
}

}  // namespace

FloorPainter::FloorPainter() : program_(VertexShader, FragmentShader) {}

bool FloorPainter::IsCurrent(const std::vector<PlacedModel>& models) const {
    // The order and number of models count too.
    return std::ranges::equal(models, gathered_, SamePlace);
}

void FloorPainter::Gather(const std::vector<PlacedModel>& models) {
    std::vector<Vector3> positions;
    std::vector<std::uint32_t> indices;
    for (const PlacedModel& model : models) {
        const Mesh& mesh = *model.Looks->Shape;
        // Indices start from 0 in each mesh. After a first model with 100 vertices, index 0 of the
        // second becomes 100.
        const auto first = static_cast<std::uint32_t>(positions.size());
        for (const Vertex& vertex : mesh.Vertices) positions.push_back(TransformPoint(model.ToWorld, vertex.Position));
        // In the world every triangle faces the side from which it goes round clockwise, mirrored or not.
        const std::size_t flip = IsMirrored(model.ToWorld) ? 1 : 0;
        for (const Batch& batch : mesh.Batches) {
            for (std::size_t i = 0; i < batch.Indices.size(); i += 3) {
                // With flip at 1, the corners 5, 6, 7 are stored as 5, 7, 6. Indices are read in
                // threes, so their number in a batch must be a multiple of three.
                indices.push_back(first + batch.Indices[i]);
                indices.push_back(first + batch.Indices[i + 1 + flip]);
                indices.push_back(first + batch.Indices[i + 2 - flip]);
            }
        }
    }
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(Vector3)), positions.data(),
                 GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vector3), 0);
    // The vertex array remembers this binding, so layout_ must still be bound here; Draw then
    // binds layout_ alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    indexCount_ = static_cast<GLsizei>(indices.size());
    gathered_ = models;
}

void FloorPainter::Draw(const View& view, Viewport viewport) {
    if (!IsCurrent(view.Models)) Gather(view.Models);
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    glClearColor(0, 0, 0, 1);
    // Clearing obeys the depth mask, so depth writes must be on first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the target is still cleared to black.
    if (!view.Eye) return;

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Matches the winding that Gather produces; with the other one the near sides would be culled.
    glFrontFace(GL_CW);
    program_.Use();
    SetUniform(program_.Uniform("toScreen"), view.Eye->ProjectionMatrix() * view.Eye->ViewMatrix());
    glBindVertexArray(layout_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
}

}  // namespace Pellmire
