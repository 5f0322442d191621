/*
 * Sorts loose loops into outlines with holes, and cuts such a polygon into triangles. NestLoops
 * settles which loop is a hole and which way each runs, and the clipper depends on both.
 * EarClipper first merges all loops into one ring of indices, then Clip shortens that ring by a
 * corner at a time. The points themselves stay put, so the indices it returns still count through
 * the loops as they were given.
 */
#include "engine/mesh/Polygon.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace Pellmire {
namespace {

using Ring = std::vector<std::uint32_t>;

/// Positive if the way a, b, c turns left.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Counts the edges that cross the point's height to its right; an odd count means inside.
// Comparing with > at both ends makes a corner at exactly that height count for one side only.
bool Contains(const Curve& loop, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vector2 a = loop[i];
        const Vector2 b = loop[(i + 1) % loop.size()];
        if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

/// Cuts ears off one ring of points, after joining each hole to it by a slit.
class EarClipper {
public:
    explicit EarClipper(const Polygon& polygon) {
        std::vector<Ring> holes;
        for (const Curve& loop : polygon) {
            Ring& ring = points_.empty() ? ring_ : holes.emplace_back();
            ring.resize(loop.size());
            std::iota(ring.begin(), ring.end(), static_cast<std::uint32_t>(points_.size()));
            points_.insert(points_.end(), loop.begin(), loop.end());
        }
        // From the right, so that no slit has to cross a hole that is still to come.
        const auto x = [this](std::uint32_t index) { return points_[index].x; };
        // Puts the rightmost point of each hole in front, where the sort and Join look for it.
        for (Ring& hole : holes) std::ranges::rotate(hole, std::ranges::max_element(hole, {}, x));
        std::ranges::sort(holes, std::greater(), [&](const Ring& hole) { return x(hole.front()); });
        for (const Ring& hole : holes) Join(hole);
    }

    std::vector<std::uint32_t> Clip() {
        std::vector<std::uint32_t> triangles;
        // `misses` counts the corners refused since the last cut; once it equals the ring's size,
        // a full round has found no ear. A ring of n points gives n - 2 triangles: a square with a
        // square hole has 4 + 4 + 2 points and gives 8.
        for (std::size_t at = 0, misses = 0; ring_.size() > 2; at %= ring_.size()) {
            // An outline that crosses itself may have no ear left; cut anyway rather than never finish.
            if (!IsEar(at) && ++misses < ring_.size()) {
                ++at;
                continue;
            }
            triangles.insert(triangles.end(), {Index(at + ring_.size() - 1), Index(at), Index(at + 1)});
            ring_.erase(ring_.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
            // Passes over the next corner, so that cuts spread round the ring instead of fanning
            // out from one point.
            ++at;
        }
        return triangles;
    }

private:
    std::uint32_t Index(std::size_t at) const { return ring_[at % ring_.size()]; }
    Vector2 Point(std::size_t at) const { return points_[Index(at)]; }

    // The target must lie within the corner's opening, which means left of both edges at a convex
    // corner and left of either at a reflex one. Then no edge may cross the line of sight. Edges
    // that merely touch it give a zero product and don't block, as those meeting at `from` must
    // not.
    bool Sees(std::size_t at, Vector2 target) const {
        const Vector2 before = Point(at + ring_.size() - 1), from = Point(at), after = Point(at + 1);
        const bool leftOfFirst = Turn(before, from, target) > 0, leftOfSecond = Turn(from, after, target) > 0;
        if (!(Turn(before, from, after) > 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond)) return false;
        for (std::size_t i = 0; i < ring_.size(); ++i) {
            const Vector2 a = Point(i), b = Point(i + 1);
            if (Turn(from, target, a) * Turn(from, target, b) < 0 && Turn(a, b, from) * Turn(a, b, target) < 0) {
                return false;
            }
        }
        return true;
    }

    void Join(const Ring& hole) {
        const Vector2 start = points_[hole.front()];
        std::size_t best = 0;
        float nearest = INFINITY;
        for (std::size_t at = 0; at < ring_.size(); ++at) {
            const float distance = glm::distance(Point(at), start);
            // The hole's own edges aren't in the ring yet, so Sees can't test them. Since the slit
            // starts at the hole's rightmost point and never runs left, it doesn't cross them.
            if (Point(at).x < start.x || distance >= nearest || !Sees(at, start)) continue;
            nearest = distance;
            best = at;
        }
        Ring slit = hole;
        // Both ends of the slit are entered twice, for the way in and the way back. Ring 0 1 2 3
        // with hole 4 5 6 7 joined at 1 becomes 0 1 4 5 6 7 4 1 2 3.
        slit.insert(slit.end(), {hole.front(), ring_[best]});
        ring_.insert(ring_.begin() + static_cast<std::ptrdiff_t>(best) + 1, slit.begin(), slit.end());
    }

    bool IsEar(std::size_t at) const {
        const Vector2 a = Point(at + ring_.size() - 1), b = Point(at), c = Point(at + 1);
        // Points are compared by place, not by index, because a slit puts the same point into the
        // ring twice and its twin must not spoil the ear.
        return Turn(a, b, c) > 0 && std::ranges::none_of(ring_, [&](std::uint32_t index) {
                   const Vector2 p = points_[index];
                   return Turn(c, a, p) >= 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && p != a && p != b && p != c;
               });
    }

    std::vector<Vector2> points_;
    Ring ring_;
};

}  // namespace

std::vector<Polygon> NestLoops(std::vector<Curve> loops) {
    // The negated test also drops a loop whose area is NaN, which would upset the sort below.
    std::erase_if(loops, [](const Curve& loop) { return loop.size() < 3 || !(std::abs(SignedArea(loop)) > 0); });
    // Largest first, so that a loop is placed after the ones around it.
    std::ranges::sort(loops, std::greater(), [](const Curve& loop) { return std::abs(SignedArea(loop)); });

    std::vector<Polygon> polygons;
    for (Curve& loop : loops) {
        const auto surrounds = [&](const Curve& other) {
            return std::ranges::all_of(loop, [&](Vector4 point) { return Contains(other, point); });
        };
        // Exactly one surrounding loop means inside the outline but in none of its holes. Of three
        // nested loops, the second becomes a hole of the first; the third counts two there, so it
        // starts a polygon of its own.
        const auto parent = std::ranges::find_if(
            polygons, [&](const Polygon& polygon) { return std::ranges::count_if(polygon, surrounds) == 1; });
        const bool hole = parent != polygons.end();
        if ((SignedArea(loop) < 0) != hole) std::ranges::reverse(loop);
        (hole ? *parent : polygons.emplace_back()).push_back(std::move(loop));
    }
    return polygons;
}

std::vector<std::uint32_t> Triangulate(const Polygon& polygon) {
    return EarClipper(polygon).Clip();
}

}  // namespace Pellmire
