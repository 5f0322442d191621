// Moves on the claw machine that the stage's walkthrough and its tests share.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/Player.h"

namespace Pellmire::Stage35 {

inline const std::string Machine = "ToyCraneMachine/";
inline const std::string Coin = Machine + "Money";
inline const std::string Flap = Machine + "Door4";
inline const std::string BackDoor = Machine + "Door3";
inline const std::string LockBox = Machine + "CraneDoorLock";
inline const std::string Prizes = Machine + "Dalls/Dall/DDD/";

/// The steering buttons, by the arrows on them, and the grab button.
enum Button { Up, Down, Right, Left, Grab };

inline std::string CraneButton(int button) {
    return Machine + "CraneButton" + std::to_string(button);
}

inline std::string Prize(int prize) {
    return Prizes + std::to_string(prize);
}

/// The arrows' order, painted on the middle locker, then the grab.
inline const std::vector<Button> ArrowCode{Up, Down, Left, Right, Up, Grab};

/// The longest a grab takes, from the button to the flight back out of the view.
inline constexpr float GrabSeconds = 16;

/// Puts the coin in, and waits until the view over the pit stands.
inline void StartCrane(Player& player) {
    player.Tap(Coin);
    player.WaitFor(CurrentState::InPuzzle, 2);
    player.WaitForRest();
}

/// Keeps a finger on a steering button.
inline void HoldButton(Player& player, Button button, float seconds) {
    player.TouchDown(player.Aim(CraneButton(button)));
    player.Hold(seconds);
    player.Lift();
}

/// Presses the grab button, and waits until the claw has brought back what it caught and the camera is out.
inline void GrabAndWait(Player& player) {
    player.Tap(CraneButton(Grab));
    player.WaitFor(CurrentState::Play, GrabSeconds);
    player.WaitForRest();
}

/// One game: from the chute, the claw goes right and then up for so many seconds each, and grabs there.
inline void PlayFor(Player& player, float rightSeconds, float upSeconds) {
    StartCrane(player);
    if (rightSeconds > 0) HoldButton(player, Right, rightSeconds);
    if (upSeconds > 0) HoldButton(player, Up, upSeconds);
    GrabAndWait(player);
}

/// Where the yellow capsule and the blue one lie, in seconds of steering from the chute.
inline constexpr std::pair<float, float> YellowCapsule{1.5f, 1}, BlueCapsule{0.5f, 2};

/// Wins the capsule, lets it out of the chute and opens it on the carpet.
inline void WinAndOpen(Player& player, int capsule, std::pair<float, float> place) {
    PlayFor(player, place.first, place.second);
    player.Tap(Prize(capsule));
    player.Wait(1.5f);
    player.Tap(Prize(capsule));
    player.Wait(2.5f);
}

/// Enters the keypad's view and presses its keys in this order.
inline void EnterCode(Player& player, std::string_view keys) {
    player.Tap(LockBox);
    player.WaitForRest();
    player.TapEach(LockBox + "/#", keys, 0.1f);
}

}  // namespace Pellmire::Stage35
