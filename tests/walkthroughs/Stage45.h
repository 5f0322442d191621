// Moves at the chemist's bench that the stage's walkthrough and its tests share.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/Player.h"

namespace Pellmire::Stage45 {

inline const std::string Stand = "FlaskTable/FlaskPuzzle0", Rack = "FlaskTable/FlaskPuzzle1";
inline const std::string Extinguisher = "FlaskTable/ExtinguisherProp/FlaskExtinguisher";
inline const std::string Drawer = "FlaskTable/FlaskPuzzle1/Box";

inline std::string Flask(int flask) {
    return Stand + "/" + std::to_string(flask);
}
inline std::string Tube(int tube) {
    return Rack + "/" + std::to_string(tube);
}
inline std::string Cabinet(int cabinet) {
    return "FlaskTable/FlaskCabinets/" + std::to_string(cabinet);
}
/// The key lies under the extinguisher until it has been sent into its lock, where it stays from then on.
inline std::string Key(Player& player) {
    const std::string underExtinguisher = "FlaskTable/ExtinguisherProp/Key";
    return player.Room().TryChild(underExtinguisher) ? underExtinguisher : Cabinet(2) + "/Key";
}
inline std::string Fruit(int fruit) {
    return fruit == 2 ? Cabinet(1) + "/Fruit2" : "FlaskTable/FlaskSet/Line/Fruit" + std::to_string(fruit);
}

/// Seconds from a pour's second tap until the flask is back on the stand.
inline constexpr float PourSeconds = 2.2f;

inline std::string Ball(int colour, int ball) {
    return Rack + "/" + std::to_string(colour) + std::to_string(ball);
}

/// Every ball lies in one of the tubes' places: none is in hand or on its way.
inline bool BallsAtRest(Player& player) {
    for (int colour = 0; colour < 7; ++colour) {
        for (int ball = 0; ball < 4; ++ball) {
            const Vector3 at = player.Part(Ball(colour, ball)).LocalPosition();
            bool placed = false;
            for (int tube = 0; tube < 8; ++tube) {
                for (int slot = 0; slot < 4; ++slot) {
                    placed |=
                        at == player.Part(Rack + "/Pos" + std::to_string(tube) + std::to_string(slot)).LocalPosition();
                }
            }
            if (!placed) return false;
        }
    }
    return true;
}

/// Pours one flask into another, in the decanting view, and waits for the pour to end.
inline void Pour(Player& player, int from, int to) {
    player.Tap(Flask(from));
    player.Wait(0.3f);
    player.Tap(Flask(to));
    player.Wait(PourSeconds);
}

/// 8, 3 and 5 parts from full, empty, empty to 1, 3, 4.
inline const std::vector<std::pair<int, int>> Decanting{{0, 2}, {2, 1}, {1, 0}, {2, 1}, {0, 2}, {2, 1}};

/// Opens the flasks' view, pours the 5-part flask to 4 and watches the burner light and leave its potion.
inline void MeasureFour(Player& player) {
    player.Tap(Stand);
    player.WaitForRest();
    for (auto [from, to] : Decanting) Pour(player, from, to);
    player.WaitForRest();
    player.Wait(3.5f);
}

/// Moves the top ball of one tube onto another, in the rack's view.
inline void MoveBall(Player& player, int from, int to) {
    player.Tap(Tube(from));
    player.Tap(Tube(to));
    player.WaitUntil([&] { return BallsAtRest(player); }, "the ball to drop into its tube", 5);
}

/// Every colour into its own tube, from the start.
inline const char* const Sorting =
    "47 47 47 24 62 67 36 36 34 34 03 13 41 53 50 54 53 25 25 25 25 12 12 62 16 12 31 51 01 23 71 "
    "02 07 05 20 20 70 72 70 72";

/// Opens the rack's view, sorts the balls and waits while the drawer comes out and the camera returns.
inline void SortTheBalls(Player& player) {
    player.Tap(Rack);
    player.WaitForRest();
    const std::string moves = Sorting;
    for (std::size_t at = 0; at + 1 < moves.size(); at += 3) MoveBall(player, moves[at] - '0', moves[at + 1] - '0');
    player.Wait(2);
    player.WaitForRest();
}

/// Lifts the extinguisher, sends the key into the middle cabinet and waits while it turns and the cabinet opens.
inline void UnlockTheCabinet(Player& player) {
    player.Tap(Extinguisher);
    player.Wait(0.8f);
    player.Tap(Key(player));
    player.Wait(4.5f);
    player.WaitForRest();
    player.Wait(1);
}

/// Opens the left cabinet and presses its orange; its glass is set down on the counter.
inline void PressTheOrange(Player& player) {
    player.Tap(Cabinet(1));
    player.Wait(1);
    player.Tap(Fruit(2));
    player.Wait(10.5f);
    player.WaitForRest();
}

}  // namespace Pellmire::Stage45
