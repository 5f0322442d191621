// Moves in the anatomy corner that the stage's walkthrough and its tests share.
#pragma once

#include <string>

#include "support/Player.h"

namespace Pellmire::Stage43 {

inline std::string Drawer(int drawer) {
    return "Anatomy_Dresser/" + std::to_string(drawer);
}
inline std::string Arm(int arm) {
    return "Lab_Skeleton/Arm" + std::to_string(arm);
}
inline std::string Leg(int leg) {
    return "Lab_Skeleton/Leg" + std::to_string(leg);
}
/// The forearm of an arm, the shin of a leg.
inline std::string Lower(const std::string& limb) {
    return limb + (limb.find("Arm") != std::string::npos ? "/Arm" : "/Leg");
}
inline std::string Rib(int rib) {
    return "Anatomy_Body/Body_Ribs/" + std::to_string(rib);
}
inline const std::string Torso = "Anatomy_Body";
inline const std::string Jaw = "Lab_Skeleton/Head/Mouse";
inline const std::string Key = "Lab_Skeleton/Head/Mouse/Key";
inline const std::string BellyLid = "Anatomy_Body/Camouflage/Lid";

/// Longer than any limb takes to swing or fold.
constexpr float LimbSeconds = 0.9f;
/// Longer than a rib takes to be checked.
constexpr float RibSeconds = 0.6f;

/// Taps a limb so many times, each once it has come to rest.
inline void Swing(Player& player, const std::string& part, int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        player.Tap(part);
        player.Wait(LimbSeconds);
    }
}

/// From the room as it starts, the runner of the poster; it ends once the shot of his dropped jaw is over.
inline void PoseTheRunner(Player& player) {
    Swing(player, Arm(0), 1);
    Swing(player, Arm(1), 3);
    Swing(player, Leg(0), 3);
    Swing(player, Leg(1), 1);
    Swing(player, Lower(Arm(0)), 1);
    Swing(player, Lower(Arm(1)), 1);
    Swing(player, Lower(Leg(1)), 1);
    player.WaitFor(CurrentState::Play);
    player.Wait(1.5f);
}

/// The key into the locked drawer, which slides open.
inline void SendTheKey(Player& player) {
    player.Tap(Key);
    player.Wait(2);
    player.WaitFor(CurrentState::Play);
    player.Wait(4.5f);
}

/// Into the torso's view, and the two ribs that line every rib up from the start; the cage then opens and the view
/// ends by itself.
inline void LineUpTheRibs(Player& player) {
    player.Tap(Torso);
    player.WaitForRest();
    player.Tap(Rib(4));
    player.Wait(RibSeconds);
    player.Tap(Rib(5));
    player.Wait(RibSeconds);
    player.WaitFor(CurrentState::Play);
}

}  // namespace Pellmire::Stage43
