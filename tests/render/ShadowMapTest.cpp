#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "studio/Studio.h"

namespace Pellmire {
namespace {

// The sun's map is drawn again only when something that casts a shadow has moved: each drawing of it shows as one
// more draw call in the frame's statistics.
TEST(ShadowMap, IsDrawnAgainOnlyWhenACasterMoves) {
    Assets assets("assets");
    assets.Put("test.yaml", R"(parts:
        - {name: Eye, at: [0, 4, -12], Camera: {}}
        - {name: Sun, turn: [50, 30, 0], Light: {}}
        - {name: Caster, box: [2, 2, 2], color: red}
        - {name: Cue, box: 1, at: [3, 0, 0], shadow: false, color: red})");
    assets.Put("palettes/common.yaml", "{red: ff0000}");
    Registry registry;
    Resources resources(assets, registry);
    Scene scene(resources, Screen{Screen::Width}, 1);
    resources.Build("test", scene.Root());
    Studio studio;
    studio.Resize(64, 64);
    Renderer renderer(assets);
    const auto calls = [&] { return renderer.Draw(scene, {0, 0, 64, 64}).WorldDrawCalls; };

    const int first = calls();
    const int resting = calls();
    EXPECT_LT(resting, first);
    scene.Root().Child("Cue").SetLocalScale(Vector3(1.5f));
    EXPECT_EQ(calls(), resting);
    scene.Root().Child("Caster").SetLocalPosition({0, 1, 0});
    EXPECT_EQ(calls(), first);
    EXPECT_EQ(calls(), resting);
}

}  // namespace
}  // namespace Pellmire
