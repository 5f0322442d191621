// Draws a scene with OpenGL ES 3.0: the main camera's world with its shadows, then the interface's cameras by depth.
#pragma once

#include <memory>

namespace Pellmire {

class Assets;
class Scene;

/// In real pixels from the bottom left of the framebuffer.
struct Viewport {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool operator==(const Viewport&) const = default;
};

struct RenderStatistics {
    int DrawCalls = 0;
    /// Those of the main camera's world: its backdrop, models, shadows and particles, without the interface.
    int WorldDrawCalls = 0;
    /// Those of the world, each counted once.
    int Triangles = 0;
};

class Renderer {
public:
    /// Needs a current GL context for all its life; after a lost context, make a new one. Throws if GL refuses.
    explicit Renderer(const Assets& assets);
    ~Renderer();

    /// Draws into the bound framebuffer, which should be multisampled and have 24 bits of depth. What lies outside
    /// the viewport is cleared to a dark letterbox.
    RenderStatistics Draw(Scene& scene, Viewport viewport);

private:
    struct Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace Pellmire
