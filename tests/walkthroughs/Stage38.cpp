/*
 * Plays the dance machine's arrow game through simulated taps and hands the stage's moves to
 * AddWalkthrough as a table. PlayUntilTheResult reads the arrows' heights pass by pass and taps
 * the matching panels; PlayAGame adds the wait for the result. The step numbered 4 ends on
 * PlayAGame, while Meddle only starts a game and stops after a wait of five seconds.
 */
#include "walkthroughs/Stage38.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {

void Stage38::PlayUntilTheResult(Player& player, int misses) {
    player.Tap(StartButton);
    // The pad stands still by now: where each panel is seen does not change during the game.
    std::array<Vector2, 5> panels{};
    for (int lane = 0; lane < 5; ++lane) panels[lane] = player.Aim(Panel(lane));
    std::array<bool, 5> left{};
    const Object& combo = player.Part(Screen + "/Combo");
    // The loop takes an inactive combo for the end of the game, so without this wait it could
    // return on its first pass.
    player.WaitUntil([&] { return combo.IsActive(); }, "the combo to show");
    // A game lasts well under a minute; the stars come a few seconds after its last arrow.
    for (int step = 0; step < 60 * 90; ++step) {
        bool pressed = false;
        for (int lane = 0; lane < 5 && !pressed; ++lane) {
            const float y = player.Part(Arrow(lane)).LocalPosition().y;
            // The mark stays until the lane's arrow is seen below the band. With one miss, an
            // arrow at 0.8 is marked and still skipped at 0.85; the next one to come up from below
            // 0.76 is tapped.
            if (y < MetFrom) left[lane] = false;
            if (y <= MetFrom || y >= MetTo) continue;
            if (misses > 0 && !left[lane]) {
                left[lane] = true;
                --misses;
                continue;
            }
            if (left[lane]) continue;
            player.TapAt(panels[lane]);
            pressed = true;
        }
        if (!pressed) player.Step();
        // The combo goes as the result comes.
        if (!combo.IsActive()) return;
    }
    throw PlayerError("the dance game never came to its result");
}

void Stage38::PlayAGame(Player& player, int misses) {
    PlayUntilTheResult(player, misses);
    const Object& start = player.Part(StartButton);
    // Either sign ends the wait, so a return alone does not tell whether item 4 came.
    player.WaitUntil([&] { return start.IsActive() || player.Item(4).IsShown(); }, "the dance game's result");
}

namespace {

using namespace Stage38;

const AddWalkthrough DanceMachine({
    .Stage = 38,
    .Steps = {{0, nullptr},
              {1, TapAndWait(CardButton, 1)},
              {2,
               [](Player& player) {
                   OpenTheLock(player);
                   player.Tap(BackDoor);
                   player.Wait(3);
               }},
              {3,
               [](Player& player) {
                   SendTheKey(player);
                   player.Tap(MoneyBox);
                   player.Wait(1);
               }},
              {4,
               [](Player& player) {
                   StandAtTheScreen(player);
                   PlayAGame(player);
               }}},
    .Meddle =
        [](Player& player) {
            player.Tap(CardButton);
            player.Tap(Key);
            player.Wait(2);
            player.Tap(Lock);
            player.WaitForRest();
            TurnWheels(player, {1, 1, 1});
            player.LeaveView();
            StandAtTheScreen(player);
            player.Tap(StartButton);
            player.Wait(5);
        },
});

}  // namespace
}  // namespace Pellmire
