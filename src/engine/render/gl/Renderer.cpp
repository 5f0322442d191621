/*
 * Runs the passes of a frame in order: shadows, backdrop, world models, particles, then each
 * overlay's models and widgets. Passes share one GPU cache, which also counts the draw calls for
 * meshes. The framebuffer bound on entry is the target, and is bound again after passes that use
 * their own.
 */
#include "engine/render/Renderer.h"

#include "engine/render/gl/Atmosphere.h"
#include "engine/render/gl/CanvasPainter.h"
#include "engine/render/gl/LayerCache.h"
#include "engine/render/gl/ModelPainter.h"
#include "engine/scene/Scene.h"

namespace Pellmire {
namespace {

constexpr Vector3 Letterbox(0.11f, 0.10f, 0.13f);
/// Models in the interface are lit from the upper left, whatever the room's light.
constexpr Vector3 OverlayToSun(-0.4f, 0.66f, -0.636f);

}  // namespace

// `Models` keeps references to `Cache` and `Shadows`, so they are declared before it and destroyed
// after it.
struct Renderer::Passes {
    explicit Passes(const Assets& assets) : Cache(assets), Models(Cache, Shadows), Widgets(assets) {}

    GpuCache Cache;
    ShadowMap Shadows;
    ModelPainter Models;
    BackdropPainter Background;
    ParticlePainter Particles;
    CanvasPainter Widgets;
    /// One for each interface camera that has models, in the order of their depths.
    std::vector<std::unique_ptr<LayerCache>> Layers;
};

Renderer::Renderer(const Assets& assets) : passes_(std::make_unique<Passes>(assets)) {}

// Defined here because `Passes` is complete only in this place, and the owning pointer needs that
// to delete it.
Renderer::~Renderer() = default;

RenderStatistics Renderer::Draw(Scene& scene, Viewport viewport) {
    const Frame frame(scene);
    const Quaternion sun = frame.Sun ? frame.Sun->Owner().Rotation() : Quaternion{};
    RenderStatistics statistics;

    GLint target = 0;
    // Asked before the shadow pass, which may bind its own framebuffer.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    passes_->Shadows.Update(frame.World.Models, sun, passes_->Cache);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);

    // A scene without a backdrop is left clear, to be used as a picture.
    const Color clear = frame.Background ? Color(Letterbox, 1) : Color(0);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    // The model pass ends with depth writes off, and a clear would then skip the depth buffer.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame.Background) {
        passes_->Background.Draw(*frame.Background);
        ++statistics.DrawCalls;
    }

    if (frame.World.Eye) {
        // The sun shines along its own z axis, so the way to it is the negative one. Without a sun
        // the tint is black.
        passes_->Models.Draw(frame.World, {sun * Vector3(0, 0, -1), frame.Sun ? frame.Sun->Tint : Color(0), true});
        for (const PlacedModel& model : frame.World.Models) {
            statistics.Triangles += static_cast<int>(model.Looks->Shape->TriangleCount());
        }
        if (!frame.World.Particles.empty()) {
            passes_->Particles.Draw(frame.World);
            ++statistics.DrawCalls;
        }
    }

    // Taken before the overlays, so the world's count includes shadows but no interface models.
    statistics.DrawCalls += passes_->Cache.TakeDrawCalls();
    statistics.WorldDrawCalls = statistics.DrawCalls;

    std::size_t layer = 0;
    for (const View& overlay : frame.Overlays) {
        if (!overlay.Models.empty()) {
            // The nth overlay with models uses the nth cache. Caches are added when needed and
            // kept when fewer overlays have models.
            if (layer == passes_->Layers.size()) passes_->Layers.push_back(std::make_unique<LayerCache>());
            // The function runs only if the cached picture is out of date, so resting models add
            // no mesh draw calls.
            passes_->Layers[layer++]->Draw(overlay, viewport, static_cast<GLuint>(target),
                                           [&] { passes_->Models.Draw(overlay, {OverlayToSun}); });
        }
        glDisable(GL_DEPTH_TEST);
        statistics.DrawCalls += passes_->Widgets.Draw(*overlay.Eye, viewport);
    }
    // Collects the overlays' mesh draw calls, and ages the cache once for the frame.
    statistics.DrawCalls += passes_->Cache.EndFrame();
    return statistics;
}

}  // namespace Pellmire
