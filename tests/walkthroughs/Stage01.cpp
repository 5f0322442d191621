#include "walkthroughs/Lesson.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

Walkthrough::Moves Lift(const std::string& lid) {
    return [lid](Player& player) {
        player.Tap(lid);
        player.Wait(1.5f);
    };
}

const AddWalkthrough Scooter({
    .Stage = 1,
    .Introduction = [](Player& player) { PressNext(player); },
    .Steps = {{3, Lift("BikeDoor0")}, {2, Lift("BikeDoor1")}, {0, Lift("BikeBriefcaseLid")}, {4}, {1}},
    .Conclusion = [](Player& player) { WaitForLabel(player, 18); },
    .Meddle = [](Player& player) { player.Tap("BikeDoor0"); },
});

}  // namespace
}  // namespace Pellmire
