// What the renderer keeps from frame to frame, and when it draws it again. Each drawing of a kept thing shows as
// draw calls in the frame's statistics.

#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "studio/Studio.h"

namespace Pellmire {
namespace {

// Builds a scene from the parts that a derived fixture passes in, and keeps one renderer for the
// whole test, so that its caches last from one DrawCalls() to the next. Each test gets a fresh
// fixture and so starts with nothing kept.
class RendererCaches : public testing::Test {
protected:
    static constexpr int Side = 64;

    explicit RendererCaches(const std::string& parts) {
        assets_.Put("test.yaml", "parts:\n" + parts);
        assets_.Put("palettes/common.yaml", "{red: ff0000}");
        resources_.Build("test", scene_.Root());
        // DrawCalls() draws without a capture, so the target needs its size before the first call.
        studio_.Resize(Side, Side);
    }

    int DrawCalls() { return renderer_.Draw(scene_, {0, 0, Side, Side}).DrawCalls; }
    Object& Part(const std::string& path) { return scene_.Root().Child(path); }
    bool IsRedAt(int x, int y) {
        const Image picture = studio_.Capture(renderer_, scene_, Side, Side);
        const std::uint8_t* pixel = &picture.Pixels[4 * (y * Side + x)];
        // Lit red: well above its green and blue, whatever the light.
        return pixel[0] > 150 && pixel[0] > 2 * pixel[1] && pixel[0] > 2 * pixel[2];
    }

private:
    // The order matters: members are built from the top down, and the resources, the scene and the
    // renderer each take references to members above them.
    Assets assets_{"assets"};
    Registry registry_;
    Resources resources_{assets_, registry_};
    Scene scene_{resources_, Screen{Screen::Width}, 1};
    Studio studio_;
    Renderer renderer_{assets_};
};

// Two red boxes that differ in the point under test: Caster throws a shadow, and Cue is told not
// to.
class SunsMap : public RendererCaches {
protected:
    SunsMap()
        : RendererCaches(R"(
            - {name: Eye, at: [0, 4, -12], Camera: {}}
            - {name: Sun, turn: [50, 30, 0], Light: {}}
            - {name: Caster, box: [2, 2, 2], color: red}
            - {name: Cue, box: 1, at: [3, 0, 0], shadow: false, color: red})") {}
};

TEST_F(SunsMap, IsDrawnAgainOnlyWhenACasterMoves) {
    const int first = DrawCalls();
    const int resting = DrawCalls();
    EXPECT_LT(resting, first);
    // Cue does change on the screen, but the sun's map does not depend on it, so the count must
    // stay at the resting one.
    Part("Cue").SetLocalScale(Vector3(1.5f));
    EXPECT_EQ(DrawCalls(), resting);
    Part("Caster").SetLocalPosition({0, 1, 0});
    // Equal to the first frame, not merely above the resting one: the map is drawn once more and
    // nothing else is added. The next frame must then rest again on the new map.
    EXPECT_EQ(DrawCalls(), first);
    EXPECT_EQ(DrawCalls(), resting);
}

class InterfaceModels : public RendererCaches {
protected:
    InterfaceModels()
        : RendererCaches(R"(
            - {name: Eye, Camera: {}}
            - {name: Top, Camera: {orthographic: 1, depth: 1}, parts: [{name: Thing, box: 0.6, color: red}]})") {}
};

// The counts come before IsRedAt(), whose capture goes through the same renderer and would leave
// the picture already made.
TEST_F(InterfaceModels, AreLaidDownFromTheirPictureUntilOneMoves) {
    const int first = DrawCalls();
    EXPECT_LT(DrawCalls(), first);
    EXPECT_TRUE(IsRedAt(Side / 2, Side / 2));
    EXPECT_FALSE(IsRedAt(Side / 8, Side / 2));

    Part("Top/Thing").SetLocalPosition({-0.7f, 0, 0});
    EXPECT_FALSE(IsRedAt(Side / 2, Side / 2));
    EXPECT_TRUE(IsRedAt(Side / 8 + 4, Side / 2));
}

}  // namespace
}  // namespace Pellmire
