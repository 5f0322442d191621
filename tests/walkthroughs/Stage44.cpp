/*
 * Opens the drawer and box, the safe, the globe and the puzzle box in turn; Meddle disturbs the
 * same bench with unfinished or hurried moves.
 */
#include "walkthroughs/Stage44.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage44;

const AddWalkthrough Bench({
    .Stage = 44,
    .Steps = {{0, nullptr},
              {1,
               [](Player& player) {
                   player.Tap(LowerDrawer);
                   player.Wait(1);
                   // The lid's path runs through the lower drawer, so the drawer is tapped and
                   // given its second to open first.
                   player.Tap(BoxLid);
                   player.Wait(1);
               }},
              {2, OpenTheSafe},
              {3, TapAndWait(Globe, 2)},
              {4, OpenThePuzzleBox}},
    .Meddle =
        [](Player& player) {
            player.Tap(LowerDrawer);
            player.Tap(Book);
            player.Wait(0.7f);
            player.Tap(UpperDrawer);
            LookAt(player, Balance);
            player.Tap(Balance + "/2");
            player.Tap(Pan(0));
            player.Wait(0.4f);
            player.LeaveView();
            LookAt(player, SafeDoor);
            // One tap short on the last dial: OpenTheSafe uses 4, 0, 3, 5.
            TapTimes<4>(player, Dial, {4, 0, 3, 4});
            player.LeaveView();
            LookAt(player, BoxTop);
            TapTimes<6>(player, Roller, {6, 1, 9, 3, 5, 7});
            // The eighth tap on the last roller, which brings the row to OpenThePuzzleBox's 6, 1,
            // 9, 3, 5, 8.
            player.Tap(Roller(5));
        },
});

}  // namespace
}  // namespace Pellmire
