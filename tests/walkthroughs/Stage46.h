// Moves in the astronomer's study that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "support/Player.h"

namespace Pellmire::Stage46 {

inline const std::string Scope = "SpaceScope";
inline const std::string Tube = "SpaceScope/ScopeRotate/Rotater/Anchor/Body";
inline const std::string Focus = Tube + "/lensBody/lens";
inline const std::string Desk = "SpaceDesk/";
inline const std::string Lock = "SpaceDesk/3/DeskLock";
inline const std::string Box = "SpaceDesk/0/PuzzleBox/";

inline std::string Drawer(int drawer) {
    return Desk + std::to_string(drawer);
}
inline std::string Dial(int dial) {
    return Lock + "/LockPass/" + std::to_string(dial);
}
inline std::string Wall(int wall) {
    return Box + std::to_string(wall);
}
inline std::string Planet(int planet) {
    return "SpaceSolar/" + std::to_string(planet);
}

/// Taps each part so many times, the first part first.
template <std::size_t Count>
void TapTimes(Player& player, std::string (*part)(int), const std::array<int, Count>& taps) {
    for (int index = 0; index < static_cast<int>(Count); ++index) {
        for (int tap = 0; tap < taps[index]; ++tap) player.Tap(part(index));
    }
}

/// From the telescope as it stands in a new room (turn 0, tilt 2 on its way up, focus 0), so many taps on its tripod,
/// its tube and its focusing ring, in that order.
inline void SetScope(Player& player, int turns, int tilts, int focuses) {
    for (int tap = 0; tap < turns; ++tap) player.Tap(Scope);
    for (int tap = 0; tap < tilts; ++tap) player.Tap(Tube);
    for (int tap = 0; tap < focuses; ++tap) player.Tap(Focus);
}

/// Where a planet (for the third, its moon) stands of its twelve places, from its turn about the orrery's axis.
inline int PlanetPlace(Player& player, int planet) {
    constexpr Quaternion AtZero{1.008157e-07f, 0.3826835f, -4.175924e-08f, 0.9238795f};
    const Object& part = player.Part(Planet(planet) + (planet == 2 ? "/Moon" : ""));
    const Quaternion turn = AtZero.Inverse() * part.Rotation();
    const float degrees = 2 * std::atan2(turn.y, turn.w) * 180 / std::numbers::pi_v<float>;
    const auto place = static_cast<int>(std::lround(degrees / 30));
    return (place % 12 + 12) % 12;
}

/// Turns the planets from where they stand (in a new room: 0, 0, 6, 0, 0, 0) to the plan on the desk; the camera shows
/// the orrery, and its sun opens. A planet swings a long way on each tap, so a quick tap can come down where it was
/// and land on whatever stands behind: the planets are read again once they have settled, and the missing taps made.
inline void SolveOrrery(Player& player) {
    constexpr std::array<int, 6> Plan{1, 8, 9, 0, 6, 10};
    constexpr int Rounds = 3;
    player.WaitForRest();
    for (int round = 0; round < Rounds; ++round) {
        std::array<int, 6> taps{};
        for (int planet = 0; planet < 6; ++planet) {
            taps[planet] = (Plan[planet] - PlanetPlace(player, planet) + 12) % 12;
        }
        if (taps == std::array<int, 6>{}) break;
        TapTimes<6>(player, Planet, taps);
        player.Wait(1.5f);
    }
    player.WaitForRest();
    player.Wait(1.5f);
}

/// Goes to the lock by its drawer and sets the dials; the lock opens, the view ends and the drawer comes out.
inline void OpenLock(Player& player) {
    player.Tap(Drawer(3));
    player.WaitForRest();
    TapTimes<4>(player, Dial, {4, 3, 7, 1});
    player.Wait(2.6f);
    player.WaitForRest();
    player.Wait(0.8f);
}

/// Opens the chest's drawer, goes to the box and turns its rollers; its walls fall open and the view ends.
inline void OpenBox(Player& player) {
    player.Tap(Drawer(0));
    player.Wait(1.2f);
    player.Tap(Wall(2));
    player.WaitForRest();
    TapTimes<4>(player, Wall, {2, 3, 5, 1});
    player.Wait(2.1f);
    player.WaitForRest();
}

}  // namespace Pellmire::Stage46
