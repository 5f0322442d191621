#include "walkthroughs/Lesson.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

void LearnTheGestures(Player& player) {
    PressNext(player, 4);
    WaitForLabel(player, 4);
    player.Turn(100);
    PressNext(player);
    WaitForLabel(player, 6);
    player.Pinch(1100);
    PressNext(player);
    WaitForLabel(player, 8);
    player.Pan({0, 900});
    PressNext(player, 3);
}

const AddWalkthrough Bicycle({
    .Stage = 0,
    .Introduction = LearnTheGestures,
    // The others take no tap until the lesson has asked for them.
    .Steps = {{0}, {1, [](Player& player) { WaitForLabel(player, 13); }, true}, {2}, {3}, {4}},
    .Conclusion = [](Player& player) { WaitForLabel(player, 14); },
});

}  // namespace
}  // namespace Pellmire
