/*
 * Lays out the walkthrough of stage 10: slots 3 and 4 each need a run of taps first. The meddling
 * repeats both moves, but plays the tune without tapping the puzzle balls and adds no wait after
 * the last note.
 */
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

void SpreadWings(Player& player) {
    player.Tap("ToyLadyBug/0");
    player.Tap("ToyLadyBug/1");
    player.Wait(1);
}

void PlayTune(Player& player, std::string_view bars) {
    player.Tap("ToySoundBoard");
    for (const char bar : bars) {
        // The wait comes before the tap, so the first note also keeps its distance from the tap on
        // the board.
        player.Wait(1.3f);
        player.Tap(std::string("ToySoundBoard/") + bar);
    }
}

void ReadAndPlayTheTune(Player& player) {
    player.TapEach("ToyPuzzleBall/PuzzleBall/#", "0123");
    PlayTune(player, "26053");
    player.Wait(3.5f);
}

const AddWalkthrough Xylophone({
    .Stage = 10,
    .Steps = {{0}, {3, SpreadWings}, {4, ReadAndPlayTheTune}, {1}, {2}},
    .Meddle =
        [](Player& player) {
            SpreadWings(player);
            PlayTune(player, "26053");
        },
});

}  // namespace
}  // namespace Pellmire
