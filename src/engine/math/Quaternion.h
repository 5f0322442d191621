// Rotations, written (x, y, z, w), and the pose that joins one with a position and a scale.
#pragma once

#include "engine/math/Math.h"

namespace Pellmire {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    /// Turns about z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    /// Each angle lies in [0, 360), and 0 never reads as 359.9999.
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    bool operator==(const Quaternion&) const = default;
};

/// First `second`, then `first`.
Quaternion operator*(Quaternion first, Quaternion second);
Vector3 operator*(Quaternion rotation, Vector3 vector);

/// Both clamp the factor to [0, 1] and take the short arc.
Quaternion Slerp(Quaternion from, Quaternion to, float factor);
Quaternion Lerp(Quaternion from, Quaternion to, float factor);

/// The smallest turn from one rotation to the other, in degrees.
float Angle(Quaternion from, Quaternion to);

struct Pose {
    Vector3 Position{0};
    Quaternion Rotation;
    Vector3 Scale{1};

    Matrix ToMatrix() const;
};

}  // namespace Pellmire
