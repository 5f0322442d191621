#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "studio/Studio.h"

// The GL driver keeps memory until the process ends, which the sanitizer would report as leaks.
extern "C" int __lsan_is_turned_off() {  // NOLINT
    return 1;
}

namespace Pellmire {
namespace {

/// Draws an interface of 720 by 720 units at one pixel a unit, over black.
class Painting : public testing::Test {
protected:
    static constexpr int Side = 720;

    void Draw(const std::string& parts) {
        assets_.Put("test.yaml", R"(parts:
            - {name: Eye, Camera: {depth: -2}}
            - {name: Top, Camera: {orthographic: 1}, Canvas: {}, parts: [
                {name: Back, Sprite: {size: screen, color: black}}, )" +
                                     parts + "]}");
        assets_.Put("palettes/common.yaml", "{black: '000000', red: ff0000, blue: 0000ff}");
        Resources resources(assets_, registry_);
        Scene scene(resources, Screen{Screen::Width}, 1);
        resources.Build("test", scene.Root());
        Renderer renderer(assets_);
        picture_ = studio_.Capture(renderer, scene, Side, Side);
    }

    /// A blue picture with a red band along its top quarter.
    void AddPicture(const std::string& name, int side) {
        Image image{side, side, {}};
        for (int i = 0; i < side * side; ++i) {
            const std::uint8_t red = i < side * side / 4 ? 255 : 0;
            image.Pixels.insert(image.Pixels.end(), {red, 0, static_cast<std::uint8_t>(255 - red), 255});
        }
        const std::string file = std::string("painting-") + name + ".png";
        SavePng(image, testing::TempDir() + file);
        assets_.Put("pictures/" + name + ".png", Assets(testing::TempDir()).Read(file));
    }

    /// The colour at a point in units, as three digits from 0 to 8.
    std::string At(int x, int y) const {
        const std::size_t pixel = (Side / 2 - 1 - y) * Side + Side / 2 + x;
        std::string digits;
        for (int channel = 0; channel < 3; ++channel) {
            digits += static_cast<char>('0' + (picture_.Pixels[4 * pixel + channel] + 16) / 32);
        }
        return digits;
    }

    Assets assets_{"assets"};
    Registry registry_;
    Studio studio_;
    Image picture_;
};

TEST_F(Painting, ShapesPicturesAndLettersLandWhereTheyShould) {
    AddPicture("band", 64);
    Draw(R"(
        {name: Ring, at: [-200, 200], Sprite: {size: 100, round: full, color: red,
                                               border: {width: 10, color: blue}}},
        {name: Faded, Panel: {alpha: 0.5}, parts: [{name: Inner, at: [200, 200], Panel: {alpha: 0.5}, Sprite: {}}]},
        {name: Plain, at: [-200, 0], Sprite: {picture: band, size: 200}},
        {name: Sliced, at: [200, 0], Sprite: {picture: band, size: 200, slice: [20, 20]}},
        {name: Letter, at: [0, -200], Label: {text: O, size: 200}})");
    const struct {
        int X, Y;
        const char* Color;
    } cases[] = {
        {-200, 200, "800"}, {-155, 200, "008"}, {-155, 245, "000"},  // the ring, its border, its corner
        {200, 200, "222"},                                           // two panels' alphas
        {-200, 60, "800"},  {-200, 40, "008"},                       // the band is stretched
        {200, 90, "800"},   {200, 60, "008"},                        // or keeps its width
        {0, -200, "000"},   {-72, -195, "888"}, {72, -195, "888"},   // the letter's hole and its sides
    };
    for (const auto& [x, y, color] : cases) EXPECT_EQ(At(x, y), color) << x << ", " << y;
}

TEST_F(Painting, AScreenThatOverfillsTheAtlasIsStillDrawnRight) {
    AddPicture("large", 1200);
    std::string parts;
    // Each shows only its top right corner, in a column of its own, and none has room beside another in the atlas.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "large" + std::to_string(i);
        assets_.Put("pictures/" + name + ".png", assets_.Read("pictures/large.png"));
        parts += "{name: " + name + ", at: [" + std::to_string(-300 - 200 * i) +
                 ", -300], Sprite: {size: 1200, picture: " + name + "}},";
    }
    Draw(parts + "{name: Last, at: [340, 0], Sprite: {size: 20}}");
    for (const int x : {200, 0, -200}) EXPECT_EQ(At(x, 100) + At(x, -100), "800008") << x;
    EXPECT_EQ(At(340, 0), "888");
}

}  // namespace
}  // namespace Pellmire
