// Moves on the chemist's bench that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <string>

#include "support/Player.h"

namespace Pellmire::Stage44 {

inline const std::string UpperDrawer = "Shelf/EquipmentShelf0", LowerDrawer = "Shelf/EquipmentShelf1";
inline const std::string BoxLid = "Shelf/EquipmentShelf1/EquipmentBox/EquipmentBoxLid";
inline const std::string Book = "Shelf/EquipmentShelf1/GlassHintBook", Glass = "Shelf/EquipmentGlass";
inline const std::string SafeDoor = "Shelf/EquipmentSafe/EquipmentSafeDoor";
inline const std::string Microscope = "Shelf/LabMicroscope";
inline const std::string Balance = "Shelf/EquipmentBalance", Beam = "Shelf/EquipmentBalance/Balance";
inline const std::string BoxTop = "Shelf/EquipmentPuzzleBox/BoxTop";
inline const std::string Globe = "EquipmentGlobe/EquipmentSphere/EquipmentSphere1";

inline std::string Dial(int dial) {
    return SafeDoor + "/" + std::to_string(dial);
}
inline std::string Roller(int roller) {
    return BoxTop + "/" + std::to_string(roller);
}
/// A pan: 0 on the left, 1 on the right.
inline std::string Pan(int pan) {
    return Beam + "/" + std::to_string(pan);
}

/// Goes into a view by its entry, and waits until the camera is there.
inline void LookAt(Player& player, const std::string& entry) {
    player.Tap(entry);
    player.WaitForRest();
}

/// Taps each of a row of parts so many times, the first part first.
template <std::size_t Count>
void TapTimes(Player& player, std::string (*part)(int), const std::array<int, Count>& taps) {
    for (int index = 0; index < static_cast<int>(Count); ++index) {
        for (int tap = 0; tap < taps[index]; ++tap) player.Tap(part(index));
    }
}

/// From the room: into the safe's view, the dials from 0 to 4, 0, 3, 5, out again and the door swung open.
inline void OpenTheSafe(Player& player) {
    LookAt(player, SafeDoor);
    TapTimes<4>(player, Dial, {4, 0, 3, 5});
    player.WaitFor(CurrentState::Play);
    player.Wait(3);
}

/// The same for the puzzle box: its rollers to 6, 1, 9, 3, 5, 8, what the six marked weights weigh.
inline void OpenThePuzzleBox(Player& player) {
    LookAt(player, BoxTop);
    TapTimes<6>(player, Roller, {6, 1, 9, 3, 5, 8});
    player.WaitFor(CurrentState::Play);
    player.Wait(3);
}

}  // namespace Pellmire::Stage44
