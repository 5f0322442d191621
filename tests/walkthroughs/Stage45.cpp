/*
 * Strings together the chemist's bench moves, from the cabinet key to the sorted balls; Meddle
 * breaks into several of them midway.
 */
#include "walkthroughs/Stage45.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage45;

const AddWalkthrough ChemistsBench({
    .Stage = 45,
    .Steps = {{0}, {1, UnlockTheCabinet}, {2, PressTheOrange}, {3, MeasureFour}, {4, SortTheBalls}},
    .Meddle =
        [](Player& player) {
            player.Tap(Stand);
            player.WaitForRest();
            Pour(player, 0, 2);
            player.Tap(Flask(2));
            player.Tap(Flask(1));
            // Well short of PourSeconds, 2.2, so the view is left while the second pour is still
            // under way.
            player.Wait(0.7f);
            player.LeaveView();
            player.WaitForRest();
            player.Tap(Rack);
            player.WaitForRest();
            MoveBall(player, 4, 7);
            player.Tap(Tube(0));
            player.Tap(Tube(7));
            player.Wait(0.8f);
            player.LeaveView();
            player.WaitForRest();
            player.Tap(Extinguisher);
            player.Wait(0.8f);
            // Key looks the path up at the moment of the call, since the key's place in the room
            // changes once it has been sent to its lock.
            player.Tap(Key(player));
            player.Wait(2.6f);
            player.Tap(Fruit(0));
            player.Wait(2.5f);
        },
});

}  // namespace
}  // namespace Pellmire
