// What must hold for each room of the time-attack mode.

#include "core/ItemModels.h"
#include "core/StageCatalogue.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/physics/Collider.h"
#include "stages/NumberedTest.h"
#include "support/Player.h"
#include "timeattack/TimeFindMode.h"
#include "timeattack/TimeObject.h"

namespace Pellmire {
namespace {

// In a room's own units, in which an object is at most 1.35 long.
constexpr float FreeRadius = 0.6f;
constexpr float FreeHeight = 1.35f;
// The ground is probed on a ring of this radius around a spot, and headroom is measured from the
// same ring.
constexpr float FootRadius = 0.25f;
constexpr float Unevenness = 0.08f;

TimeFindMode& RunOf(Player& player) {
    return player.Ui("GamePanel/Time").Get<TimeFindMode>();
}

void IsClearedByTouch(int room) {
    // Seeding with the room number gives each room its own seed, the same on every run.
    Player player({.Seed = static_cast<std::uint64_t>(room)});
    player.EnterTimeRoom(room);
    const TimeFindMode& run = RunOf(player);
    for (int target = 0; target < TimeFindMode::TargetCount; ++target) {
        // The next target is looked up only once the score has caught up with the previous tap, so
        // index and score stay in step.
        player.WaitUntil([&] { return run.NowScore == target; }, "the next target", 2);
        player.Tap(*run.NowTimeItem[target]);
    }
    player.WaitFor(CurrentState::Clear);
    EXPECT_LT(std::stof(player.Stored().TimeStageScore.at(room)), 150);
}

// Compares the diagonals of the collider boxes of inactive objects that carry a TimeObject; on a
// tie the first one met stays. At least one such object must exist, since the result is
// dereferenced unchecked.
Object& SmallestObject(Scene& scene) {
    Object* smallest = nullptr;
    const auto size = [](const Object& object) { return glm::length(object.Get<Collider>().Shape->Box().Size()); };
    scene.Root().ForEach([&](Object& object) {
        if (!object.TryGet<TimeObject>() || object.IsActive()) return;
        if (!smallest || size(object) < size(*smallest)) smallest = &object;
    });
    return *smallest;
}

// Moves one small object through all the spots, on the reasoning that a spot where the smallest
// can be hit serves the larger ones too.
void EverySpotCanBeTapped(int room) {
    Player player;
    player.EnterTimeRoom(room);
    TimeFindMode& run = RunOf(player);
    Object& smallest = SmallestObject(player.GetScene());
    smallest.SetParent(player.Room());
    smallest.SetActive(true);
    for (std::size_t spot = 0; spot < run.SummonItem.size(); ++spot) {
        Object& occupant = *run.SummonItem[spot];
        // The occupant would overlap the object under test, so it is hidden for this spot and
        // shown again afterwards, leaving the other spots filled.
        occupant.SetActive(false);
        smallest.SetLocalPose(occupant.LocalPose());
        // Set anew for each spot, so that time spent on earlier spots does not add up over the
        // loop.
        run.PlayTime = 150;
        EXPECT_NO_THROW(player.Aim(smallest)) << "spot " << spot;
        occupant.SetActive(true);
    }
}

void EverySpotHoldsAnyObject(int number) {
    const Assets assets("assets");
    const Registry registry;
    Resources resources(assets, registry);
    Scene scene(resources, {}, 1);
    Object& room = scene.Root().AddChild("Room");
    resources.Build(TimeRoomFile(number), room, TimeRoomPlacement(number).Room);
    const Mesh& furniture = *room.Get<Collider>().Shape;
    const auto reach = [&](Vector3 from, Vector3 direction) {
        // A ray that hits nothing counts as 9, beyond the side and headroom limits, so open space
        // passes those. Downwards the same 9 gives a gap of 8.6, so a spot with no ground under
        // its ring fails.
        return furniture.Raycast({from, direction}).value_or(9);
    };

    const auto& spots = room.Child("FindObject").Children();
    ASSERT_EQ(static_cast<int>(spots.size()), TimeRoomSpotCount(number));
    for (const auto& spot : spots) {
        const Vector3 at = spot->LocalPosition();
        const Vector3 middle = at + Vector3(0, 0.4f, 0);
        // The rays take the spot's local position as a point in the room's mesh, which holds only
        // while the spots' parent shares the room's frame.
        EXPECT_TRUE(glm::distance(TransformPoint(room.WorldMatrix(), at), spot->Position()) < 0.01f)
            << "FindObject is not at the room's origin";
        float sideways = 9, upwards = 9, gap = 0, neighbour = 9;
        for (int degrees = 0; degrees < 360; degrees += 45) {
            const Vector3 out = Quaternion::Euler({0, degrees, 0}) * Vector3(1, 0, 0);
            sideways = std::min({sideways, reach(middle, out), reach(at + Vector3(0, 0.9f, 0), out)});
            upwards = std::min(upwards, 0.4f + reach(middle + out * FootRadius, {0, 1, 0}));
            // Rays start 0.4 above the spot, so level ground reads 0.4. Ground 0.05 lower reads
            // 0.45 and passes; a 0.1 step up or down exceeds the limit.
            gap = std::max(gap, std::abs(reach(middle + out * FootRadius, {0, -1, 0}) - 0.4f));
        }
        for (const auto& other : spots) {
            if (other != spot) neighbour = std::min(neighbour, glm::distance(at, other->LocalPosition()));
        }
        EXPECT_GE(sideways, FreeRadius) << "spot " << spot->Name() << " is too near the furniture";
        EXPECT_GE(upwards, FreeHeight) << "spot " << spot->Name() << " has too little headroom";
        EXPECT_LE(gap, Unevenness) << "spot " << spot->Name() << " is not level";
        // The centres must be at least 1.32 apart, two free radii and a tenth more.
        EXPECT_GE(neighbour, 2.2f * FreeRadius) << "spot " << spot->Name() << " is too near another";
    }
}

// The initialiser runs for its side effect, adding the tests during static initialisation. Each
// lambda copies the room number, because the loop variable is gone by the time a test body runs
// later.
const bool Registered = [] {
    for (int room = 0; room < TimeRoomCount; ++room) {
        AddNumberedTest("Walkthrough", "TimeRoom", room, [room] { IsClearedByTouch(room); });
        AddNumberedTest("SpotsInReach", "TimeRoom", room, [room] { EverySpotCanBeTapped(room); });
        AddNumberedTest("SpotsAreFree", "TimeRoom", room, [room] { EverySpotHoldsAnyObject(room); });
    }
    return true;
}();

}  // namespace
}  // namespace Pellmire
