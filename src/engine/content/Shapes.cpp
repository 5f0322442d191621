/*
 * Reads the shape keys of an entry and makes their surfaces. ReadShape looks the key up in the
 * table Kinds and calls its reader with a Request. Solids with a round section pass through
 * Revolved and AboutAxis, while flat and extruded ones pass through Facing, which can bend them; a
 * box and a tube are returned as they are made. Taper and wobble come last and work on whatever
 * surface came out.
 */
#include "engine/content/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/Image.h"
#include "engine/content/Outlines.h"
#include "engine/content/Resources.h"

namespace Pellmire {
namespace {

constexpr int MostPoints = 200;

/// What a shape's reader works from.
struct Request {
    // A reference, so the entry must outlive the request.
    const Entry& Keys;
    /// The value of the shape's own key.
    Field Value;
    Fineness Fine;
    Resources& Library;
};

int Count(const Field& field, int least, int most) {
    const int count = field.Integer();
    if (count < least || count > most) field.Fail("expected " + std::to_string(least) + " to " + std::to_string(most));
    return count;
}

float Positive(const Field& field) {
    const float number = field.Number();
    if (number <= 0) field.Fail("expected more than 0");
    return number;
}

// Gives steps + 1 points with both ends of the arc included, in degrees. Over a full circle the
// last point thus falls on the first.
Curve Circle(Vector2 centre, Vector2 radii, Vector2 arc, int steps) {
    Curve points;
    for (int step = 0; step <= steps; ++step) {
        const float part = static_cast<float>(step) / static_cast<float>(steps);
        points.emplace_back(centre + OnCircle(glm::mix(arc.x, arc.y, part)) * radii, 0, 0);
    }
    return points;
}

// Normals turn along with the positions, or the light would stay as it was before the turn.
void Turn(Surface& surface, Quaternion rotation) {
    for (Surface::Point& point : surface.Points) {
        point.Position = rotation * point.Position;
        point.Normal = rotation * point.Normal;
    }
}

/// Points a shape that was made about the y axis along its `axis`, so that its angles count as a ring's do.
Shape AboutAxis(const Request& request, Surface surface) {
    // Without the key the shape keeps standing along y.
    const Field axis = request.Keys["axis"];
    constexpr Vector3 Turns[] = {{0, 0, -90}, {0, 0, 0}, {90, 180, 0}};
    if (axis) Turn(surface, Quaternion::Euler(Turns[axis.Choice({"x", "y", "z"})]));
    return {std::move(surface)};
}

constexpr float MostBentStrips = 16;

/// Bends a shape that was made facing -z, and makes it face along its `axis`: to the right, up, or to the front.
Shape Facing(const Request& request, Surface surface, bool flat) {
    // The bend comes before the turn to the axis, so it acts in the frame in which the shape was
    // made. A radius of 0 means no bend, and a negative one bends the other way.
    if (const float radius = request.Keys["bend"].Number(0); radius != 0) {
        // A wide flat face would cut through the cylinder that it is meant to wrap.
        const float side =
            360 * RadiansPerDegree * std::abs(radius) / static_cast<float>(request.Fine.Sides(std::abs(radius)));
        // The strips are as wide as one side of a circle of this radius, but no narrower than a
        // 16th of the shape's width, which limits the triangles of a tight bend. A width of 32 is
        // cut at no less than 2.
        surface.Subdivide(std::max(side, surface.Box().Size().x / MostBentStrips));
        surface.Warp([radius](Vector3 point) {
            // The distance along x becomes an angle around an axis at z = radius. With a radius of
            // 2, the point (3.14, 0, 0) has gone a quarter of the way round and lands at about (2,
            // 0, 2).
            const Vector2 turn = OnCircle(point.x / radius / RadiansPerDegree) * (radius - point.z);
            return Vector3(turn.y, point.y, radius - turn.x);
        });
    }
    const Field axis = request.Keys["axis"];
    constexpr Vector3 Turns[] = {{0, -90, 0}, {90, 0, 0}, {0, 0, 0}};
    if (axis) Turn(surface, Quaternion::Euler(Turns[axis.Choice({"x", "y", "z"})]));
    return {std::move(surface), {}, flat};
}

Surface Revolved(const Request& request, const Curve& profile, bool closed) {
    const Entry& keys = request.Keys;
    // The key holds a count and a depth, as in [12, 0.1].
    const int ribs = keys["ribs"] ? Count(keys["ribs"].At(0), 1, 48) : 0;
    const LatheSettings settings{keys["sides"] ? Count(keys["sides"], 3, 64) : 0, ribs * 4, keys["arc"].Vec2({0, 360}),
                                 closed};
    Surface surface = Lathe(profile, settings, request.Fine);
    if (ribs == 0) return surface;
    surface.Warp([ribs, depth = keys["ribs"].At(1).Number()](Vector3 point) {
        // The factor is 1 on a crest and 1 - depth in a groove: a depth of 0.2 cuts down to 0.8 of
        // the radius. So ribs go inward, and the shape never exceeds its stated size for a depth
        // between 0 and 1. Heights are untouched.
        const float swell = 1 + depth * (std::cos(static_cast<float>(ribs) * std::atan2(point.x, point.z)) - 1) / 2;
        return point * Vector3(swell, 1, swell);
    });
    return surface;
}

Shape ReadBox(const Request& request) {
    // The sign of a size is ignored, but a 0 fails.
    const Vector3 size = glm::abs(request.Value.Vec3());
    const float thinnest = std::min({size.x, size.y, size.z});
    if (thinnest <= 0) request.Value.Fail("expected three sizes above 0");
    // Even a sharp box keeps a trace of an edge, which gives each face its own normals.
    const float round = std::max(request.Keys["round"].Number(std::min(thinnest * 0.22f, 0.3f)), thinnest * 0.01f);
    return {RoundedBox(size, round, request.Fine)};
}

Shape Frustum(const Request& request, float bottom, float top, float height) {
    const float round = request.Keys["round"].Number(std::min({std::max(bottom, top) * 0.18f, height * 0.22f, 0.3f}));
    const float half = height / 2;
    // The profile runs from the axis at the bottom, out and up the side, and back to the axis,
    // which closes both ends. A radius of 0 puts two points in one place, and WithoutRepeats
    // merges them into the tip of a cone.
    const Curve profile =
        WithoutRepeats({{0, -half, 0, 0}, {bottom, -half, 0, 0}, {top, half, 0, 0}, {0, half, 0, 0}}, false);
    // An edge too small to see is not worth its triangles.
    const float seen = round > 2 * request.Fine.Tolerance ? round : 0;
    return AboutAxis(request, Revolved(request, Filleted(profile, seen, false, request.Fine), false));
}

Shape ReadCylinder(const Request& request) {
    const float radius = Positive(request.Value.At(0));
    return Frustum(request, radius, radius, Positive(request.Value.At(1)));
}

Shape ReadCone(const Request& request) {
    const Field& size = request.Value;
    // The radii may be 0, unlike a cylinder's, so that a cone can have a tip.
    return Frustum(request, size.At(0).Number(), size.At(1).Number(), Positive(size.At(2)));
}

Shape ReadBall(const Request& request) {
    const Vector3 radii = request.Value.Vec3();
    if (std::min({radii.x, radii.y, radii.z}) <= 0) request.Value.Fail("expected radii above 0");
    const float widest = std::max(radii.x, radii.z);
    // The profile is half a circle, from pole to pole, so it takes half the sides.
    const int steps = std::max(4, request.Fine.Sides(std::max(widest, radii.y)) / 2);
    Surface surface = Revolved(request, Circle({0, 0}, Vector2(widest), {-90, 90}, steps), false);
    // A round ball of the widest horizontal radius is made first and then stretched: radii of 2, 1
    // and 2 scale it by 1, 0.5 and 1.
    const Vector3 stretch = radii / widest;
    for (Surface::Point& point : surface.Points) {
        point.Position *= stretch;
        // Normals are divided by the stretch where positions are multiplied. Otherwise they would
        // no longer stand at right angles to a flattened surface.
        point.Normal = Normalized(point.Normal / stretch);
    }
    return AboutAxis(request, std::move(surface));
}

Shape ReadCapsule(const Request& request) {
    const float radius = Positive(request.Value.At(0));
    // The second number is the whole height, caps included: a radius of 0.5 and a height of 3 put
    // the caps' centres at -1 and 1. If the height is less than two radii, both centres fall on 0
    // and a ball is left.
    const float half = std::max(Positive(request.Value.At(1)) / 2 - radius, 0.0f);
    const int steps = std::max(2, request.Fine.Sides(radius) / 4);
    Curve profile = Circle({0, -half}, Vector2(radius), {-90, 0}, steps);
    // The straight side needs no points of its own; it is the gap between the two quarter circles.
    for (const Vector4 point : Circle({0, half}, Vector2(radius), {0, 90}, steps)) profile.push_back(point);
    return AboutAxis(request, Revolved(request, profile, false));
}

Shape ReadTorus(const Request& request) {
    const Field& size = request.Value;
    const float thickness = Positive(size.At(1));
    // The section is round unless a third number gives it a height of its own.
    const Vector2 section(thickness, size.Size() > 2 ? Positive(size.At(2)) : thickness);
    const int sides = request.Fine.Sides(std::max(section.x, section.y));
    Surface surface = Revolved(request, Circle({Positive(size.At(0)), 0}, section, {0, 360}, std::max(sides, 8)), true);
    return AboutAxis(request, std::move(surface));
}

/// The points of a lathe, an extrusion or a tube, after `smooth` or `corners`.
Curve Rounded(const Request& request, const Curve& given, bool closed, bool smoothByDefault) {
    const Curve points = WithoutRepeats(given, closed);
    if (points.size() < 2) request.Value.Fail("expected points that differ");
    const Field corners = request.Keys["corners"];
    // Giving `corners` switches off smoothing that is on by default, but a written `smooth: true`
    // still wins over `corners`.
    if (request.Keys["smooth"].Flag(smoothByDefault && !corners)) return Smoothed(points, closed, request.Fine);
    return Filleted(points, corners.Number(0), closed, request.Fine);
}

Shape ReadLathe(const Request& request) {
    const bool closed = request.Keys["closed"].Flag(false);
    return AboutAxis(request, Revolved(request, Rounded(request, ReadPoints(request.Value), closed, false), closed));
}

Shape Extruded(const Request& request, std::vector<Curve> loops) {
    Bounds box;
    for (Curve& loop : loops) {
        // Loops are rounded before the box is measured, so the usual bevel below follows the
        // outline as it will be seen.
        loop = Rounded(request, loop, true, false);
        for (const Vector4 point : loop) box.Add(point);
    }
    const float depth = request.Keys["depth"].Number(0);
    // The bevel is the least of a quarter of the depth, 5% of the outline's narrower side and
    // 0.25. A depth of 2 on a 4 by 4 outline gives 0.2. One too small for the tolerance is
    // dropped, and without a depth it is 0.
    const float usual = std::min({depth * 0.25f, std::min(box.Size().x, box.Size().y) * 0.05f, 0.25f});
    const float bevel = request.Keys["round"].Number(usual > 2 * request.Fine.Tolerance ? usual : 0);
    return Facing(request, Extrusion(loops, depth, bevel, request.Fine), depth <= 0);
}

Shape ReadExtrude(const Request& request) {
    // A plain text is a path and may hold several loops; a list of points is a single loop.
    if (request.Value.IsScalar()) return Extruded(request, ReadPath(request.Value, request.Fine));
    return Extruded(request, {ReadPoints(request.Value)});
}

Shape ReadStar(const Request& request) {
    const int corners = 2 * Count(request.Value.At(0), 2, 64);
    Curve loop;
    for (int i = 0; i < corners; ++i) {
        // Outer and inner corners alternate, starting with the outer one at the top: 5 points make
        // 10 corners, 36 degrees apart.
        const float radius = Positive(request.Value.At(1 + i % 2));
        loop.emplace_back(OnCircle(90 + 360.0f * static_cast<float>(i) / static_cast<float>(corners)) * radius, 0, 0);
    }
    return Extruded(request, {loop});
}

Shape ReadDisc(const Request& request) {
    const Vector2 radii = request.Value.Vec2();
    const int sides = std::max(request.Fine.Sides(std::max(radii.x, radii.y)), 10);
    return Extruded(request, {Circle({0, 0}, radii, {0, 360}, sides)});
}

Shape ReadText(const Request& request) {
    // The loops arrive already simplified, so they skip Rounded, and letters get no bevel.
    const std::vector<Curve> loops =
        request.Library.GetOutlines().OfText(request.Value, Positive(request.Keys["size"]), request.Fine);
    const float depth = request.Keys["depth"].Number(0);
    return Facing(request, Extrusion(loops, depth, 0, request.Fine), depth <= 0);
}

Shape ReadPicture(const Request& request) {
    // A sheet that will be bent or wobbled needs points inside it to move; a plain one does with a
    // single cell.
    const int cells = request.Keys["bend"] || request.Keys["wobble"] ? 10 : 1;
    Shape shape = Facing(request, Sheet(request.Keys["size"].Vec2(), cells), true);
    shape.Picture = PictureName(request.Library.GetAssets(), request.Value);
    return shape;
}

Shape ReadTube(const Request& request) {
    Curve path = ReadPoints(request.Value);
    const Field radius = request.Keys["radius"];
    if (radius.IsList() && radius.Size() != path.size()) radius.Fail("expected one radius, or one for each point");
    // The radius travels in w, so Rounded treats it together with the position. It must be set
    // before that, while the points still match the list of radii one to one.
    for (std::size_t i = 0; i < path.size(); ++i) path[i].w = Positive(radius.IsList() ? radius.At(i) : radius);
    const TubeSettings settings{request.Keys["closed"].Flag(false), request.Keys["twist"].Number(0)};
    return {Tube(Rounded(request, path, settings.Closed, true), settings, request.Fine)};
}

Shape ReadCoil(const Request& request) {
    const Field& size = request.Value;
    const float bottom = Positive(size.At(0));
    const float top = size.Size() > 3 ? Positive(size.At(3)) : bottom;
    const float height = size.At(1).Number();
    // Turns beyond 40 are cut off without a failure, which bounds the number of steps.
    const float turns = std::min(Positive(size.At(2)), 40.0f);
    const float thickness = Positive(request.Keys["radius"]);
    // A turn gets as many steps as a circle of the wider radius: 2.5 turns at 16 sides make 41
    // steps.
    const int steps = 1 + static_cast<int>(turns * static_cast<float>(request.Fine.Sides(std::max(bottom, top))));
    Curve path;
    for (int step = 0; step <= steps; ++step) {
        const float part = static_cast<float>(step) / static_cast<float>(steps);
        const Vector2 out = OnCircle(360 * turns * part) * glm::mix(bottom, top, part);
        // The coil starts at the front, at -z, as a ring of copies does, and its height is centred
        // on 0.
        path.emplace_back(-out.y, height * (part - 0.5f), -out.x, thickness);
    }
    return AboutAxis(request, Tube(path, {false, request.Keys["twist"].Number(0)}, request.Fine));
}

struct Kind {
    std::string_view Name;
    Shape (*Read)(const Request&);
    std::array<std::string_view, 7> Settings;
};

// ShapeAccepts goes by the settings listed here, while the readers look keys up by themselves. A
// key added to a reader must be listed too, or it will not count as accepted.
constexpr Kind Kinds[] = {
    {"box", ReadBox, {"round"}},
    {"cylinder", ReadCylinder, {"axis", "sides", "arc", "ribs", "round"}},
    {"cone", ReadCone, {"axis", "sides", "arc", "ribs", "round"}},
    {"ball", ReadBall, {"axis", "sides", "arc", "ribs"}},
    {"capsule", ReadCapsule, {"axis", "sides", "arc", "ribs"}},
    {"torus", ReadTorus, {"axis", "sides", "arc", "ribs"}},
    {"lathe", ReadLathe, {"axis", "sides", "arc", "ribs", "smooth", "corners", "closed"}},
    {"extrude", ReadExtrude, {"axis", "depth", "round", "bend", "smooth", "corners"}},
    {"star", ReadStar, {"axis", "depth", "round", "bend", "smooth", "corners"}},
    {"disc", ReadDisc, {"axis", "depth", "round", "bend"}},
    {"text", ReadText, {"axis", "depth", "size", "bend"}},
    {"picture", ReadPicture, {"axis", "size", "bend"}},
    {"tube", ReadTube, {"radius", "smooth", "corners", "closed", "twist"}},
    {"coil", ReadCoil, {"axis", "radius", "twist"}},
};

const Kind* FindKind(std::string_view name) {
    const Kind* kind = std::ranges::find(Kinds, name, &Kind::Name);
    return kind == std::end(Kinds) ? nullptr : kind;
}

void Taper(Surface& surface, Vector2 top) {
    const Bounds box = surface.Box();
    surface.Warp([&](Vector3 point) {
        // The bottom keeps its width and the top is scaled by `top`, in proportion to the height
        // between: with a top of 0.5, the middle has 0.75. The lower limit avoids a division by
        // zero on a shape without height.
        const Vector2 width = glm::mix(Vector2(1), top, (point.y - box.Min.y) / std::max(box.Size().y, 1e-6f));
        return point * Vector3(width.x, 1, width.y);
    });
}

void Wobble(Surface& surface, float amount, float seed) {
    const Vector3 size = glm::max(surface.Box().Size(), 1e-3f);
    // A flat shape ripples through its plane; a solid one swells in proportion to its sides.
    const bool flat = std::min({size.x, size.y, size.z}) <= 1e-3f;
    const float longest = surface.Box().LongestSide();
    // A solid of 4 by 2 by 1 moves by 1, 0.5 and 0.25 of the wave. A flat one moves just along its
    // thin axis, so its outline keeps its shape in the plane.
    const Vector3 reach = flat ? Vector3(glm::lessThanEqual(size, Vector3(1e-3f))) : size / longest;
    surface.Warp([&](Vector3 point) {
        // Dividing by the longest side gives large and small shapes the same number of ripples.
        // The seed shifts the pattern, so that equal shapes can differ.
        const Vector3 p = point / longest * 5.0f + seed * Vector3(1.7f, 2.9f, 4.3f);
        const Vector3 wave(std::sin(p.y + 1.3f * p.z) + 0.5f * std::sin(2.1f * p.x - 1.7f * p.z),
                           std::sin(p.z + 1.1f * p.x) + 0.5f * std::sin(1.9f * p.z - 2.3f * p.x),
                           std::sin(1.4f * p.x + p.y) + 0.5f * std::sin(2.2f * p.z + 1.6f * p.x));
        // The two sines add up to at most 1.5, so after the division `amount` is the furthest that
        // a point moves along an axis.
        return point + wave * reach * (amount / 1.5f);
    });
}

}  // namespace

Curve ReadPoints(const Field& list) {
    // A list has 2 to 200 points. Their w starts at 0, and ReadTube puts the radius there.
    if (!list.IsList() || list.Size() < 2 || list.Size() > MostPoints) list.Fail("expected a list of points");
    Curve points;
    for (const Field& point : list.Items()) {
        if (!point.IsList()) point.Fail("expected a point");
        points.emplace_back(point.Vec3(), 0);
    }
    return points;
}

bool IsShapeKey(std::string_view key) {
    return FindKind(key) != nullptr;
}

bool ShapeAccepts(std::string_view kind, std::string_view key) {
    const Kind* found = FindKind(kind);
    // Slots of Settings that a kind leaves unused are empty views, which an empty key would match.
    if (!found || key.empty()) return false;
    return key == "taper" || key == "wobble" || key == "fade" || std::ranges::count(found->Settings, key) > 0;
}

Shape ReadShape(std::string_view kind, const Entry& entry, Fineness fineness, Resources& resources) {
    // The kind must have passed IsShapeKey, because the result of FindKind is used without a test.
    Shape shape = FindKind(kind)->Read({entry, entry[kind], fineness, resources});
    if (shape.Geometry.Indices.empty()) entry[kind].Fail("the shape has no surface");
    // Taper goes first, so the wobble is measured on the tapered shape and is not squeezed by it.
    if (const Field taper = entry["taper"]) Taper(shape.Geometry, taper.Vec2());
    if (const Field wobble = entry["wobble"]) {
        // A list gives the amount and the seed; a single number is the amount, with the seed 1.
        const Vector2 amountAndSeed = wobble.IsList() ? wobble.Vec2() : Vector2(wobble.Number(), 1);
        Wobble(shape.Geometry, amountAndSeed.x, amountAndSeed.y);
    }
    return shape;
}

}  // namespace Pellmire
