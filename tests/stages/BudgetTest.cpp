// Every room within what it may cost to draw, counted as the renderer spends it but without GL. A stage's room is
// held to its budget by existing. A room that is over is named with its figure and with where its triangles go.

#include <gtest/gtest.h>

#include "core/Budgets.h"
#include "core/StageCatalogue.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"
#include "stages/NumberedTest.h"
#include "timeattack/TimeFindMode.h"
#include "timeattack/TimeObject.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

/// The dearest frames that it has been shown, by triangles and by draw calls, and when each was.
class Dearest {
public:
    void Look(Scene& scene, const std::string& when) {
        const DrawCost cost = CountWorld(Frame(scene));
        if (!triangles_ || cost.Triangles > triangles_->first.Triangles) triangles_.emplace(cost, when);
        if (!drawCalls_ || cost.DrawCalls > drawCalls_->first.DrawCalls) drawCalls_.emplace(cost, when);
    }

    void ExpectWithin(const std::string& room, DrawBudget budget) const {
        ASSERT_TRUE(triangles_ && drawCalls_) << room << " was never looked at";
        EXPECT_LE(triangles_->first.Triangles, budget.Triangles) << Told(room, *triangles_, budget);
        EXPECT_LE(drawCalls_->first.DrawCalls, budget.DrawCalls) << Told(room, *drawCalls_, budget);
    }

private:
    using Moment = std::pair<DrawCost, std::string>;

    static std::string Told(const std::string& room, const Moment& moment, DrawBudget budget) {
        return room + " " + moment.second + " is over its budget: " + DescribeCost(moment.first, budget);
    }

    std::optional<Moment> triangles_, drawCalls_;
};

/// On entry, and after each step of the walkthrough, since a solved puzzle may show what was hidden.
void StageKeepsToItsBudget(int stage) {
    const Walkthrough& walkthrough = Walkthrough::Of(stage);
    Player player;
    player.EnterStage(stage);
    Dearest dearest;
    dearest.Look(player.GetScene(), "on entry");
    std::string when = "in its introduction";
    player.AfterStep = [&] { dearest.Look(player.GetScene(), when); };
    walkthrough.Begin(player);
    for (std::size_t i = 0; i < walkthrough.Steps.size(); ++i) {
        when = "in step " + std::to_string(i + 1) + " of its walkthrough";
        Walkthrough::Take(player, walkthrough.Steps[i]);
    }
    player.AfterStep = nullptr;
    dearest.ExpectWithin("Object/" + std::to_string(stage), StageRoomBudget);
}

int TrianglesOf(const Object& object) {
    return static_cast<int>(object.Get<Model>().Shape->TriangleCount());
}

int DrawCallsOf(const Object& object) {
    return DrawCallsOf(object.Get<Model>());
}

/// Puts on every spot of the room one of the objects that are dearest by `cost`, none twice.
void FillWithDearest(Player& player, int (*cost)(const Object&)) {
    std::vector<Object*> objects;
    player.GetScene().Root().ForEach([&](Object& object) {
        if (object.TryGet<TimeObject>()) objects.push_back(&object);
    });
    std::vector<Object*>& spots = player.Ui("GamePanel/Time").Get<TimeFindMode>().SummonItem;
    ASSERT_GE(objects.size(), spots.size());
    std::ranges::sort(objects, std::greater{}, [cost](const Object* object) { return cost(*object); });
    // An occupant may be one of the dearest, and move to another spot before its own is read.
    std::vector<Pose> poses;
    for (Object* occupant : spots) {
        poses.push_back(occupant->LocalPose());
        occupant->SetActive(false);
    }
    Object& room = player.Room();
    for (std::size_t spot = 0; spot < spots.size(); ++spot) {
        Object& object = *objects[spot];
        object.SetParent(room);
        object.SetLocalPose(poses[spot]);
        object.SetActive(true);
        spots[spot] = &object;
    }
}

/// As the run draws its objects, and with the dearest objects there are on every spot.
void TimeRoomKeepsToItsBudget(int room) {
    Player player;
    player.EnterTimeRoom(room);
    Dearest dearest;
    dearest.Look(player.GetScene(), "on entry");
    FillWithDearest(player, TrianglesOf);
    dearest.Look(player.GetScene(), "with the objects of most triangles");
    FillWithDearest(player, DrawCallsOf);
    dearest.Look(player.GetScene(), "with the objects of most draw calls");
    dearest.ExpectWithin("Time/" + std::to_string(room), TimeRoomBudget);
}

const bool Registered = [] {
    for (int stage = 0; stage < StageCount; ++stage) {
        AddNumberedTest("Budget", "Stage", stage, [=] { StageKeepsToItsBudget(stage); });
    }
    for (int room = 0; room < TimeRoomCount; ++room) {
        AddNumberedTest("Budget", "TimeRoom", room, [=] { TimeRoomKeepsToItsBudget(room); });
    }
    return true;
}();

}  // namespace
}  // namespace Pellmire
