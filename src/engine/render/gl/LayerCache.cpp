/*
 * Keeps a transparent picture of a view's models and blends it over the target. While camera,
 * viewport and models stay the same, a frame costs one scissored triangle. Otherwise the covered
 * pixels are worked out, the buffers grow if they must, the models are drawn multisampled, and the
 * result is resolved into a texture. The picture holds just the covered part, so the same corner
 * is used to shift the models in and to lay the picture down.
 */
#include "engine/render/gl/LayerCache.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Camera.h"

namespace Pellmire {
namespace {

// One triangle over the whole viewport, made from the vertex's number alone.
constexpr const char* VertexShader = R"(
void main() { gl_Position = vec4(vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0), 0.0, 1.0); }
)";

// Texels map to screen pixels one to one, without filtering. With the corner at 300, the fragment
// at 300.5 truncates to 300 and reads column 0.
constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
uniform ivec2 corner;
out vec4 pixel;
void main() { pixel = texelFetch(picture, ivec2(gl_FragCoord.xy) - corner, 0); }
)";

// Matrices are compared exactly, so the smallest movement counts as a change.
bool SamePlace(const PlacedModel& a, const PlacedModel& b) {
    return a.Looks == b.Looks && a.Looks->Shape == b.Looks->Shape && a.ToWorld == b.ToWorld;
}

}  // namespace

LayerCache::LayerCache() : program_(VertexShader, FragmentShader) {}

// The models must match in number and order too. The stored camera starts as a zero matrix, which
// no usable camera equals, so the first call draws.
bool LayerCache::IsCurrent(const View& view, const Matrix& toScreen, Viewport viewport) const {
    return viewport == viewport_ && toScreen == drawnCamera_ && std::ranges::equal(view.Models, drawn_, SamePlace);
}

void LayerCache::Fit(int width, int height, GLuint target) {
    // The buffers only ever grow; a smaller picture uses their lower left part.
    if (width <= width_ && height <= height_) return;
    // In steps, so that a slot's pulse does not make it anew each frame.
    constexpr int Step = 64;
    // Rounds up to a multiple of 64: 100 becomes 128, and 128 stays. The larger of old and new is
    // kept for each side, so growing in width never loses height.
    width_ = std::max(width_, (width + Step - 1) / Step * Step);
    height_ = std::max(height_, (height + Step - 1) / Step * Step);
    // As many samples as the screen's, so that the models' edges are as smooth as when drawn there.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    GLint samples = 0;
    // Answers for the framebuffer bound just above, so it has to be asked before another one is
    // bound.
    glGetIntegerv(GL_SAMPLES, &samples);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);

    glBindTexture(GL_TEXTURE_2D, picture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has a single level, and GL's default filter would expect mipmaps and find it
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
}

Viewport LayerCache::Covered(const View& view, const Matrix& toScreen, Viewport viewport) {
    // Starts inside out, so that the first corner sets both ends, and a view without models comes
    // out with no width or height.
    Vector2 low(1), high(-1);
    for (const PlacedModel& model : view.Models) {
        const Bounds box = model.Looks->Shape->Box();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point(corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                                corner & 4 ? box.Max.z : box.Min.z);
            const Vector4 clip = toScreen * model.ToWorld * Vector4(point, 1);
            const Vector2 device = Vector2(clip) / clip.w;
            low = glm::min(low, device);
            high = glm::max(high, device);
        }
    }
    // A pixel more on each side, for the edges' smoothing.
    const auto pixel = [&](float device, int size) { return (std::clamp(device, -1.0f, 1.0f) + 1) / 2 * size; };
    // From device coordinates, -1 to 1, to pixels within the viewport. At a width of 800, a low of
    // -0.5 gives 200, less one is 199; a high of 0.25 gives 500, plus one is 501. The result is
    // 302 pixels wide, starting at 199.
    const int left = static_cast<int>(std::floor(pixel(low.x, viewport.Width))) - 1;
    const int bottom = static_cast<int>(std::floor(pixel(low.y, viewport.Height))) - 1;
    const int right = static_cast<int>(std::ceil(pixel(high.x, viewport.Width))) + 1;
    const int top = static_cast<int>(std::ceil(pixel(high.y, viewport.Height))) + 1;
    const int x = std::max(left, 0), y = std::max(bottom, 0);
    // Cut to the viewport, and never negative. The corner is relative to the viewport's own, which
    // `Draw` adds when it lays the picture down.
    return {x, y, std::max(std::min(right, viewport.Width) - x, 0), std::max(std::min(top, viewport.Height) - y, 0)};
}

// `drawModels` has to draw into the framebuffer and viewport that it finds bound, for both are set
// up for the picture before it runs. It is not called at all while the picture is current or
// nothing is covered.
void LayerCache::Draw(const View& view, Viewport viewport, GLuint target, const std::function<void()>& drawModels) {
    const Matrix toScreen = view.Eye->ProjectionMatrix() * view.Eye->ViewMatrix();
    if (!IsCurrent(view, toScreen, viewport)) {
        drawn_ = view.Models;
        drawnCamera_ = toScreen;
        viewport_ = viewport;
        covered_ = Covered(view, toScreen, viewport);
        if (covered_.Width > 0 && covered_.Height > 0) {
            Fit(covered_.Width, covered_.Height, target);
            glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
            // The whole viewport, shifted so that the covered pixels fall on the picture.
            glViewport(-covered_.X, -covered_.Y, viewport.Width, viewport.Height);
            // Fully transparent, so that pixels no model touches leave the target as it was.
            glClearColor(0, 0, 0, 0);
            // Clearing obeys the depth mask, which the model pass leaves off.
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            drawModels();
            glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
            // Averages the samples into the texture. GLES 3.0 demands equal rectangles on both
            // sides for this.
            glBlitFramebuffer(0, 0, covered_.Width, covered_.Height, 0, 0, covered_.Width, covered_.Height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    if (covered_.Width == 0 || covered_.Height == 0) return;
    glEnable(GL_SCISSOR_TEST);
    // The triangle spans the viewport, but the picture has valid texels for the covered part
    // alone.
    glScissor(viewport.X + covered_.X, viewport.Y + covered_.Y, covered_.Width, covered_.Height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The picture's colours are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture_);
    glUniform1i(program_.Uniform("picture"), 0);
    glUniform2i(program_.Uniform("corner"), viewport.X + covered_.X, viewport.Y + covered_.Y);
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Left on, it would also cut later clears and draws to this rectangle.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Pellmire
