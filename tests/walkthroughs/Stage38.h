// The dance machine's moves, shared by its walkthrough and its tests.
#pragma once

#include <array>
#include <string>

#include "support/Player.h"

namespace Pellmire::Stage38 {

inline const std::string CardButton = "PumpMachine/PumpCardButton";
inline const std::string Key = "PumpMachine/PumpFDoor/PumpFDoorKey";
inline const std::string MoneyBox = "PumpMachine/PumpMoneyBox";
inline const std::string Lock = "PumpMachine/PumpLock";
inline const std::string BackDoor = "PumpMachine/PumpBDoor";
inline const std::string Pad = "PumpPad";
inline const std::string Screen = "PumpMachine/GamePanel";
inline const std::string StartButton = "PumpMachine/GamePanel/PumpStartButton";
/// The band about the line in which a rising arrow is met, in the screen's heights.
constexpr float MetFrom = 0.76f, MetTo = 0.9f;

inline std::string Wheel(int wheel) {
    return Lock + "/PumpBDoorLock/" + std::to_string(wheel);
}
inline std::string Panel(int lane) {
    return Pad + "/" + std::to_string(lane);
}
inline std::string Arrow(int lane) {
    return Screen + "/" + std::to_string(lane);
}

/// Turns each wheel so many quarters, wheel 0 first, in the lock's view.
inline void TurnWheels(Player& player, const std::array<int, 3>& taps) {
    for (int wheel = 0; wheel < 3; ++wheel) {
        for (int tap = 0; tap < taps[wheel]; ++tap) player.Tap(Wheel(wheel));
    }
}

/// Into the lock's view, red, blue and yellow as the speaker shows them, and out again as the lock falls away.
inline void OpenTheLock(Player& player) {
    player.Tap(Lock);
    player.WaitForRest();
    TurnWheels(player, {0, 1, 2});
    player.Wait(2.5f);
    player.WaitForRest();
}

/// The key jumps into the front door, with the shot of the machine's front, and the door swings open.
inline void SendTheKey(Player& player) {
    player.Tap(Key);
    player.Wait(4);
    player.WaitForRest();
    player.Wait(1.5f);
}

/// Stands before the screen, with the pad up.
inline void StandAtTheScreen(Player& player) {
    player.Tap(Pad);
    player.WaitForRest();
}

/// Presses the start button and plays until the last arrow is gone: every arrow that stands in the band is met, but
/// for the first `misses`, which are left to rise past the top. Returns as the result begins to be shown.
void PlayUntilTheResult(Player& player, int misses = 0);
/// The same, and waits until the result has been shown.
void PlayAGame(Player& player, int misses = 0);

}  // namespace Pellmire::Stage38
