// A room is kept for the rest of the run once it is made, but lets its meshes go while it is hidden. Shown again, it
// must have the very meshes it was built with, or a tap could land elsewhere than before.

#include <cstring>
#include <set>

#include "core/HiddenFindMode.h"
#include "core/StageCatalogue.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "stages/NumberedTest.h"
#include "support/Player.h"
#include "timeattack/TimeObject.h"

namespace Pellmire {
namespace {

struct Copy {
    const Mesh* Kept;
    Mesh Built;
};

std::vector<Copy> CopyMeshes(const std::vector<Object*>& tops) {
    std::set<const Mesh*> meshes;
    for (Object* top : tops) {
        top->ForEach([&](Object& object) {
            // The time-attack mode's objects are lent to the room, and are not of its making.
            if (object.TryGet<TimeObject>()) return;
            if (const auto* model = object.TryGet<Model>()) meshes.insert(model->Shape.get());
            if (const auto* collider = object.TryGet<Collider>()) meshes.insert(collider->Shape.get());
        });
    }
    std::vector<Copy> copies;
    for (const Mesh* mesh : meshes) copies.push_back({mesh, *mesh});
    return copies;
}

void ExpectLetGo(const std::vector<Copy>& copies) {
    for (const Copy& copy : copies) EXPECT_EQ(copy.Kept->TriangleCount(), 0);
}

void ExpectSame(const std::vector<Copy>& copies) {
    for (const Copy& copy : copies) {
        const Mesh& now = *copy.Kept;
        const Mesh& built = copy.Built;
        ASSERT_EQ(now.Vertices.size(), built.Vertices.size());
        EXPECT_EQ(std::memcmp(now.Vertices.data(), built.Vertices.data(), now.Vertices.size() * sizeof(Vertex)), 0);
        ASSERT_EQ(now.Batches.size(), built.Batches.size());
        for (std::size_t i = 0; i < now.Batches.size(); ++i) {
            EXPECT_EQ(now.Batches[i].Picture, built.Batches[i].Picture);
            EXPECT_EQ(now.Batches[i].Glass, built.Batches[i].Glass);
            EXPECT_EQ(now.Batches[i].Indices, built.Batches[i].Indices);
        }
        EXPECT_EQ(now.Box().Min, built.Box().Min);
        EXPECT_EQ(now.Box().Max, built.Box().Max);
    }
}

/// The models in the item bar are kept too, and remade for the next visit.
void IsRemadeTheSame(int stage) {
    Player player;
    player.EnterStage(stage);
    std::vector<Object*> tops = HiddenFindMode::Of(player.GetScene()).Now_HiddenObject;
    tops.push_back(&player.Room());
    const std::vector<Copy> copies = CopyMeshes(tops);
    ASSERT_FALSE(copies.empty());
    player.Leave();
    ExpectLetGo(copies);
    player.EnterStage(stage);
    ExpectSame(copies);
}

/// A time room is hidden when the menu pages past it, and when the stages' menu is chosen.
void TimeRoomIsRemadeTheSame(int room) {
    Player player;
    player.EnterTimeRoom(room);
    const std::vector<Copy> copies = CopyMeshes({&player.Room()});
    ASSERT_FALSE(copies.empty());
    player.Leave();
    player.Press("MenuPanel/Mode/0");
    player.Wait(1);
    ExpectLetGo(copies);
    player.EnterTimeRoom(room);
    ExpectSame(copies);
}

const bool Registered = [] {
    for (int stage = 0; stage < StageCount; ++stage) {
        AddNumberedTest("RemadeRoom", "Stage", stage, [=] { IsRemadeTheSame(stage); });
    }
    for (int room = 0; room < TimeRoomCount; ++room) {
        AddNumberedTest("RemadeRoom", "TimeRoom", room, [=] { TimeRoomIsRemadeTheSame(room); });
    }
    return true;
}();

}  // namespace
}  // namespace Pellmire
