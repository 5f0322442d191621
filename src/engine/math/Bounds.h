// Axis-aligned boxes and rays.
#pragma once

#include <limits>

#include "engine/math/Math.h"

namespace Pellmire {

struct Ray {
    Vector3 Origin{0};
    Vector3 Direction{0, 0, 1};

    Vector3 At(float distance) const { return Origin + Direction * distance; }
};

struct Bounds {
    // An empty box starts inside out, so the first point added becomes both Min and Max.
    Vector3 Min{std::numeric_limits<float>::max()};
    Vector3 Max{std::numeric_limits<float>::lowest()};

    // Looking at x is enough, since Add updates all three axes together.
    bool IsEmpty() const { return Min.x > Max.x; }
    Vector3 Centre() const { return (Min + Max) / 2.0f; }
    Vector3 Size() const { return Max - Min; }
    float LongestSide() const { return glm::max(Size().x, glm::max(Size().y, Size().z)); }
    /// One of the eight corners, 0 to 7.
    Vector3 Corner(int index) const {
        // Bits 1, 2 and 4 of the index choose Max on x, y and z. Index 5 gives Max.x, Min.y,
        // Max.z.
        return {index & 1 ? Max.x : Min.x, index & 2 ? Max.y : Min.y, index & 4 ? Max.z : Min.z};
    }

    void Add(Vector3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    void Add(const Bounds& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }

    /// The box round this one once it is transformed.
    Bounds Transformed(const Matrix& matrix) const {
        Bounds result;
        // An empty box stays empty here; its inverted corners would otherwise add up to an
        // enormous one.
        for (int corner = 0; corner < 8 && !IsEmpty(); ++corner) result.Add(TransformPoint(matrix, Corner(corner)));
        return result;
    }
};

}  // namespace Pellmire
