// What is fixed about the 48 stages: their themes, their locks, and where each room stands and how it is lit.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/Quaternion.h"

namespace Pellmire {

class Assets;

inline constexpr int StageTotal = 48;
inline constexpr int ThemeTotal = 10;
/// Findable objects in a stage.
inline constexpr int ItemCount = 5;
inline constexpr std::array<int, ThemeTotal> StagesInTheme{3, 5, 5, 5, 5, 5, 5, 6, 4, 5};

int FirstStageOf(int theme);
int ThemeOf(int stage);
inline bool IsTutorialStage(int stage) {
    return stage >= 0 && stage < StagesInTheme[0];
}
/// Whether the stage starts out behind a rewarded advertisement.
bool IsAdLocked(int stage);
/// Whether the stage has a room to play in.
bool StageExists(const Assets& assets, int stage);

struct Placement {
    Color LightColor{1};
    Vector3 LightAngles{0};
    Pose Room;
};

/// Reads "r@g@b@a@x@y@z%name@(position)@(angles)@(scale)": the light, then the room. Throws if it is malformed.
Placement ParsePlacement(std::string_view text);
std::string_view StagePlacementText(int stage);
Placement StagePlacement(int stage);

}  // namespace Pellmire
