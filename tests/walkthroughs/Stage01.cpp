/*
 * Registers the walkthrough of stage 1, where three of the five objects are uncovered by tapping a
 * door or lid first.
 */
#include "walkthroughs/Lesson.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

constexpr float LidSeconds = 1.5f;

// Objects 3, 2 and 0 each have their own cover, while 4 and 1 need no move. The Meddle move taps a
// door and does not wait for it.
const AddWalkthrough Scooter({
    .Stage = 1,
    .Introduction = [](Player& player) { PressNext(player); },
    .Steps = {{3, TapAndWait("BikeDoor0", LidSeconds)},
              {2, TapAndWait("BikeDoor1", LidSeconds)},
              {0, TapAndWait("BikeBriefcaseLid", LidSeconds)},
              {4},
              {1}},
    .Conclusion = [](Player& player) { WaitForLabel(player, 18); },
    .Meddle = [](Player& player) { player.Tap("BikeDoor0"); },
});

}  // namespace
}  // namespace Pellmire
