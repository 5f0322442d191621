// Moves on the suitcase on the beach that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "support/Player.h"

namespace Pellmire::Stage31 {

inline std::string Pail(int pail) {
    return "OutSingle" + std::to_string(pail);
}
inline std::string Latch(int lock) {
    return "Trip_Carrier/Trip_Lock" + std::to_string(lock);
}
inline std::string Bar(int lock) {
    return Latch(lock) + "/Lock";
}
inline std::string Wheel(int lock, int wheel) {
    return Latch(lock) + "/" + std::to_string(wheel);
}
inline std::string PlainCup(int cup) {
    return "Trip_Carrier/InSingle" + std::to_string(cup);
}
/// The red cups with one, two and three dots, and the blue ones with one and two.
inline std::string RedCup(int cup) {
    return "Trip_Carrier/InLink0_" + std::to_string(cup);
}
inline std::string BlueCup(int cup) {
    return "Trip_Carrier/InLink1_" + std::to_string(cup);
}

/// Goes into a latch's view, and waits until its wheels take taps.
inline void LookAtLatch(Player& player, int lock) {
    player.Tap(Latch(lock));
    player.WaitForRest();
    player.Wait(0.1f);
}

/// Taps each wheel of a latch so many times, from the left; its view must be open.
inline void TurnWheels(Player& player, int lock, const std::array<int, 3>& taps) {
    for (int wheel = 0; wheel < 3; ++wheel) {
        for (int tap = 0; tap < taps[wheel]; ++tap) player.Tap(Wheel(lock, wheel));
    }
}

/// Opens a latch with the code on the luggage tag, and waits until the camera is back out.
inline void OpenLatch(Player& player, int lock) {
    LookAtLatch(player, lock);
    TurnWheels(player, lock, lock == 0 ? std::array{5, 4, 5} : std::array{7, 1, 4});
    player.Wait(1.1f);
    player.WaitForRest();
}

/// Both latches, and then the lid swings up. A pail that is still up may come down in front of a latch, so it waits.
inline void OpenTheCase(Player& player) {
    player.Wait(3.5f);
    OpenLatch(player, 0);
    OpenLatch(player, 1);
    player.Wait(2.5f);
}

/// Lifts pails or cups in turn. What the last uncovers takes taps for a second only, so a person who has to look for it
/// first comes back to it when the row has come down, and lifts the row again from where it is best seen.
inline void LiftAndLook(Player& player, const std::vector<std::string>& row, int slot) {
    const auto lift = [&] {
        for (const std::string& part : row) player.Tap(part);
    };
    lift();
    Object& under = player.Item(slot);
    const auto takesTaps = [&] { return under.Get<Collider>().Enabled; };
    // It may be gone before the camera gets to where it is best seen.
    bool seen = true;
    try {
        player.Aim(under);
    } catch (const PlayerError&) {
        seen = false;
    }
    if (seen && takesTaps()) return;
    const auto isDown = [&] { return player.Part(row.front()).Get<Collider>().Enabled; };
    player.WaitUntil(isDown, row.front() + " to come down");
    lift();
}

}  // namespace Pellmire::Stage31
