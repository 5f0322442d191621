// Vectors, colours and matrices. Space is left-handed with y up and +z forward; angles are degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Pellmire {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix = glm::mat4;
/// Red, green and blue as a picture file holds them (sRGB), and alpha; each from 0 to 1.
using Color = glm::vec4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float RadiansPerDegree = Pi / 180;

/// Moves in a straight line by at most `step`, and lands on the target bit for bit.
Vector3 MoveTowards(Vector3 from, Vector3 to, float step);
float MoveTowards(float from, float to, float step);

/// The factor is clamped to [0, 1].
Vector3 Lerp(Vector3 from, Vector3 to, float factor);

/// A vector too short to have a direction gives `fallback`.
Vector3 Normalized(Vector3 vector, Vector3 fallback = {0, 1, 0});

/// The point of the unit circle at `degrees`, counted from +x towards +y.
Vector2 OnCircle(float degrees);

inline Vector3 TransformPoint(const Matrix& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}

inline Vector3 TransformVector(const Matrix& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0);
}

/// Whether the matrix keeps some volume; one that does not can be neither drawn nor hit.
bool IsInvertible(const Matrix& matrix);
/// The inverse, or the identity for a matrix that has none.
Matrix Inverse(const Matrix& matrix);
/// Whether the matrix turns a left hand into a right one.
bool IsMirrored(const Matrix& matrix);

}  // namespace Pellmire
