/*
 * Ties the puzzle present's shared moves to steps 2 to 4, and lets Meddle begin each of them
 * without finishing.
 */
#include "walkthroughs/Stage40.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage40;

const AddWalkthrough PuzzlePresent({
    .Stage = 40,
    .Steps = {{0}, {1}, {2, DressTheSnowman, true}, {3, PlayTheCarol}, {4, SolveTheBoard}},
    .Meddle =
        [](Player& player) {
            OpenMusicBox(player);
            Wind(player, 2);
            player.LeaveView();
            OpenBoard(player);
            Slide(player, 4);
            // The second move of Solution, tapped without Slide's wait, so leaving the view
            // follows right behind it.
            player.Tap(Tile(2));
            player.LeaveView();
            player.Tap(Lid(0));
            player.Tap(Piece(FreePiece));
        },
});

}  // namespace
}  // namespace Pellmire
