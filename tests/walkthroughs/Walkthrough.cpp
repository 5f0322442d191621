/*
 * Keeps the walkthroughs in a map by stage number and plays them. AddWalkthrough objects fill the
 * map, and Of reads from it.
 */
#include "walkthroughs/Walkthrough.h"

#include <map>

namespace Pellmire {
namespace {

std::map<int, Walkthrough>& All() {
    // Built on the first call, so it is ready for whichever file's static AddWalkthrough happens
    // to run first.
    static std::map<int, Walkthrough> all;
    return all;
}

}  // namespace

Walkthrough::Moves TapAndWait(const std::string& path, float seconds) {
    // Captures by value, since the returned function outlives the arguments.
    return [path, seconds](Player& player) {
        player.Tap(path);
        player.Wait(seconds);
    };
}

AddWalkthrough::AddWalkthrough(Walkthrough walkthrough) {
    const int stage = walkthrough.Stage;
    // If a stage is registered twice, emplace keeps the first walkthrough.
    All().emplace(stage, std::move(walkthrough));
}

const Walkthrough& Walkthrough::Of(int stage) {
    if (!All().contains(stage)) throw PlayerError("stage " + std::to_string(stage) + " has no walkthrough");
    return All().at(stage);
}

void Walkthrough::Begin(Player& player) const {
    if (Introduction) Introduction(player);
}

void Walkthrough::Take(Player& player, const Step& step) {
    if (step.Uncover) step.Uncover(player);
    player.Find(step.Slot);
    if (player.State() == CurrentState::InPuzzle && player.Score() != "11111") player.LeaveView();
}

void Walkthrough::Finish(Player& player, std::size_t first) const {
    for (std::size_t i = first; i < Steps.size(); ++i) Take(player, Steps[i]);
    if (Conclusion) Conclusion(player);
}

void Walkthrough::Play(Player& player) const {
    Begin(player);
    Finish(player);
}

}  // namespace Pellmire
