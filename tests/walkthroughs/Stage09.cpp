/*
 * Registers stage 9, where objects 4, 2 and 3 each need a move first: a row of pin taps, a tap on
 * the block frame, and a cube sent home with the remote.
 */
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

void SendCubeHome(Player& player) {
    player.Tap("RcCarRemote/JoysticFR");
    player.Wait(2);
    player.Tap("ToyBlockFrame/BlockCube1");
}

/// Enters the view, and taps these pins in turn.
void TapPins(Player& player, std::string_view pins) {
    // This tap comes on top of the ones in pins, so a row that begins with 0 taps that pin twice.
    player.Tap("ToyRingPin/RingPin0");
    player.TapEach("ToyRingPin/RingPin#", pins, 1.3f);
}

const AddWalkthrough Buggy({
    .Stage = 9,
    .Steps = {{0},
              {4, [](Player& player) { TapPins(player, "01010201020120201210102010"); }},
              {2, [](Player& player) { player.Tap("ToyBlockFrame/0"); }},
              {3,
               [](Player& player) {
                   SendCubeHome(player);
                   player.Wait(4);
               }},
              {1}},
    .Meddle =
        [](Player& player) {
            TapPins(player, "010");
            // The pins have a view of their own, which has to be left before the block frame is
            // tapped.
            player.LeaveView();
            player.Tap("ToyBlockFrame/0");
            SendCubeHome(player);
            player.Wait(0.6f);
        },
});

}  // namespace
}  // namespace Pellmire
