/*
 * Computes the vector and matrix helpers, giving a usable result where plain arithmetic would
 * divide by zero or overflow: the target, a fallback direction or the identity.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace Pellmire {

Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
    const float distance = glm::distance(from, to);
    // The test for zero guards the division below when `step` is negative.
    if (distance <= step || distance == 0) return to;
    return from + (to - from) * (step / distance);
}

float MoveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + std::copysign(step, to - from);
}

Vector3 Lerp(Vector3 from, Vector3 to, float factor) {
    return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
}

Vector3 Normalized(Vector3 vector, Vector3 fallback) {
    const float length = glm::length(vector);
    // A NaN length fails the first comparison, so it gives the fallback too.
    return length > 1e-18f && std::isfinite(length) ? vector / length : fallback;
}

Vector2 OnCircle(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

bool IsInvertible(const Matrix& matrix) {
    const float volume = std::abs(glm::determinant(glm::mat3(matrix)));
    // A uniform scale of 0.001 leaves a volume of 1e-9 and passes; a scale of zero on one axis
    // fails.
    return volume > 1e-24f && std::isfinite(volume);
}

Matrix Inverse(const Matrix& matrix) {
    return IsInvertible(matrix) ? glm::inverse(matrix) : Matrix(1);
}

bool IsMirrored(const Matrix& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

}  // namespace Pellmire
