// What must hold for every stage. A stage gets these tests by having a room and a walkthrough.

#include <gtest/gtest.h>

#include "core/StageCatalogue.h"
#include "engine/physics/Collider.h"
#include "stages/NumberedTest.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

// A score has one digit for each of a stage's five objects, and 1 means found.
void ExpectCleared(Player& player, int stage) {
    EXPECT_EQ(Record().StageScore.at(stage), "11111");
    // The first two lessons lead on to the next instead.
    if (stage >= 2) player.WaitFor(CurrentState::Clear);
}

/// Whether a ray would reach the object even if it took taps.
bool CanBeSeen(Player& player, Object& object) {
    auto& collider = object.Get<Collider>();
    // A disabled collider would make CanReach() fail for an object in plain sight, so it is
    // switched on for the one query and then put back as it was.
    const bool enabled = std::exchange(collider.Enabled, true);
    const bool seen = player.CanReach(object);
    collider.Enabled = enabled;
    return seen;
}

void IsSolvedByTouch(const Walkthrough& walkthrough) {
    Player player;
    player.EnterStage(walkthrough.Stage);
    walkthrough.Play(player);
    ExpectCleared(player, walkthrough.Stage);
}

// One ratio is squarer and one is wider, and each gets a Player of its own, so no finds carry over
// from the first to the second.
void IsSolvedOnOtherScreens(const Walkthrough& walkthrough) {
    for (const float ratio : {4.0f / 3, 21.0f / 9}) {
        SCOPED_TRACE(ratio);
        Player player({.Ratio = ratio});
        player.EnterStage(walkthrough.Stage);
        walkthrough.Play(player);
        ExpectCleared(player, walkthrough.Stage);
    }
}

// Before each step that uncovers an object, that object must be out of reach, and out of sight too
// unless the step marks it as on show. The check has to precede Take(), which carries the step
// out.
void GuardsItsObjects(const Walkthrough& walkthrough) {
    Player player;
    player.EnterStage(walkthrough.Stage);
    walkthrough.Begin(player);
    for (const Walkthrough::Step& step : walkthrough.Steps) {
        if (step.Uncover) {
            Object& object = player.Item(step.Slot);
            EXPECT_FALSE(player.CanReach(object)) << object.Name() << " can be tapped too early";
            EXPECT_FALSE(!step.OnShow && CanBeSeen(player, object)) << object.Name() << " can be glimpsed";
        }
        Walkthrough::Take(player, step);
    }
}

/// Leaves after each find, and comes back at once or after a new launch.
void KeepsItsFinds(const Walkthrough& walkthrough) {
    const int stage = walkthrough.Stage;
    for (const bool relaunch : {false, true}) {
        SCOPED_TRACE(relaunch ? "with a new launch" : "in one run");
        Player player;
        player.EnterStage(stage);
        walkthrough.Begin(player);
        // Stops short of the last step, because the last find would clear the stage and leave
        // nothing to come back to.
        for (std::size_t i = 0; i + 1 < walkthrough.Steps.size(); ++i) {
            Walkthrough::Take(player, walkthrough.Steps[i]);
            const std::string finds = player.Score();
            player.Leave();
            if (relaunch) player.KillAndRelaunch();
            player.EnterStage(stage);
            // A lesson does not keep its finds, so it leaves the loop after one return, before the
            // comparison that the other stages must pass.
            if (IsTutorialStage(stage)) break;
            ASSERT_EQ(player.Score(), finds);
            EXPECT_FALSE(player.CanReach(player.Item(walkthrough.Steps[i].Slot)));
        }
        // A lesson is played again from its beginning, with a score of 00000; any other stage has
        // only its last step left.
        if (IsTutorialStage(stage)) {
            EXPECT_EQ(player.Score(), "00000");
            walkthrough.Play(player);
        } else {
            walkthrough.Finish(player, walkthrough.Steps.size() - 1);
        }
        ExpectCleared(player, stage);
    }
}

// Restarts twice: once after the introduction and any meddling with the puzzles, and once when a
// single step is missing. Both times the score must be empty and the covered objects out of reach
// again, and at the end the stage must still be solvable.
void StartsOverAfterARestart(const Walkthrough& walkthrough) {
    Player player;
    player.EnterStage(walkthrough.Stage);
    const auto restart = [&] {
        // The state is read only once things have come to rest, so that a view still opening or
        // closing is not misjudged.
        player.WaitForRest();
        if (player.State() == CurrentState::InPuzzle) player.LeaveView();
        player.Restart();
        ASSERT_EQ(player.Score(), "00000");
        walkthrough.Begin(player);
        // Long enough for anything left over to have solved a puzzle.
        player.Wait(8);
        for (const Walkthrough::Step& step : walkthrough.Steps) {
            EXPECT_FALSE(step.Uncover && player.CanReach(player.Item(step.Slot))) << "object " << step.Slot;
        }
    };

    walkthrough.Begin(player);
    if (walkthrough.Meddle) walkthrough.Meddle(player);
    restart();
    for (std::size_t i = 0; i + 1 < walkthrough.Steps.size(); ++i) Walkthrough::Take(player, walkthrough.Steps[i]);
    restart();
    // restart() has already gone through Begin(), so only the steps remain; Play() is for a stage
    // that has just been entered.
    walkthrough.Finish(player);
    ExpectCleared(player, walkthrough.Stage);
}

// Runs while the program's globals are set up, so the tests are registered before main() starts
// them. Stage 3 gets Walkthrough.Stage03, Guarded.Stage03 and so on.
const bool Registered = [] {
    using Check = void (*)(const Walkthrough&);
    const std::pair<const char*, Check> checks[] = {{"Walkthrough", IsSolvedByTouch},
                                                    {"OtherScreens", IsSolvedOnOtherScreens},
                                                    {"Guarded", GuardsItsObjects},
                                                    {"Return", KeepsItsFinds},
                                                    {"Restart", StartsOverAfterARestart}};
    for (int stage = 0; stage < StageCount; ++stage) {
        for (const auto& check : checks) {
            // The capture copies the pair out of the local table, which is gone by the time the
            // test runs. The walkthrough is looked up inside the body, and so not during the
            // set-up of globals.
            AddNumberedTest(check.first, "Stage", stage, [=] { check.second(Walkthrough::Of(stage)); });
        }
    }
    return true;
}();

}  // namespace
}  // namespace Pellmire
