/*
 * Draws a small scene in which a second, orthographic camera has one red box, and checks the
 * renderer's reuse of that box's picture from two sides. Draw call counts show that a resting
 * frame costs less than the first, and captured pixels show that a move is not hidden by the old
 * picture. The counts are taken before any capture, since the first draw has to be the one that
 * makes the picture.
 */
#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "studio/Studio.h"

namespace Pellmire {
namespace {

// An interface camera's models are drawn once, and laid down from their picture until one of them moves.
TEST(LayerCache, KeepsTheModelsPictureUntilOneMoves) {
    Assets assets("assets");
    assets.Put("test.yaml", R"(parts:
        - {name: Eye, Camera: {}}
        - {name: Top, Camera: {orthographic: 1, depth: 1}, parts: [{name: Thing, box: 0.6, color: red}]})");
    assets.Put("palettes/common.yaml", "{red: ff0000}");
    Registry registry;
    Resources resources(assets, registry);
    Scene scene(resources, Screen{Screen::Width}, 1);
    resources.Build("test", scene.Root());
    Studio studio;
    Renderer renderer(assets);
    constexpr int Side = 64;
    const auto redAt = [&](const Image& picture, int x, int y) {
        const std::uint8_t* pixel = &picture.Pixels[4 * (y * Side + x)];
        return pixel[0] > 150 && pixel[1] < 60 && pixel[2] < 60;
    };

    studio.Resize(Side, Side);
    const int first = renderer.Draw(scene, {0, 0, Side, Side}).DrawCalls;
    const int resting = renderer.Draw(scene, {0, 0, Side, Side}).DrawCalls;
    EXPECT_LT(resting, first);
    const Image still = studio.Capture(renderer, scene, Side, Side);
    EXPECT_TRUE(redAt(still, Side / 2, Side / 2));
    // The 64 pixels span 2 units, so the 0.6 box covers columns 22 to 42 or so: 32 is red and 8 is
    // not.
    EXPECT_FALSE(redAt(still, Side / 8, Side / 2));

    scene.Root().Child("Top/Thing").SetLocalPosition({-0.7f, 0, 0});
    const Image moved = studio.Capture(renderer, scene, Side, Side);
    // A picture kept by mistake would still be red here. The box's centre is now near column 10,
    // which puts column 12 inside it.
    EXPECT_FALSE(redAt(moved, Side / 2, Side / 2));
    EXPECT_TRUE(redAt(moved, Side / 8 + 4, Side / 2));
}

}  // namespace
}  // namespace Pellmire
