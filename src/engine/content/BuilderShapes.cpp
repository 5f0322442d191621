/*
 * Turns shape entries into triangles in a body's mesh, and positions pieces by measuring what is
 * already built. AddShape checks the frame, has the geometry made to a tolerance that suits its
 * size and hands it to Append, which writes it in the mesh's own space. SurfaceBelow and Settle
 * read those meshes back, so the shapes they measure must have been added before. Frames lead to
 * world space, and the inverse of a body's ToWorld leads from there into its mesh.
 */
#include <algorithm>
#include <cmath>

#include "engine/content/Builder.h"

namespace Pellmire {
namespace {

/// How far a flat piece may stray from a curve, in world units: about two pixels at the closest zoom.
constexpr float WorldTolerance = 0.022f;

// Maps 0..1 onto the full range of an unsigned integer, rounding to nearest: 0.5 becomes 128 in
// eight bits. Values outside are clamped, and a NaN becomes 0 because fmax returns its other
// argument.
template <class Whole>
Whole Quantised(float fraction) {
    const float clamped = std::fmin(std::fmax(fraction, 0.0f), 1.0f);
    return static_cast<Whole>(std::lround(clamped * std::numeric_limits<Whole>::max()));
}

}  // namespace

void Builder::AddShape(std::string_view kind, const Entry& entry, const Place& place) {
    const Matrix& frame = place.Frame;
    const float scale = std::max({glm::length(frame[0]), glm::length(frame[1]), glm::length(frame[2])});
    // Written as !(x < limit) so that a NaN fails too. Append inverts a matrix made from this
    // frame, so a flattened one has to be stopped here.
    if (!IsInvertible(frame) || !(scale < 1e4f) || !(glm::length(frame[3]) < 1e7f)) {
        entry[kind].Fail("the shape is scaled to nothing, or out of all reach");
    }
    // The tolerance is given in the shape's own units, so it shrinks as the frame enlarges: 0.011
    // at scale 2 and Detail 1. A circle's segment count grows with the inverse root of the
    // tolerance, so squaring Detail makes a Detail of 2 ask for about twice the segments.
    const Shape shape = ReadShape(kind, entry, {WorldTolerance / (scale * place.Detail * place.Detail)}, resources_);
    work_ += shape.Geometry.Points.size();

    Place painted = place;
    // A shape with a picture but no colour of its own is painted white instead of in the colour
    // handed down by its place.
    if (!shape.Picture.empty() && !entry["color"]) painted.Paint = Color(1);
    Append(shape, painted, entry["fade"] ? std::optional(entry["fade"].AsColor()) : std::nullopt);
    // The file in which the shape is written, not the one that placed it, so that a prop used often adds up.
    if (const std::string* file = entry.Own.Source()->File) {
        place.Target->Looks->AddOrigin(*file, shape.Geometry.Indices.size() / 3);
    }
}

// Vertices go at the end of the mesh, which lets Settle pick out a group by the vertex count noted
// before it was built.
void Builder::Append(const Shape& shape, const Place& place, std::optional<Color> fade) {
    Mesh& mesh = *place.Target->Looks;
    const Matrix toMesh = Inverse(place.Target->ToWorld()) * place.Frame;
    // The inverse transpose keeps normals perpendicular under uneven scaling, where the plain
    // matrix would tilt them.
    const glm::mat3 forNormals = glm::transpose(glm::mat3(Inverse(toMesh)));
    const Bounds box = fade ? shape.Geometry.Box() : Bounds{};

    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    const auto paint = [](Vector3 color) {
        return std::array{Quantised<std::uint8_t>(color.r), Quantised<std::uint8_t>(color.g),
                          Quantised<std::uint8_t>(color.b)};
    };
    Vertex vertex{.Decal = shape.Flat, .Rgb = paint(place.Paint), .Surface = place.Surface};
    for (const Surface::Point& point : shape.Geometry.Points) {
        vertex.Position = TransformPoint(toMesh, point.Position);
        vertex.SetNormal(forNormals * point.Normal);
        // Blends from the paint at the shape's lowest point to the fade colour at its highest,
        // measured in the shape's own y. The small addend avoids 0 / 0 in a shape without height,
        // which then keeps the paint.
        if (fade) vertex.Rgb = paint(Lerp(place.Paint, *fade, (point.Position.y - box.Min.y) / (box.Size().y + 1e-6f)));
        if (!shape.Picture.empty()) {
            vertex.Uv = {Quantised<std::uint16_t>(point.Uv.x), Quantised<std::uint16_t>(point.Uv.y)};
        }
        mesh.Vertices.push_back(vertex);
    }

    const std::vector<std::uint32_t>& corners = shape.Geometry.Indices;
    std::vector<std::uint32_t>& indices = mesh.BatchFor(shape.Picture, place.Surface == Finish::Glass).Indices;
    // A mirroring transform reverses the winding of triangles, so the second and third corners
    // trade places. With first at 10, corners 0, 1, 2 become 10, 12, 11.
    const std::size_t flip = IsMirrored(toMesh) ? 1 : 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        indices.push_back(first + corners[i]);
        indices.push_back(first + corners[i + 1 + flip]);
        indices.push_back(first + corners[i + 2 - flip]);
    }
}

// Casts a ray down the y axis of the place's frame through every body and returns the height of
// the nearest hit in that frame: from y = 3 with a fall of 1.2 it gives 1.8.
float Builder::SurfaceBelow(Vector3 point, const Place& place, const Field& asker) {
    std::optional<float> nearest;
    for (Body& body : bodies_) {
        const Matrix toMesh = Inverse(body.ToWorld()) * place.Frame;
        body.Looks->Index();
        const std::optional<float> fall =
            body.Looks->Raycast({TransformPoint(toMesh, point), TransformVector(toMesh, {0, -1, 0})});
        if (fall && (!nearest || *fall < *nearest)) nearest = fall;
    }
    if (!nearest) asker.Fail("nothing that is built so far lies below this point");
    return point.y - *nearest;
}

// Moves everything built since firstVertex and firstBody so that its lowest vertex lies at `level`
// in the parent's frame. Both counts must be taken before that group is built. With level 0 and a
// lowest vertex at -0.5, the group rises by 0.5; if it has no vertices, emptyLevel stands in for
// the lowest height.
void Builder::Settle(float level, float emptyLevel, const Place& parent, std::size_t firstVertex,
                     std::size_t firstBody) {
    std::optional<float> lowest;
    const auto measure = [&](const Body& body, std::size_t first) {
        const Matrix toFrame = Inverse(parent.Frame) * body.ToWorld();
        for (const Vertex& vertex : std::span(body.Looks->Vertices).subspan(first)) {
            const float height = TransformPoint(toFrame, vertex.Position).y;
            lowest = std::min(lowest.value_or(height), height);
        }
    };
    measure(*parent.Target, firstVertex);
    for (std::size_t i = firstBody; i < bodies_.size(); ++i) measure(bodies_[i], 0);

    const Vector3 shift = TransformVector(parent.Frame, {0, level - lowest.value_or(emptyLevel), 0});
    const Vector3 inMesh = TransformVector(Inverse(parent.Target->ToWorld()), shift);
    parent.Target->Looks->Transform(Pose{inMesh}.ToMatrix(), firstVertex);
    for (std::size_t i = firstBody; i < bodies_.size(); ++i) {
        Object& object = *bodies_[i].Owner;
        // Bodies hung from another body of the group move along with it, so shifting them here as
        // well would count the shift twice.
        if (object.Parent() == parent.Target->Owner) object.SetLocalPosition(object.LocalPosition() + inMesh);
    }
}

}  // namespace Pellmire
