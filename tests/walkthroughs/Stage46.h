// Moves in the astronomer's study that the stage's walkthrough and its tests share.
#pragma once

#include <array>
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

/// Turns the planets from where they start to the plan on the desk; the camera shows the orrery, and its sun opens.
inline void SolveOrrery(Player& player) {
    TapTimes<6>(player, Planet, {1, 8, 3, 0, 6, 10});
    player.Wait(0.6f);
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
