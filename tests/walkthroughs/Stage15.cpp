#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

/// The sheet on the feeder jams the copier, which lets the side lid open on the jammed sheet.
void ClearTheJam(Player& player) {
    player.Tap("Scaner/Paper");
    player.Wait(3);
    player.Tap("Door4");
    player.Wait(2);
}

/// With the lid up, the hand on the glass is scanned, and the copy comes out under the scanner.
void ScanTheHand(Player& player) {
    player.Tap("Scaner");
    player.Wait(1.5f);
    player.Tap("CopyMachine/HandScan");
    player.Wait(4);
}

const AddWalkthrough Printer({
    .Stage = 15,
    .Steps =
        {{2}, {0, TapAndWait("Door1", 1.5f)}, {1, TapAndWait("BottomPaper4", 2)}, {3, ClearTheJam}, {4, ScanTheHand}},
    // A scan that waits on a jam, with the side lid open over the jammed sheet.
    .Meddle =
        [](Player& player) {
            player.Tap("Door1");
            player.Tap("BottomPaper4");
            player.Tap("Scaner");
            player.Wait(1.5f);
            player.Tap("CopyMachine/HandScan");
            player.Tap("Scaner");
            player.Tap("Scaner/Paper");
            player.Wait(3);
            player.Tap("Door4");
        },
});

}  // namespace
}  // namespace Pellmire
