/*
 * Plays stage 12: two spinning roulettes are stopped by timing, then rockets are sent into holes
 * until the spaceman jumps. The two basic moves have external linkage so that tests can call them,
 * and the walkthrough builds on them.
 */
#include <cmath>

#include "walkthroughs/Stage12.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {

void StopRoulette(Player& player, int roulette, float degreesOff) {
    // Aimed before the wait, so that the tap follows at once when the angle fits.
    const Vector2 button = player.Aim("ToyRabbit/RabbitDoor/" + std::to_string(roulette));
    const Object& wheel = player.Part("ToyRabbit/Roller" + std::to_string(roulette));
    // The remainder folds the angle to its distance from the nearest quarter turn, so four marks
    // count alike. With degreesOff 0, 271 gives 1 and passes, while 268 gives -2 and waits on.
    player.WaitUntil([&] { return std::abs(std::remainder(wheel.EulerAngles().z - degreesOff, 90.0f)) < 1.5f; });
    player.TapAt(button);
}

bool TryHole(Player& player, int hole) {
    constexpr float SeatedDistance = 6.1f;
    const Object& rocket = player.Part("ToyPlane/" + std::to_string(hole));
    const Vector3 ship = player.Part("ToySpaceShip").Position();
    const Object& spaceman = player.Part("ToySpaceShip/SpaceMan");
    // Taken before the launch, as the height that the final comparison needs.
    const float height = spaceman.Position().y;
    player.Tap(rocket);
    player.Wait(1.5f);
    player.Tap("ToySpaceShip/" + std::to_string(hole));
    player.WaitUntil([&] { return glm::distance(rocket.Position(), ship) < SeatedDistance; }, "the rocket to go in");
    return spaceman.Position().y > height;
}

namespace {

void StopBothRoulettes(Player& player) {
    player.Tap("ToyRabbit/RabbitDoor");
    for (const int roulette : {0, 1}) StopRoulette(player, roulette);
    player.WaitFor(CurrentState::Play);
}

void OpenRabbit(Player& player) {
    StopBothRoulettes(player);
    player.Wait(3);
}

void FreeSpaceman(Player& player) {
    // TryHole runs in the condition, so holes 0, 1, 2 and so on are tried until one makes the
    // spaceman rise.
    for (int hole = 0; !TryHole(player, hole);) ++hole;
    player.Wait(2.5f);
}

const AddWalkthrough Spaceship({
    .Stage = 12,
    .Steps = {{0}, {3, OpenRabbit}, {4, FreeSpaceman}, {1}, {2}},
    .Meddle =
        [](Player& player) {
            StopBothRoulettes(player);
            player.Tap("ToyPlane/0");
            player.Tap("ToySpaceShip/4");
        },
});

}  // namespace
}  // namespace Pellmire
