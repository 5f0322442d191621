/*
 * Plays stage 2, whose case has a lid with dials and needs a code. The moves at the case are built
 * up in layers, so that other tests can use the first ones alone.
 */
#include "walkthroughs/Stage02.h"
#include "walkthroughs/Lesson.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {

void LookAtTheCarsCase(Player& player) {
    player.Tap("Door3");
    // The lid is tapped only after the door has had time to open.
    player.Wait(2);
    player.Tap("ClasicCarCase/Lid");
}

void TurnTheCarsDials(Player& player, std::string_view turns) {
    for (std::size_t dial = 0; dial < turns.size(); ++dial) {
        // Counts up from '0', so a digit is a number of taps and 0 means none: "1254" makes 1 + 2
        // + 5 + 4 = 12.
        for (char turn = '0'; turn < turns[dial]; ++turn) player.Tap("ClasicCarCase/Lid/" + std::to_string(dial));
    }
}

namespace {

constexpr float DoorSeconds = 2;

void EnterCode(Player& player) {
    LookAtTheCarsCase(player);
    PressNext(player, 2);
    TurnTheCarsDials(player, "1254");
    player.WaitFor(CurrentState::Play);
}

// Play comes back before the case is given its 2 seconds. The Meddle move uses EnterCode and so
// goes without them.
void OpenCase(Player& player) {
    EnterCode(player);
    player.Wait(2);
}

const AddWalkthrough Car({
    .Stage = 2,
    .Steps = {{0},
              {1, TapAndWait("Door0", DoorSeconds)},
              {2, TapAndWait("Door1", DoorSeconds), /*OnShow=*/true},
              {4, OpenCase},
              {3}},
    .Conclusion = [](Player& player) { PressNext(player, 2); },
    .Meddle = EnterCode,
});

}  // namespace
}  // namespace Pellmire
