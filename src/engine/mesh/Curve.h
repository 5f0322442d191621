// Polylines, and the ways to round them that the shapes share.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Pellmire {

/// A flat curve leaves z at 0. A tube keeps its radius in w.
using Curve = std::vector<Vector4>;

/// How closely straight pieces must follow a round thing.
struct Fineness {
    /// The largest gap between the two, in the shape's own units.
    float Tolerance;

    /// The number of sides for a full circle.
    int Sides(float radius) const;
    /// The number of steps for a rounded edge. One is often enough, since the shading does the rest.
    int EdgeSteps(float radius) const;
};

/// A spline through all the points.
Curve Smoothed(const Curve& points, bool closed, Fineness fineness);
/// Rounds each corner, from `radius` before it to `radius` after it.
Curve Filleted(const Curve& points, float radius, bool closed, Fineness fineness);
/// Drops the points that make no visible difference.
Curve Simplified(const Curve& points, Fineness fineness);
/// Drops each point that repeats the one before it.
Curve WithoutRepeats(Curve points, bool closed);

/// Continues the curve from its last point.
void AddBezier(Curve& curve, Vector4 firstHandle, Vector4 secondHandle, Vector4 end);
void AddBezier(Curve& curve, Vector4 handle, Vector4 end);

/// Positive if the flat, closed curve goes round anticlockwise.
float SignedArea(const Curve& loop);

/// A point of a flat curve with the normal on its right-hand side.
struct CurvePoint {
    Vector2 Position;
    Vector2 Normal;
    /// The way to move the point so that both its edges move one unit along their normals.
    Vector2 Mitre;
};

/// A sharp corner gives two points, one with each edge's normal. A closed curve ends with its first point again.
std::vector<CurvePoint> WithNormals(const Curve& points, bool closed);

}  // namespace Pellmire
