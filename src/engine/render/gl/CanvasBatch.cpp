/*
 * Gathers quads as triangles in memory and sends them to the GPU together. Begin stores the
 * viewport size and resets the count, Add appends vertices, and Flush uploads, draws and forgets
 * them. Flush can run several times after one Begin, because CanvasPainter also has it called just
 * before the atlas is emptied.
 */
#include "engine/render/gl/CanvasBatch.h"

#include <cstddef>

#include "engine/render/gl/CanvasAtlas.h"

namespace Pellmire {
namespace {

constexpr const char* VertexShader = R"(
uniform vec3 sizes;  // the viewport's width and height, and the atlas's side
layout(location = 0) in vec4 positionAndTexel;
layout(location = 1) in vec4 inBox;
layout(location = 2) in vec4 inEdge;
layout(location = 3) in vec4 inFill;
layout(location = 4) in vec4 inBorderFill;
out vec2 uv;
out vec4 box, edge, fill, borderFill;

void main() {
    gl_Position = vec4(positionAndTexel.xy / sizes.xy * 2.0 - 1.0, 0.0, 1.0);
    uv = positionAndTexel.zw / sizes.z;
    box = inBox;
    edge = vec4(inEdge.x, 1.0 / inEdge.y, inEdge.zw);
    fill = inFill;
    borderFill = inBorderFill;
}
)";

// `outside` is the distance from the rounded edge, negative within. For a half size of 50 by 20
// and a radius of 8, it is 0 at (50, 0) and -20 at the centre. A border thinner than a pixel is
// capped at its width, so it turns fainter.
constexpr const char* FragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 box;   // from the centre; half the size
in vec4 edge;  // radius; 1 / softness; border; grey
in vec4 fill, borderFill;
out vec4 result;

void main() {
    vec2 beyond = abs(box.xy) - box.zw + edge.x;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - edge.x;
    vec4 color = textureLod(atlas, uv, 0.0) * fill;
    float onBorder = clamp(outside + edge.z + 0.5, 0.0, min(edge.z, 1.0));
    color = color * (1.0 - borderFill.a * onBorder) + borderFill * onBorder;
    float pale = dot(color.rgb, vec3(0.21, 0.41, 0.08)) + 0.24 * color.a;
    color.rgb = mix(color.rgb, vec3(pale), edge.w);
    result = color * smoothstep(-0.5, 0.5, -outside * edge.y);
}
)";

}  // namespace

CanvasBatch::CanvasBatch() : program_(VertexShader, FragmentShader) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    GLuint location = 0;
    // Each attribute reads four floats in a row, so Position and Texel share one, as do FromCentre
    // and HalfSize. The order of the fields in CanvasVertex must match the shader's locations.
    for (const std::size_t offset :
         {offsetof(CanvasVertex, Position), offsetof(CanvasVertex, FromCentre), offsetof(CanvasVertex, Radius),
          offsetof(CanvasVertex, Fill), offsetof(CanvasVertex, BorderFill)}) {
        SetAttribute(location++, 4, GL_FLOAT, false, sizeof(CanvasVertex), offset);
    }
    glBindVertexArray(0);
}

void CanvasBatch::Begin(Vector2 viewportSize) {
    viewportSize_ = viewportSize;
    drawCalls_ = 0;
}

void CanvasBatch::Add(const std::array<CanvasVertex, 4>& corners) {
    // Corners 1 and 2 are the diagonal that both triangles share.
    for (const int corner : {0, 1, 2, 2, 1, 3}) vertices_.push_back(corners[corner]);
}

void CanvasBatch::Flush(const CanvasAtlas& atlas) {
    // An empty batch costs no draw call and is not counted.
    if (vertices_.empty()) return;
    program_.Use();
    SetUniform(program_.Uniform("sizes"), Vector3(viewportSize_, atlas.Side()));
    atlas.Bind();
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(CanvasVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
    ++drawCalls_;
}

}  // namespace Pellmire
