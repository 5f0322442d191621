// What is fixed about each of the 48 stages: its theme, where its room stands and how it is lit.
#pragma once

#include <string_view>

#include "core/Themes.h"
#include "engine/math/Quaternion.h"

namespace Pellmire {

int ThemeOf(int stage);
inline bool IsTutorialStage(int stage) {
    return stage >= 0 && stage < StagesPerTheme[0];
}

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
