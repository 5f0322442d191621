/*
 * Builds the points and triangles of a shape, and can bend the result. Generators first append
 * points with their normals, then join them by AddGrid, AddFace or AddTriangle. All triangles of
 * those three pass through AddTriangle, which takes the winding from the normals, so callers need
 * not care about corner order, but the normals must be in place first. To bend a shape, Subdivide
 * comes before Warp, since Warp moves existing points and adds none.
 */
#include "engine/mesh/Surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Pellmire {

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 first = Points[b].Position - Points[a].Position;
    const Vector3 second = Points[c].Position - Points[a].Position;
    const Vector3 face = glm::cross(first, second);
    const float longest = std::max(glm::dot(first, first), glm::dot(second, second));
    // Both sides grow with the fourth power of length, so the test is the same for tiny and huge
    // shapes. Written as a negation, it drops NaN as well.
    if (!(glm::dot(face, face) > 1e-11f * longest * longest)) return;
    if (glm::dot(face, Points[a].Normal + Points[b].Normal + Points[c].Normal) < 0) std::swap(b, c);
    Indices.insert(Indices.end(), {a, b, c});
}

// Runs to the end of Points, so it must be called before anything else is appended, and the points
// from `first` on must fill whole rows. Six points in two columns make the quads 0 1 2 3 and 2 3 4
// 5.
void Surface::AddGrid(std::uint32_t first, std::size_t columns) {
    const auto width = static_cast<std::uint32_t>(columns);
    for (std::uint32_t row = first; row + width < Next(); row += width) {
        for (std::uint32_t at = row; at + 1 < row + width; ++at) {
            AddTriangle(at, at + 1, at + width);
            AddTriangle(at + 1, at + width + 1, at + width);
        }
    }
}

// The face gets points of its own, so its flat normal is not shared with the walls around it. They
// are appended loop by loop, in the order Triangulate counts: after an outline of 4 points, corner
// 5 is the hole's second point.
void Surface::AddFace(const Polygon& polygon, const std::function<Vector3(Vector4)>& place, Vector3 normal) {
    const std::uint32_t first = Next();
    for (const Curve& loop : polygon) {
        for (const Vector4 point : loop) Points.push_back({place(point), normal});
    }
    const std::vector<std::uint32_t> corners = Triangulate(polygon);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        AddTriangle(first + corners[i], first + corners[i + 1], first + corners[i + 2]);
    }
}

// The width must be above zero. One half stays in place and is looked at again, the other goes to
// the end of the list, which the loop reaches later. An edge 4 wide with a limit of 1 ends up as
// four pieces.
void Surface::Subdivide(float width) {
    // Whether an edge is halved depends on that edge alone, so neighbours agree and no crack opens between them.
    for (std::size_t first = 0; first < Indices.size();) {
        const auto corner = [&](std::size_t i) -> std::uint32_t& { return Indices[first + i % 3]; };
        const auto span = [&](std::size_t i) {
            return std::abs(Points[corner(i)].Position.x - Points[corner(i + 1)].Position.x);
        };
        const std::size_t edge = std::ranges::max({std::size_t{0}, std::size_t{1}, std::size_t{2}}, {}, span);
        if (span(edge) <= width) {
            first += 3;
            continue;
        }
        // Copies, because the push below may move Points.
        const Point from = Points[corner(edge)];
        const Point to = Points[corner(edge + 1)];
        const std::uint32_t middle = Next();
        Points.push_back({(from.Position + to.Position) / 2.0f, Normalized(from.Normal + to.Normal, from.Normal),
                          (from.Uv + to.Uv) / 2.0f});
        // The triangle becomes from, middle, third, and the new one middle, end, third; both keep
        // the old winding.
        const std::uint32_t end = std::exchange(corner(edge + 1), middle);
        Indices.insert(Indices.end(), {middle, end, corner(edge + 2)});
    }
}

// Finds the new normal by moving two neighbours a nudge away along the surface and crossing the
// moved steps. `move` must therefore also make sense slightly outside the shape.
void Surface::Warp(const std::function<Vector3(Vector3)>& move) {
    const float nudge = Box().LongestSide() * 1e-3f;
    for (Point& point : Points) {
        const Vector3 across = Normalized(glm::cross(point.Normal, {0.31f, 0.83f, 0.47f}), {1, 0, 0}) * nudge;
        // With this order, across x along points the way of the old normal, so a move that changes
        // nothing leaves the normal as it was.
        const Vector3 along = glm::cross(point.Normal, across);
        const Vector3 moved = move(point.Position);
        point.Normal = Normalized(
            glm::cross(move(point.Position + across) - moved, move(point.Position + along) - moved), point.Normal);
        point.Position = moved;
    }
}

Bounds Surface::Box() const {
    Bounds box;
    for (const Point& point : Points) box.Add(point.Position);
    return box;
}

Surface RoundedBox(Vector3 size, float radius, Fineness fineness) {
    const Vector3 half = glm::abs(size) / 2.0f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const int steps = radius > 0 ? fineness.EdgeSteps(radius) : 1;
    const Vector3 core = half - radius;

    // An eighth of a ball at each corner; the grid between them makes the edges and the four sides.
    constexpr Vector2 Quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // The last step is given exactly, so that the points meant to meet at a pole do meet and
    // AddTriangle drops the empty slivers.
    const auto quarter = [steps](int step) {
        return step == steps ? Vector2(0, 1) : OnCircle(90.0f * static_cast<float>(step) / static_cast<float>(steps));
    };
    Surface surface;
    const int perRing = 4 * (steps + 1);
    // With two steps the rings climb by quarter steps 2 1 0 below and 0 1 2 above. The two level
    // rings in the middle bound the upright sides.
    for (int ring = 0; ring < 2 * (steps + 1); ++ring) {
        const float side = ring <= steps ? -1 : 1;
        const Vector2 rise = quarter(ring <= steps ? steps - ring : ring - steps - 1);
        // One column more than needed repeats the first, to close the ring.
        for (int column = 0; column <= perRing; ++column) {
            const int quadrant = column / (steps + 1) % 4;
            const int step = column % (steps + 1);
            const Vector2 sign = Quadrants[quadrant];
            // Odd quadrants are mirrored by their sign, so they are walked backwards to keep going
            // round the same way.
            const Vector2 out = quarter(quadrant % 2 ? steps - step : step) * sign * rise.x;
            const Vector3 normal(out.x, rise.y * side, out.y);
            surface.Points.push_back({core * Vector3(sign.x, side, sign.y) + normal * radius, normal});
        }
    }
    surface.AddGrid(0, perRing + 1);
    const auto stride = static_cast<std::uint32_t>(steps + 1);
    // In the first and last ring each quadrant has shrunk to one point, `stride` apart. Those four
    // corners bound the flat bottom and top.
    for (const std::uint32_t cap : {0u, surface.Next() - perRing - 1}) {
        surface.AddTriangle(cap, cap + stride, cap + 2 * stride);
        surface.AddTriangle(cap, cap + 2 * stride, cap + 3 * stride);
    }
    return surface;
}

Surface Sheet(Vector2 size, int cells) {
    Surface surface;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            // Row 0 is the upper edge, where v is 0. There must be at least one cell.
            const Vector2 uv = Vector2(column, row) / static_cast<float>(cells);
            surface.Points.push_back({{(uv.x - 0.5f) * size.x, (0.5f - uv.y) * size.y, 0}, {0, 0, -1}, uv});
        }
    }
    surface.AddGrid(0, cells + 1);
    return surface;
}

}  // namespace Pellmire
