// Moves on the three cameras that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <string>

#include "support/Player.h"

namespace Pellmire::Stage29 {

inline const std::string Shutter = "Trip_Polarloid/Trip_ShutterButton";
inline const std::string Back = "Trip_DigitalCamera/Button0", Forward = "Trip_DigitalCamera/Button1";
inline const std::string CardCap = "Trip_DigitalCamera/Trio_DiCaMemortCardCap";
inline const std::string Eyepiece = "Trip_ClassicCamera/Trip_ClassicButton";
inline const std::string LensCap = "Trip_ClassicCamera/Trip_ClassicCap";

inline std::string Ring(int ring) {
    return "Trip_ClassicCamera/" + std::to_string(ring);
}

/// Taps each lens ring so many times, ring 0 first.
inline void TurnRings(Player& player, const std::array<int, 4>& taps) {
    for (int ring = 0; ring < 4; ++ring) {
        for (int tap = 0; tap < taps[ring]; ++tap) player.Tap(Ring(ring));
    }
}

/// From where they stand in a new room, every dot to the top; then the shot of the camera, and its cap opening.
inline void OpenTheLens(Player& player) {
    TurnRings(player, {6, 9, 1, 4});
    player.Wait(0.6f);
    player.WaitForRest();
    player.Wait(1.5f);
}

/// Looks through the viewfinder, and waits until the camera is there.
inline void LookThrough(Player& player) {
    player.Tap(Eyepiece);
    player.WaitForRest();
}

}  // namespace Pellmire::Stage29
