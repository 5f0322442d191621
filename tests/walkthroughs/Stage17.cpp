/*
 * Plays stage 17 on a monitor's desktop: a window is opened by its icon, then worked by taps on
 * paths under that window's folder number. The opening, dialling and painting moves are shared
 * with tests, and the walkthrough supplies the answers.
 */
#include "walkthroughs/Stage17.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {

void OpenWindow(Player& player, int icon) {
    player.Tap("Monitor/Icon/" + std::to_string(icon));
}

void TurnDials(Player& player, const std::array<int, 4>& from, const std::array<int, 4>& to) {
    constexpr int Symbols = 5;
    for (int dial = 0; dial < 4; ++dial) {
        // A tap only moves a dial forward, so the distance wraps round the five symbols, and
        // adding Symbols keeps it from going negative. From 1 to 0 is (0 - 1 + 5) % 5 = 4 taps,
        // from 1 to 4 is 3, and equal symbols need none.
        for (int tap = 0; tap < (to[dial] - from[dial] + Symbols) % Symbols; ++tap) {
            player.Tap("Monitor/Folder/3/0/" + std::to_string(dial));
        }
    }
}

void PaintFigures(Player& player, std::string_view colours, std::string_view figures) {
    // Both strings are read in step, so figures must be at least as long as colours. With "0324"
    // and the default figures, figure 1 gets colour 3 and figure 3 gets colour 4.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        player.Tap(std::string("Monitor/Folder/5/") + colours[i]);
        player.Tap(std::string("Monitor/Folder/5/Painter/") + figures[i]);
    }
}

namespace {

void OpenSecondLevel(Player& player) {
    OpenWindow(player, 1);
    player.Tap("Monitor/Folder/1/3");
}

void EmptyBin(Player& player) {
    OpenWindow(player, 8);
    player.TapEach("Monitor/Folder/8/#/Delete", "021");
}

void Paint(Player& player) {
    OpenWindow(player, 5);
    PaintFigures(player, "0324");
    player.Wait(0.5f);
}

void Unlock(Player& player) {
    OpenWindow(player, 3);
    TurnDials(player, {1, 1, 1, 1}, {0, 4, 2, 3});
    player.Wait(1.5f);
}

const AddWalkthrough Monitor({
    .Stage = 17,
    .Steps = {{0, [](Player& player) { OpenWindow(player, 2); }},
              {1, OpenSecondLevel},
              {2, EmptyBin},
              {3, Paint},
              {4, Unlock}},
    // The painting and the lock each wait on their last move.
    .Meddle =
        [](Player& player) {
            OpenWindow(player, 5);
            PaintFigures(player, "0324");
            OpenWindow(player, 3);
            TurnDials(player, {1, 1, 1, 1}, {0, 4, 2, 3});
        },
});

}  // namespace
}  // namespace Pellmire
