// Moves at the boxing fair's machine that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <string>

#include "engine/physics/Collider.h"
#include "support/Player.h"

namespace Pellmire::Stage34 {

inline const std::string PunchButton = "Multy_BoxingStart", Pad = "Multy_BoxingPunch";
inline const std::string Padlock = "Multy_BoxingLock", Drawer = "Multy_BoxingDoor1";
inline const std::string IronDoor = "Multy_BoxingDoor0/Multy_BoxingDoorIron";
inline const std::string MoleButton = "Multy_MoleStart";
inline constexpr int Moles = 9;
inline constexpr int HitsToWin = 20;
inline constexpr const char* HitSound = "mole-bonk";
/// The pad's hold that scores the champion's 970, in seconds: anything from 2.1 up to 2.4.
inline constexpr float ChampionHold = 2.25f;

inline std::string Dial(int dial) {
    return "Multy_BoxingLock/Multy_LockPass/LockChecker" + std::to_string(dial);
}

inline std::string MolePath(int mole) {
    return "Mole" + std::to_string(mole);
}

/// The mole that is up and takes a tap, if any.
inline int MoleUp(Player& player) {
    for (int mole = 0; mole < Moles; ++mole) {
        if (player.Part(MolePath(mole)).Get<Collider>().Enabled) return mole;
    }
    return -1;
}

/// Goes to the mole table and waits until the camera is there.
inline void StartTheMoles(Player& player) {
    player.Tap(MoleButton);
    player.WaitForRest();
}

/// Waits for a mole to come up, and gives it: one that is up already may sink before the finger gets there.
inline int NextMole(Player& player) {
    const auto isUp = [&](int mole) { return player.Part(MolePath(mole)).Get<Collider>().Enabled; };
    std::array<bool, Moles> up{};
    for (int mole = 0; mole < Moles; ++mole) up[mole] = isUp(mole);
    int risen = -1;
    player.WaitUntil(
        [&] {
            for (int mole = 0; mole < Moles; ++mole) {
                if (isUp(mole) && !up[mole]) risen = mole;
                up[mole] = isUp(mole);
            }
            return risen >= 0;
        },
        "a mole to come up", 5);
    return risen;
}

/// Hits so many moles as they come up.
inline void HitMoles(Player& player, int hits) {
    for (int hit = 0; hit < hits; ++hit) player.Tap(MolePath(NextMole(player)));
}

/// Twenty moles, and the three seconds of the win, after which the camera comes back out.
inline void WinTheMoles(Player& player) {
    StartTheMoles(player);
    HitMoles(player, HitsToWin);
    player.WaitFor(CurrentState::Play);
}

/// In the punch view: holds the pad so long and lets go.
inline void Punch(Player& player, float seconds) {
    const Vector2 point = player.Aim(Pad);
    player.TouchDown(point);
    player.Hold(seconds);
    player.Lift();
}

/// Goes to the punch game and waits until the camera is there.
inline void StartThePunch(Player& player) {
    player.Tap(PunchButton);
    player.WaitForRest();
}

/// The champion's punch; the camera comes back out once the pad is back at rest and the belt is out.
inline void PunchTheChampion(Player& player) {
    StartThePunch(player);
    Punch(player, ChampionHold);
    player.WaitFor(CurrentState::Play);
}

/// Taps each wheel so often, waiting each time until it has come to rest.
inline void TurnDials(Player& player, const std::array<int, 4>& taps) {
    for (int dial = 0; dial < 4; ++dial) {
        for (int tap = 0; tap < taps[dial]; ++tap) {
            player.Tap(Dial(dial));
            player.Wait(0.4f);
        }
    }
}

/// From a new room, the wheels to 1 0 9 3; the padlock drops away, the view closes and the iron door swings open.
inline void OpenThePadlock(Player& player) {
    player.Tap(Padlock);
    player.WaitForRest();
    TurnDials(player, {1, 0, 9, 3});
    player.WaitFor(CurrentState::Play);
    player.Wait(2.5f);
}

}  // namespace Pellmire::Stage34
