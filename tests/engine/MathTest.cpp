/*
 * Checks Euler angles against quaternions both ways, blending between two turns, and stepping
 * towards a point, without a scene or assets.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

namespace Pellmire {
namespace {

TEST(Rotation, EulerAnglesMatchTheControllersQuaternions) {
    const std::pair<Vector3, Quaternion> pairs[] = {
        {{30, 115.77f, 0}, {0.1375954f, 0.8181186f, -0.2192152f, 0.5135116f}},
        {{270, 225, 0}, {-0.270598f, -0.6532815f, -0.6532815f, 0.270598f}},
        {{65, 226, 0}, {-0.2099337f, 0.7763499f, -0.4945895f, -0.32953f}},
        {{30, 351.74f, 0}, {-0.2581477f, 0.06957696f, -0.018643f, -0.9634165f}},
        {{0, 141.894f, 320}, {0.3232827f, -0.8882138f, 0.1116497f, -0.3067558f}},
    };
    for (const auto& [euler, rotation] : pairs) {
        EXPECT_LT(Angle(Quaternion::Euler(euler), rotation), 0.02f) << euler.y;
        EXPECT_LT(glm::distance(rotation.EulerAngles(), euler), 0.02f) << euler.y;
    }
}

TEST(Rotation, ZeroNeverReadsAsAFullTurn) {
    Quaternion rotation = Quaternion::Euler({30, 0, 0});
    // Thirty-six turns of -10 make a full circle, and rounding may leave y a hair below 0, which
    // must read as 0, not 360.
    for (int step = 0; step < 36; ++step) rotation = Quaternion::Euler({0, -10, 0}) * rotation;
    EXPECT_EQ(rotation.EulerAngles().y, 0);
    EXPECT_EQ(rotation.EulerAngles().z, 0);
}

TEST(Rotation, InterpolationClampsAndTakesTheShortArc) {
    const Quaternion from = Quaternion::Euler({0, 10, 0});
    const Quaternion to = Quaternion::Euler({0, 290, 0});
    const Quaternion negated{-from.x, -from.y, -from.z, -from.w};
    using Interpolation = Quaternion (*)(Quaternion, Quaternion, float);
    for (const Interpolation between : {Interpolation{Slerp}, Interpolation{Lerp}}) {
        // From 10 to 290 the short way is 80 back, so halfway is -30, read as 330; the long way
        // would give 150.
        EXPECT_NEAR(between(from, to, 0.5f).EulerAngles().y, 330, 0.01f);
        EXPECT_LT(Angle(between(from, to, 7), to), 0.01f);
        EXPECT_LT(Angle(between(from, from, 0.3f), from), 0.01f);
        // A quaternion and its negative are the same turn, yet blended as they stand they would
        // cancel out halfway.
        EXPECT_LT(Angle(between(from, negated, 0.5f), from), 0.01f);
    }
}

TEST(MoveTowards, LandsOnItsTargetExactly) {
    const Vector3 target(0.000218811f, 0.003620949f, 0.881f);
    Vector3 position(0.1f, -0.7f, 0.3f);
    // The target is about 0.918 away: 18 full steps, then a short one that must not overshoot.
    for (int step = 0; step < 19; ++step) position = MoveTowards(position, target, 0.05f);
    EXPECT_EQ(position, target);
}

}  // namespace
}  // namespace Pellmire
