#include "engine/physics/Trigger.h"

#include <array>

#include "engine/content/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Scene.h"

namespace Pellmire {
namespace {

/// A box in the world: its centre and its three half edges, which scale and turn with its object.
struct Solid {
    Vector3 Centre;
    std::array<Vector3, 3> Half;
    /// No corner lies farther than this from the centre.
    float Bound = 0;

    float Reach(Vector3 axis) const {
        return glm::abs(glm::dot(Half[0], axis)) + glm::abs(glm::dot(Half[1], axis)) +
               glm::abs(glm::dot(Half[2], axis));
    }
};

Solid Place(const Trigger::Box& box, const Matrix& world) {
    const Matrix whole = world * box.Frame;
    Solid solid{whole[3], {}};
    for (int edge = 0; edge < 3; ++edge) {
        solid.Half[edge] = Vector3(whole[edge]) / 2.0f;
        solid.Bound += glm::length(solid.Half[edge]);
    }
    return solid;
}

/// Two boxes are apart if some axis separates their shadows: a face's normal of either, or a cross of two edges.
/// Axes that a flat or shrunk box cannot give are passed by; a box shrunk to a point is then tested against the
/// other's faces alone, and two points never meet.
bool Meet(const Solid& one, const Solid& other) {
    // Most pairs of a room stand far apart: their bounding balls settle it without the axes.
    const float reach = one.Bound + other.Bound;
    if (glm::dot(other.Centre - one.Centre, other.Centre - one.Centre) > reach * reach) return false;
    std::array<Vector3, 15> axes;
    std::size_t count = 0;
    for (int edge = 0; edge < 3; ++edge) {
        axes[count++] = glm::cross(one.Half[(edge + 1) % 3], one.Half[(edge + 2) % 3]);
        axes[count++] = glm::cross(other.Half[(edge + 1) % 3], other.Half[(edge + 2) % 3]);
        for (const Vector3& theirs : other.Half) axes[count++] = glm::cross(one.Half[edge], theirs);
    }
    const Vector3 between = other.Centre - one.Centre;
    bool tested = false;
    for (Vector3 axis : axes) {
        const float length = glm::length(axis);
        if (length < 1e-12f) continue;
        axis /= length;
        tested = true;
        if (glm::abs(glm::dot(between, axis)) > one.Reach(axis) + other.Reach(axis)) return false;
    }
    return tested;
}

}  // namespace

void Trigger::Load(const Field& settings) {
    settings.Allow({"boxes"});
    for (const Field& box : settings["boxes"].Items()) {
        box.Allow({"size", "at", "if"});
        // A piece of a family made from one entry may leave out the boxes of the arms it does not have.
        if (!box["if"].Flag(true)) continue;
        const Vector3 size = box["size"].Vec3();
        if (glm::any(glm::lessThan(size, Vector3(0)))) box["size"].Fail("a box cannot have a negative size");
        Boxes.push_back(Box::Of(box["at"].Vec3(Vector3(0)), size));
    }
    if (Boxes.empty()) settings.Fail("a trigger needs boxes");
}

void Trigger::Fit(const Matrix& fileFrame) {
    for (Box& box : Boxes) box.Frame = fileFrame * box.Frame;
}

Trigger::Box Trigger::Box::Of(Vector3 centre, Vector3 size) {
    return {Pose{centre, {}, size}.ToMatrix()};
}

void Trigger::Awake() {
    GetScene().AddTrigger(*this);
}

bool Overlap(const Trigger& one, const Trigger& other) {
    const Matrix& oneWorld = one.Owner().WorldMatrix();
    const Matrix& otherWorld = other.Owner().WorldMatrix();
    for (const Trigger::Box& mine : one.Boxes) {
        const Solid placed = Place(mine, oneWorld);
        for (const Trigger::Box& theirs : other.Boxes) {
            if (Meet(placed, Place(theirs, otherWorld))) return true;
        }
    }
    return false;
}

}  // namespace Pellmire
