// The bare geometry of one shape, and the generators for each kind. All are centred on the origin.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/mesh/Polygon.h"

namespace Pellmire {

struct Surface {
    struct Point {
        Vector3 Position;
        Vector3 Normal;
        Vector2 Uv{0};
    };

    std::vector<Point> Points;
    std::vector<std::uint32_t> Indices;

    std::uint32_t Next() const { return static_cast<std::uint32_t>(Points.size()); }
    /// Winds the triangle to face the way its normals do, and leaves it out if it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the points from `first` on, laid out in rows of `columns`, with quads.
    void AddGrid(std::uint32_t first, std::size_t columns);
    /// Fills a polygon whose points `place` carries into space.
    void AddFace(const Polygon& polygon, const std::function<Vector3(Vector4)>& place, Vector3 normal);

    /// Halves triangles until none is wider than this along x, so that the surface can be bent.
    void Subdivide(float width);
    /// Moves every point, and turns its normal to match.
    void Warp(const std::function<Vector3(Vector3)>& move);
    Bounds Box() const;
};

Surface RoundedBox(Vector3 size, float radius, Fineness fineness);

struct LatheSettings {
    /// Round unless given; given, the sides are flat.
    int Sides = 0;
    /// The fewest sides that a round one may have.
    int LeastSides = 0;
    /// Degrees, clockwise from the front as seen from above.
    Vector2 Arc{0, 360};
    /// The profile is a loop, as a ring's is. Otherwise its ends are joined to the axis.
    bool Closed = false;
};

/// Turns a profile of (radius, height) points about the y axis.
Surface Lathe(Curve profile, const LatheSettings& settings, Fineness fineness);

/// Thickens outlines along z. With no depth there is one face, towards -z.
Surface Extrusion(const std::vector<Curve>& loops, float depth, float bevel, Fineness fineness);

struct TubeSettings {
    bool Closed = false;
    /// Makes it a rope whose strands go round once in this length.
    float Twist = 0;
};

Surface Tube(const Curve& path, const TubeSettings& settings, Fineness fineness);

/// A rectangle facing -z with a picture's coordinates, in `cells` pieces each way.
Surface Sheet(Vector2 size, int cells);

}  // namespace Pellmire
