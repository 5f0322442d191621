// Where the camera rig stands: its pivot, and how far behind the pivot the camera is.
#pragma once

#include "engine/math/Quaternion.h"

namespace Pellmire {

struct CameraPose {
    Vector3 Pivot{0};
    Quaternion Rotation;
    /// The camera's local z, which is negative.
    float Z = 0;

    bool operator==(const CameraPose&) const = default;
};

/// The pose from which every room is first seen: tilted by 30 degrees, from afar.
inline constexpr CameraPose StartPose{{0, 0, 0}, {0.2588191f, 0, 0, 0.9659259f}, -280};

}  // namespace Pellmire
