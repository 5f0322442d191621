// The shapes that are made by moving a curve through space: lathe, extrusion and tube.

#include <algorithm>
#include <cmath>

#include "engine/mesh/Surface.h"

namespace Pellmire {
namespace {

constexpr Vector3 Up(0, 1, 0);

// Zero degrees is the front, -z, and 90 is -x.
Vector3 Outwards(float degrees) {
    const Vector2 turn = OnCircle(degrees);
    return {-turn.y, 0, -turn.x};
}

// The normals may look another way than the points lie, which lets both edges of a flat side share
// the normal of its middle.
void AddMeridian(Surface& surface, const std::vector<CurvePoint>& profile, float degrees, float normalDegrees) {
    const Vector3 out = Outwards(degrees);
    const Vector3 facing = Outwards(normalDegrees);
    for (const CurvePoint& point : profile) {
        surface.Points.push_back(
            {out * point.Position.x + Up * point.Position.y, facing * point.Normal.x + Up * point.Normal.y});
    }
}

/// The rim's points, each with its place on the bevelled face in z and w. The face is cut into triangles by the
/// rim, because the inset outline crosses itself wherever a curve is tighter than the bevel.
Curve WithInset(const std::vector<CurvePoint>& rim, float distance) {
    Curve loop;
    // Triangulate reads x and y, while the placing function in Extrusion reads z and w. A rim
    // point (2, 0) with mitre (1, 0) and distance 0.5 is stored as (2, 0, 1.5, 0).
    for (const CurvePoint& point : rim) loop.emplace_back(point.Position, point.Position - point.Mitre * distance);
    return WithoutRepeats(loop, true);
}

Curve Subdivided(const Curve& path, float longest) {
    constexpr float MostPieces = 200;
    Curve finer{path.front()};
    for (std::size_t i = 1; i < path.size(); ++i) {
        // A stretch of 2.5 with a longest piece of 1 gives int(3.5) = 3 pieces, and one of no
        // length still gives 1. The limit is applied before the cast, so that a huge ratio can't
        // overflow the integer.
        const auto pieces = static_cast<int>(std::fmin(glm::distance(path[i - 1], path[i]) / longest + 1, MostPieces));
        for (int piece = 1; piece <= pieces; ++piece) {
            // Mixes all four parts, so the thickness in w changes evenly along the stretch too.
            finer.push_back(glm::mix(path[i - 1], path[i], static_cast<float>(piece) / static_cast<float>(pieces)));
        }
    }
    return finer;
}

}  // namespace

Surface Lathe(Curve profile, const LatheSettings& settings, Fineness fineness) {
    if (!settings.Closed) {
        // An open profile is led to the axis at both ends, which gives the shape its bottom and
        // top. The profile must not be empty.
        profile.insert(profile.begin(), Vector4(0, profile.front().y, 0, 0));
        profile.emplace_back(0, profile.back().y, 0, 0);
    }
    profile = WithoutRepeats(profile, settings.Closed);
    // The end faces below use this profile as an outline, and the ear clipper accepts only left
    // turns, so it must run anticlockwise.
    if (SignedArea(profile) < 0) std::ranges::reverse(profile);
    std::vector<CurvePoint> rim = WithNormals(profile, settings.Closed);
    for (CurvePoint& point : rim) {
        // A dome's pole looks straight along the axis; a cone's tip keeps its slope.
        if (point.Position.x < 1e-5f && std::abs(point.Normal.y) > 0.85f) point.Normal = {0, glm::sign(point.Normal.y)};
    }

    const float sweep = std::clamp(settings.Arc.y - settings.Arc.x, -360.0f, 360.0f);
    const float widest = std::ranges::max(profile, {}, [](Vector4 point) { return point.x; }).x;
    const int sides = settings.Sides ? settings.Sides : std::max(fineness.Sides(widest), settings.LeastSides);
    // `sides` counts for a full turn: 32 sides over 90 degrees make 8 steps, and 6 sides over 100
    // degrees make 2 steps of 50. At least one step keeps the division below valid when the arc is
    // empty.
    const int steps = std::max(1, static_cast<int>(std::ceil(static_cast<float>(sides) * std::abs(sweep) / 360)));
    const float step = sweep / static_cast<float>(steps);
    // Flat sides show a face to the front, not an edge.
    const float start = settings.Arc.x - (settings.Sides && sweep == 360 ? step / 2 : 0);

    Surface surface;
    // A round shape needs one meridian more than it has steps, even on a full turn, where the last
    // lies on the first and closes the grid.
    for (int i = 0; i <= steps; ++i) {
        const float angle = start + step * static_cast<float>(i);
        if (!settings.Sides) {
            AddMeridian(surface, rim, angle, angle);
        } else if (i < steps) {
            // Each flat side has two meridians of its own and is joined at once. Neighbouring
            // sides share no points, so the edge between them stays sharp.
            const std::uint32_t first = surface.Next();
            AddMeridian(surface, rim, angle, angle + step / 2);
            AddMeridian(surface, rim, angle + step, angle + step / 2);
            surface.AddGrid(first, rim.size());
        }
    }
    // Has to come before the end faces, whose points AddGrid would otherwise take for further
    // meridians.
    if (!settings.Sides) surface.AddGrid(0, rim.size());

    if (std::abs(sweep) == 360) return surface;
    for (const float end : {0.0f, 1.0f}) {
        const float angle = start + end * sweep;
        const auto place = [out = Outwards(angle)](Vector2 point) { return out * point.x + Up * point.y; };
        // Each end looks away from the swept body. For an arc from 0 to 90 the first face looks
        // towards -90 and the last towards 180; a negative sweep swaps the signs.
        surface.AddFace({profile}, place, Outwards(angle + std::copysign(90.0f, (end - 0.5f) * sweep)));
    }
    return surface;
}

Surface Extrusion(const std::vector<Curve>& loops, float depth, float bevel, Fineness fineness) {
    Surface surface;
    // Bevels on both faces can't take more than the whole depth. The inner max keeps the upper
    // limit from falling below the lower one, which clamp requires.
    bevel = std::clamp(bevel, 0.0f, std::max(depth / 2, 0.0f));
    const int steps = bevel > 0 ? fineness.EdgeSteps(bevel) : 0;
    for (const Polygon& polygon : NestLoops(loops)) {
        if (depth <= 0) {
            // The outline is used as it stands; a bevel has no effect here.
            surface.AddFace(polygon, [](Vector2 point) { return Vector3(point, 0); }, {0, 0, -1});
            continue;
        }
        Polygon face;
        for (const Curve& loop : polygon) {
            const std::vector<CurvePoint> rim = WithNormals(loop, true);
            const std::uint32_t first = surface.Next();
            // Rings go from the -z face to the +z face, half of them for each. Depth 10, bevel 2
            // and one step give z = -5, -3, 3, 5 with insets 2, 0, 0, 2. Without a bevel there are
            // just two rings, both with normals straight out.
            for (int ring = 0; ring < 2 * (steps + 1); ++ring) {
                const float side = ring <= steps ? -1 : 1;
                const auto fromWall = static_cast<float>(ring <= steps ? steps - ring : ring - steps - 1);
                // With no steps `fromWall` is 0, and the max turns 0 / 0 into 0 / 1.
                const Vector2 turn = OnCircle(90 * fromWall / static_cast<float>(std::max(steps, 1)));
                const float z = side * (depth / 2 - bevel * (1 - turn.y));
                for (const CurvePoint& point : rim) {
                    surface.Points.push_back({{point.Position - point.Mitre * (bevel * (1 - turn.x)), z},
                                              {point.Normal * turn.x, side * turn.y}});
                }
            }
            // Joined per loop, before the next loop's points arrive, so that an outline is never
            // joined to a hole.
            surface.AddGrid(first, rim.size());
            face.push_back(WithInset(rim, bevel));
        }
        // Waits until all loops are in `face`, because outline and holes must be cut together.
        // Both ends use the same loops, and AddTriangle turns the winding over for one of them.
        for (const float side : {-1.0f, 1.0f}) {
            surface.AddFace(face, [&](Vector4 point) { return Vector3(point.z, point.w, side * depth / 2); },
                            {0, 0, side});
        }
    }
    return surface;
}

// Lays rings of points from one end of the path to the other and joins them in a single grid. The
// path needs at least two points, since each heading is taken from a point to the next; w is the
// radius there.
Surface Tube(const Curve& path, const TubeSettings& settings, Fineness fineness) {
    Curve points = path;
    if (settings.Closed) points.push_back(points.front());
    const bool rope = settings.Twist > 0;
    // Seven or more pieces to a turn keep the spin between rings under about 52 degrees, unless
    // the limit on pieces is met first.
    if (rope) points = Subdivided(points, settings.Twist / 7);
    const std::size_t last = points.size() - 1;
    const float thickest = std::ranges::max(points, {}, [](Vector4 point) { return point.w; }).w;
    const int sides = rope ? 8 : fineness.Sides(thickest);

    const auto heading = [&](std::size_t from) { return Normalized(Vector3(points[from + 1] - points[from])); };
    Surface surface;
    // The reference is tilted a little off the vertical, so that a path going straight up still
    // gives a usable cross product.
    Vector3 across = Normalized(glm::cross(heading(0), {0.01f, 1, 0.02f}), {1, 0, 0});
    float spin = 0;
    // `tip` runs from 0 on the tube's wall to 90 or -90 degrees at the point of a rounded end.
    const auto addRing = [&](Vector4 centre, Vector3 forward, float tip) {
        // At the very tip the ring must shrink to exactly one point, so the value is given instead
        // of computed.
        const Vector2 dome = std::abs(tip) == 90 ? Vector2(0, tip / 90) : OnCircle(tip);
        const Vector3 other = glm::cross(forward, across);
        for (int side = 0; side <= sides; ++side) {
            // The modulo brings the last column back to angle 0, exactly onto the first.
            const float angle = 360.0f * static_cast<float>(side % sides) / static_cast<float>(sides);
            const Vector2 turn = OnCircle(angle + spin);
            const Vector3 out = (across * turn.x + other * turn.y) * dome.x + forward * dome.y;
            // Two strands: the section is pinched to a peanut, and its normals lean into the groove.
            const Vector2 strand = rope ? OnCircle(2 * angle) * dome.x : Vector2(0);
            // `strand` depends on the angle without the spin, so the two bulges turn along with
            // it. The radius swings between 1.28 of w at 0 and 180 degrees and 0.72 at 90 and 270,
            // and the swing fades towards a tip.
            const Vector3 lean = (other * turn.x - across * turn.y) * (0.7f * strand.y);
            surface.Points.push_back(
                {Vector3(centre) + out * (centre.w * (1 + 0.28f * strand.x)), Normalized(out + lean)});
        }
    };

    // A closed tube has no ends to round. With zero steps neither dome loop runs, so `tipAt` never
    // divides by zero.
    const int domeSteps = settings.Closed ? 0 : fineness.EdgeSteps(thickest) + (sides > 6 ? 1 : 0);
    const auto tipAt = [&](int step) { return 90.0f * static_cast<float>(step) / static_cast<float>(domeSteps); };
    for (std::size_t i = 0; i <= last; ++i) {
        // These are the stretches that meet at the point, and the ring lies across the mean of
        // their headings. In a closed path both the first and the last point take the closing
        // stretch and stretch 0; in an open one an end uses its only stretch twice.
        const std::size_t before = i > 0 ? i - 1 : settings.Closed ? last - 1 : 0;
        const std::size_t after = i < last ? i : settings.Closed ? 0 : last - 1;
        const Vector3 forward = Normalized(heading(before) + heading(after), heading(after));
        // Carries the last ring's direction on and removes just the part along the new heading, so
        // that the tube doesn't twist at bends.
        across = Normalized(across - forward * glm::dot(across, forward), {1, 0, 0});
        // The spin adds up with the length travelled: with a twist of 2, a piece of 0.25 turns the
        // ring by 45 degrees.
        if (rope && i > 0) spin += 360 * glm::distance(points[i], points[i - 1]) / settings.Twist;

        // The domes sit at the end points themselves and reach one radius beyond the path. With
        // two steps the first point gets rings at -90, -45 and 0 and the last at 0, 45 and 90, so
        // the rings stay in order from tip to tip.
        for (int step = i == 0 ? domeSteps : 0; step > 0; --step) addRing(points[i], forward, -tipAt(step));
        addRing(points[i], forward, 0);
        for (int step = 1; i == last && step <= domeSteps; ++step) addRing(points[i], forward, tipAt(step));
    }
    surface.AddGrid(0, sides + 1);
    return surface;
}

}  // namespace Pellmire
