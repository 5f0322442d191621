#include "walkthroughs/Stage32.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {

bool Stage32::IsOpen(Player& player, int door) {
    const Object& car = player.Part("Trip_Car");
    // Shut, a door stands as the car does; the least of them opens 60 degrees.
    return Angle(car.Rotation(), player.Part(Door(door)).Rotation()) > 30;
}

namespace {

using namespace Stage32;

/// The key first, unless an earlier find has left it in its lock already.
void OpenDoor(Player& player, int door) {
    if (player.Part(Key).LocalPosition() != Vector3(-0.097f, 1.1083f, 0.3582f)) TurnTheKey(player);
    if (!IsOpen(player, door)) player.Tap(Door(door));
    player.Wait(1.2f);
}

const AddWalkthrough CampingCar({
    .Stage = 32,
    .Steps = {{0},
              {1, [](Player& player) { OpenDoor(player, 1); }},
              {4, [](Player& player) { OpenDoor(player, 6); }},
              {2,
               [](Player& player) {
                   SetDoors(player, PlanDoors);
                   player.Tap(Lid);
                   player.Wait(2);
               }},
              {3, BringTheSurfboardDown, true}},
    .Meddle =
        [](Player& player) {
            player.Tap(Key);
            player.Wait(4.5f);
            player.Tap(Door(2));
            player.Tap(Rack);
            player.WaitForRest();
            Slide(player, {{4, true}, {5, false}});
            player.Tap(Handle(6, true));
        },
});

}  // namespace
}  // namespace Pellmire
