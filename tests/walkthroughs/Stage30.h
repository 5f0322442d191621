// Moves in the hiker's camp that the stage's walkthrough and its tests share.
#pragma once

#include <cmath>
#include <string>

#include "support/Player.h"

namespace Pellmire::Stage30 {

inline std::string Flap(int pocket) {
    return "Trip_BackPack/Pocket" + std::to_string(pocket);
}
inline const std::string Kettle = "Trip_Pot", Compass = "Trip_Compass";
inline const std::string Face = "Trip_Compass/Trip_CompassDoor", Needle = Face + "/Trip_Magnet";
/// The needle points at the tent when it stands this far round, clockwise from the red mark.
inline constexpr float TentDegrees = 120;

/// Where the needle points, as the player sees it on the face.
inline float NeedleDegrees(Player& player) {
    return player.Part(Needle).LocalEulerAngles().z;
}

/// Taps the kettle and waits until the mug is full and the kettle is back on its stove.
inline void FillTheMug(Player& player) {
    player.Tap(Kettle);
    player.Wait(4);
}

/// Looks down at the compass, and waits until the camera is there.
inline void LookAtTheCompass(Player& player) {
    player.Tap(Compass);
    player.WaitForRest();
}

/// In the compass's view: watches the needle come round to within a degree and a half of `degrees`, puts a finger
/// down on the compass, holds it so long and lifts it.
inline void StopTheNeedle(Player& player, float degrees, float holdSeconds = 0.5f) {
    const Vector2 point = player.Aim(Compass);
    player.WaitUntil([&] { return std::abs(NeedleDegrees(player) - degrees) < 1.5f; }, "the needle to come round", 8);
    player.TouchDown(point);
    player.Hold(holdSeconds);
    player.Lift();
}

/// Stops the needle on the tent, and waits until the view has closed again over the open compass.
inline void OpenTheCompass(Player& player) {
    LookAtTheCompass(player);
    StopTheNeedle(player, TentDegrees);
    player.WaitFor(CurrentState::Play);
}

}  // namespace Pellmire::Stage30
