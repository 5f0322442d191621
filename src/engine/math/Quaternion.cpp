/*
 * Builds, combines, blends and reads back rotations held as unit quaternions. Angles enter through
 * AngleAxis, which Euler calls once for each axis, and leave through EulerAngles. Blends treat the
 * quaternions as plain 4D vectors, first flipping the target to the near side and then normalising
 * the result, so that rounding and shortened sums do not leak out as scale.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Pellmire {
namespace {

Vector4 AsVector(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

Quaternion AsRotation(Vector4 v) {
    return Quaternion{v.x, v.y, v.z, v.w}.Normalized();
}

/// `to` or its negation, whichever lies nearer to `from`; both are the same rotation.
Vector4 NearSide(Quaternion from, Quaternion to) {
    return glm::dot(AsVector(from), AsVector(to)) < 0 ? -AsVector(to) : AsVector(to);
}

float ReadableAngle(double radians) {
    constexpr double RoundingNoise = 1e-3;
    const double degrees = radians * 180 / 3.14159265358979323846;
    // Without this, a rounding error of -0.0001 would read as 359.9999. A true -90 reads as 270.
    if (std::abs(degrees) < RoundingNoise) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    if (degrees == 0) return {};
    // A quaternion holds half the angle: 90 degrees about y gives (0, 0.707, 0, 0.707). An axis of
    // zero length falls back to +y.
    const Vector2 half = OnCircle(degrees / 2);
    const Vector3 part = Pellmire::Normalized(axis) * half.y;
    return {part.x, part.y, part.z, half.x};
}

Vector3 Quaternion::EulerAngles() const {
    const double a = x, b = y, c = z, d = w;
    // For a unit quaternion, +z turns into (sinYaw, -sinPitch, cosYaw). The yaw terms still carry
    // a factor of cosPitch, which atan2 cancels.
    const double sinPitch = 2 * (d * a - b * c);
    const double sinYaw = 2 * (a * c + d * b);
    const double cosYaw = d * d - a * a - b * b + c * c;
    const double cosPitch = std::hypot(sinYaw, cosYaw);
    if (cosPitch < 1e-5) {
        // Looking straight up or down, yaw and roll share an axis: the yaw takes it all.
        return {sinPitch > 0 ? 90 : 270, ReadableAngle(std::atan2(2 * (d * b - a * c), d * d + a * a - b * b - c * c)),
                0};
    }
    // cosPitch is never negative, so the pitch stays within 90 degrees of level: 30 up reads as
    // 330.
    return {ReadableAngle(std::atan2(sinPitch, cosPitch)), ReadableAngle(std::atan2(sinYaw, cosYaw)),
            ReadableAngle(std::atan2(2 * (a * b + d * c), d * d - a * a + b * b - c * c))};
}

Quaternion Quaternion::Normalized() const {
    const float length = glm::length(AsVector(*this));
    // Written as a negated comparison so that a NaN length also gives the identity.
    if (!(length > 1e-12f) || !std::isfinite(length)) return {};
    return {x / length, y / length, z / length, w / length};
}

Quaternion operator*(Quaternion first, Quaternion second) {
    const Vector3 a(first.x, first.y, first.z);
    const Vector3 b(second.x, second.y, second.z);
    const Vector3 part = first.w * b + second.w * a + glm::cross(a, b);
    return {part.x, part.y, part.z, first.w * second.w - glm::dot(a, b)};
}

// Turns the vector with two cross products and no matrix. The rotation must have unit length, or
// the result is scaled as well.
Vector3 operator*(Quaternion rotation, Vector3 vector) {
    const Vector3 axis(rotation.x, rotation.y, rotation.z);
    const Vector3 twice = 2.0f * glm::cross(axis, vector);
    return vector + rotation.w * twice + glm::cross(axis, twice);
}

Quaternion Lerp(Quaternion from, Quaternion to, float factor) {
    return AsRotation(glm::mix(AsVector(from), NearSide(from, to), std::clamp(factor, 0.0f, 1.0f)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float factor) {
    const Vector4 target = NearSide(from, to);
    const float cosine = glm::dot(AsVector(from), target);
    // For nearly equal rotations the sines below approach zero, and rounding can lift the cosine
    // above 1, where acos gives NaN. The straight blend is as good there.
    if (cosine > 0.9995f) return Lerp(from, to, factor);
    const float arc = std::acos(cosine);
    factor = std::clamp(factor, 0.0f, 1.0f);
    // The usual division by sin(arc) is left out, since AsRotation normalises the sum.
    return AsRotation(AsVector(from) * std::sin((1 - factor) * arc) + target * std::sin(factor * arc));
}

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = from.Inverse() * to;
    // Taking w without its sign picks the shorter way round: a turn of 270 degrees reads as 90.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) / RadiansPerDegree;
}

Matrix Pose::ToMatrix() const {
    // The columns are the scaled, rotated axes and then the position, so a point is scaled first,
    // then rotated, then moved.
    return {Vector4(Rotation * Vector3(Scale.x, 0, 0), 0), Vector4(Rotation * Vector3(0, Scale.y, 0), 0),
            Vector4(Rotation * Vector3(0, 0, Scale.z), 0), Vector4(Position, 1)};
}

}  // namespace Pellmire
