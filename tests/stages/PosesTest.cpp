// A part's pose is written once, in its room's file. After a fresh start every part stands where the file put it, so
// a controller that poses a part anew shows its pose differs from the file's.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/StageCatalogue.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "stages/NumberedTest.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

/// Parts that a stage puts out of their order on purpose, so that the player has something to solve.
const std::map<int, std::set<std::string>> Scrambled = {
    {5, {"SpinBasket/0", "SpinBasket/1", "SpinBasket/2", "SpinBasket/3"}},
    {7, {"Compass/0", "Compass/1", "Compass/2"}},
    {13,
     {"BookShelf/Book0", "BookShelf/Book1", "BookShelf/Book2", "BookShelf/Book3", "BookShelf/Book4",
      "BookShelf/Book5"}},
    {29, {"Trip_ClassicCamera/0", "Trip_ClassicCamera/1", "Trip_ClassicCamera/2", "Trip_ClassicCamera/3"}},
    {33,
     {"VendingMachines/VendingDoor/0", "VendingMachines/VendingDoor/1", "VendingMachines/VendingDoor/2",
      "VendingMachines/VendingDoor/3"}},
    {35, {"ToyCraneMachine/Money"}},
    {40,
     {"PuzzleBox/Top/SlidePuzzle0", "PuzzleBox/Top/SlidePuzzle1", "PuzzleBox/Top/SlidePuzzle2",
      "PuzzleBox/Top/SlidePuzzle4", "PuzzleBox/Top/SlidePuzzle5", "PuzzleBox/Top/SlidePuzzle6",
      "PuzzleBox/Top/SlidePuzzle7", "PuzzleBox/Top/SlidePuzzle8", "PuzzleBox/Top/SlidePuzzle9",
      "PuzzleBox/Top/SlidePuzzle11", "PuzzleBox/Top/SlidePuzzle13", "PuzzleBox/Top/SlidePuzzle14"}},
    {42,
     {"XmasSleigh/SleighPuzzle0/1", "XmasSleigh/SleighPuzzle0/2", "XmasSleigh/SleighPuzzle0/3",
      "XmasSleigh/SleighPuzzle1/1", "XmasSleigh/SleighPuzzle1/3", "XmasSleigh/SleighPuzzle1/4",
      "XmasSleigh/SleighPuzzle2/0", "XmasSleigh/SleighPuzzle2/1", "XmasSleigh/SleighPuzzle2/2",
      "XmasSleigh/SleighPuzzle2/3", "XmasSleigh/SleighPuzzle2/4", "XmasSleigh/SleighPuzzle2/5",
      "XmasSleigh/SleighPuzzle2/6", "XmasSleigh/SleighPuzzle2/7"}},
};

constexpr float PositionTolerance = 1e-4f;
constexpr float DegreesTolerance = 0.05f;

struct Mismatch {
    std::string Path;
    std::string What;
};

void Compare(const Object& built, const Object& restored, const std::string& path, int stage,
             std::vector<Mismatch>& mismatches) {
    // What the restore hides, such as an unlit flame or an effect, stands nowhere.
    if (!restored.IsActive()) return;
    const bool scrambled = Scrambled.contains(stage) && Scrambled.at(stage).contains(path);
    if (!path.empty() && !scrambled) {
        // In world units, but not moved by a parent that has moved.
        const float moved = glm::distance(built.LocalPosition(), restored.LocalPosition()) *
                            glm::length(Vector3(built.Parent()->WorldMatrix()[0]));
        if (moved > PositionTolerance) mismatches.push_back({path, "stands " + std::to_string(moved) + " away"});
        const float turned = Angle(built.LocalRotation(), restored.LocalRotation());
        if (turned > DegreesTolerance) {
            mismatches.push_back({path, "is turned by " + std::to_string(turned) + " degrees"});
        }
        if (glm::distance(built.LocalScale(), restored.LocalScale()) > 1e-4f) {
            mismatches.push_back({path, "has another scale"});
        }
    }
    for (const auto& child : built.Children()) {
        const std::string childPath = path.empty() ? child->Name() : path + "/" + child->Name();
        Compare(*child, restored.Child(child->Name()), childPath, stage, mismatches);
    }
}

void StandsAsBuilt(int stage) {
    Player player;
    player.GoToTheme(ThemeOf(stage));
    player.Press("HiddenModeMenu/Stage/" + std::to_string(ThemeOf(stage)) + "/" + std::to_string(stage));
    // The first step restores the room; nothing moves while the camera glides in.
    player.Step();
    player.Step();
    ASSERT_EQ(player.State(), CurrentState::Start);

    Object& room = player.Room();
    Object& built = room.Parent()->AddChild("AsBuilt");
    built.SetActive(false);
    player.GetScene().GetResources().Build("rooms/stages/" + std::to_string(stage), built, StagePlacement(stage).Room);

    std::vector<Mismatch> mismatches;
    Compare(built, room, "", stage, mismatches);
    for (const Mismatch& mismatch : mismatches) ADD_FAILURE() << mismatch.Path << " " << mismatch.What;
}

const bool Registered = [] {
    for (int stage = 0; stage < StageCount; ++stage) {
        AddNumberedTest("StandsAsBuilt", "Stage", stage, [=] { StandsAsBuilt(stage); });
    }
    return true;
}();

}  // namespace
}  // namespace Pellmire
