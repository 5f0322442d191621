// The count of a frame's cost without GL. The benchmark checks it against the renderer on every room; these pin down
// what it charges to whom.

#include "engine/render/DrawCost.h"

#include <algorithm>

#include "engine/ContentFixture.h"
#include "engine/render/Model.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace Pellmire {
namespace {

class DrawCostTest : public ContentFixture {
protected:
    DrawCostTest() {
        assets.Put("props/post.yaml", "{cylinder: [0.5, 4], at: [0, 2, 0]}");
        room = &Build(R"(
parts:
  - {box: [20, 1, 20]}
  - {prop: post, each: [[-5, 0, 0], [5, 0, 0]]}
  - name: Case
    at: [0, 1, 0]
    parts: [{box: [2, 2, 2], round: 0.2}, {ball: 1, at: [0, 3, 0], finish: glass}, {prop: post}]
  - {name: Flag, at: [0, 6, 0], shadow: false, box: [1, 1, 0.1]}
  - {name: Spare, hidden: true, ball: 3}
)",
                      Pose{});
    }

    static int TrianglesOf(const Object& object) {
        return static_cast<int>(object.Get<Model>().Shape->TriangleCount());
    }

    static const DrawCost::Share& ShareOf(const std::vector<DrawCost::Share>& shares, const std::string& name) {
        const auto share = std::ranges::find(shares, name, &DrawCost::Share::Name);
        if (share == shares.end()) throw std::runtime_error("no share for " + name);
        return *share;
    }

    Object* room = nullptr;
};

TEST_F(DrawCostTest, ChargesEachObjectItsBatchesAndShadowsAndEachFileItsShapes) {
    scene.Root().AddChild("Eye").Add<Camera>();
    const DrawCost cost = CountWorld(Frame(scene));
    const Object& box = room->Child("Case");
    const Object& flag = room->Child("Flag");

    // The glass is drawn but casts no shadow, and the flag casts none at all. The hidden ball costs nothing.
    const DrawCost::Share& scenery = ShareOf(cost.Objects, "scenery");
    EXPECT_EQ(scenery.DrawCalls, 2);
    EXPECT_EQ(ShareOf(cost.Objects, "Case").DrawCalls, 3);
    EXPECT_EQ(ShareOf(cost.Objects, "Flag").DrawCalls, 1);
    EXPECT_EQ(cost.Objects.size(), 3u);
    EXPECT_EQ(cost.DrawCalls, 6);
    EXPECT_EQ(cost.Triangles, TrianglesOf(*room) + TrianglesOf(box) + TrianglesOf(flag));
    EXPECT_EQ(scenery.Triangles, TrianglesOf(*room));

    // Three posts, in the scenery and in an object, are the prop's; the rest was written in the room itself.
    const int post = ShareOf(cost.Files, "props/post").Triangles;
    EXPECT_EQ(post % 3, 0);
    EXPECT_EQ(ShareOf(cost.Files, room->Name()).Triangles, cost.Triangles - post);
    EXPECT_EQ(cost.Files.size(), 2u);
    EXPECT_TRUE(std::ranges::is_sorted(cost.Files, std::greater{}, &DrawCost::Share::Triangles));
    EXPECT_TRUE(std::ranges::is_sorted(cost.Objects, std::greater{}, &DrawCost::Share::Triangles));
}

TEST_F(DrawCostTest, WithoutAnEyeOnlyTheShadowsAreDrawn) {
    const DrawCost cost = CountWorld(Frame(scene));
    EXPECT_EQ(cost.DrawCalls, 2);
    EXPECT_EQ(cost.Triangles, 0);
}

TEST_F(DrawCostTest, TheReportGivesTheFiguresAndSumsUpWhatIsTooSmallToMatter) {
    scene.Root().AddChild("Eye").Add<Camera>();
    const DrawCost cost = CountWorld(Frame(scene));
    const std::string full = DescribeCost(cost, {cost.Triangles, 80});
    EXPECT_NE(full.find(std::to_string(cost.DrawCalls) + " draw calls of 80"), std::string::npos) << full;
    for (const auto& share : cost.Files) EXPECT_NE(full.find(share.Name), std::string::npos) << full;

    // Against a budget a hundred times as large, every share is under a hundredth of it.
    const std::string roomy = DescribeCost(cost, {cost.Triangles * 100, 80});
    EXPECT_EQ(roomy.find("props/post"), std::string::npos) << roomy;
    EXPECT_NE(roomy.find("2 more, each under 1%"), std::string::npos) << roomy;
    EXPECT_NE(roomy.find("3 more, each under 1%"), std::string::npos) << roomy;
}

}  // namespace
}  // namespace Pellmire
