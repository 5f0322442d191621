/*
 * Rounds, thins and measures polylines, and gives flat ones the normals needed for shading.
 * Smoothed lays a Bezier span between neighbouring points, then thins the dense result with
 * Simplified and clears repeats; Filleted replaces corners with short arcs whose step count comes
 * from Fineness. Neighbour hides the difference between open and closed curves from the rest.
 * Smoothed and Simplified read the first point unasked, so they need at least one.
 */
#include "engine/mesh/Curve.h"

#include <algorithm>
#include <cmath>

namespace Pellmire {
namespace {

constexpr int StepsPerSpan = 10;
/// The cosine of 50 degrees: a bend up to that is shaded as round.
constexpr float SmoothBend = 0.643f;

/// The point `offset` places on from `index`; an open curve stops at its ends.
Vector4 Neighbour(const Curve& points, std::size_t index, int offset, bool closed) {
    // Signed arithmetic lets an offset of -1 from index 0 work: in a closed curve of 4 points it
    // gives 3.
    const auto count = static_cast<int>(points.size());
    const int wanted = static_cast<int>(index) + offset;
    return points[closed ? (wanted + count) % count : std::clamp(wanted, 0, count - 1)];
}

Vector2 RightOf(Vector2 edge) {
    return {edge.y, -edge.x};
}

Vector2 Unit(Vector2 vector) {
    // A zero vector comes out as (0, 1), the fallback of Normalized.
    return Normalized(Vector3(vector, 0));
}

// Splits the stretch at the point farthest from its chord until the rest lies within tolerance. It
// appends only the end of each stretch, so the caller must already have put the first point in
// `kept`. Gaps are measured in all four components, so a change in a tube's radius counts as well.
void KeepWhatMatters(const Curve& points, std::size_t first, std::size_t last, float tolerance, Curve& kept) {
    const Vector4 chord = points[last] - points[first];
    // The floor avoids dividing by zero when both ends coincide, as in a closed curve; the gap is
    // then the distance from that shared point.
    const float lengthSquared = std::max(glm::dot(chord, chord), 1e-20f);
    std::size_t farthest = first;
    float largestGap = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const Vector4 offset = points[i] - points[first];
        const float gap =
            glm::distance(offset, chord * std::clamp(glm::dot(offset, chord) / lengthSquared, 0.0f, 1.0f));
        if (gap <= largestGap) continue;
        largestGap = gap;
        farthest = i;
    }
    if (farthest == first) {
        kept.push_back(points[last]);
        return;
    }
    KeepWhatMatters(points, first, farthest, tolerance, kept);
    KeepWhatMatters(points, farthest, last, tolerance, kept);
}

}  // namespace

int Fineness::Sides(float radius) const {
    // A side of an n-sided circle strays from it by about radius * Pi² / (2 * n²), solved here for
    // n. Radius 1 and tolerance 0.005 give 31.4, rounded up to 32 below.
    const float wanted = Pi * std::sqrt(std::abs(radius) / (2 * Tolerance));
    // The result is even and lies between 6 and 72. Clamping before the conversion keeps an
    // infinite value, from a tolerance of zero, out of the int.
    return 2 * static_cast<int>(std::ceil(std::fmin(std::fmax(wanted, 6.0f), 72.0f) / 2));
}

int Fineness::EdgeSteps(float radius) const {
    return std::clamp(Sides(radius) / 5, 1, 8);
}

void AddBezier(Curve& curve, Vector4 firstHandle, Vector4 secondHandle, Vector4 end) {
    // The span starts at the last point, so the curve must not be empty. A copy is needed because
    // push_back may move the storage.
    const Vector4 start = curve.back();
    for (int step = 1; step < StepsPerSpan; ++step) {
        const float t = static_cast<float>(step) / StepsPerSpan;
        const float s = 1 - t;
        curve.push_back(s * s * s * start + 3 * s * t * (s * firstHandle + t * secondHandle) + t * t * t * end);
    }
    curve.push_back(end);
}

void AddBezier(Curve& curve, Vector4 handle, Vector4 end) {
    // Handles two thirds of the way to the single handle make the cubic trace exactly the
    // quadratic curve.
    AddBezier(curve, glm::mix(curve.back(), handle, 2.0f / 3), glm::mix(end, handle, 2.0f / 3), end);
}

Curve Smoothed(const Curve& points, bool closed, Fineness fineness) {
    Curve curve{points.front()};
    // A closed curve has one span more, from the last point back to the first: 4 points give 4
    // spans, or 3 if open.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
        const Vector4 from = points[i];
        const Vector4 to = Neighbour(points, i, 1, closed);
        // Handles as long as a third of this span, so that a short span beside a long one does not overshoot.
        const auto handle = [&](Vector4 tangent) {
            return tangent * (0.36f * glm::distance(from, to) / std::max(glm::length(tangent), 1e-9f));
        };
        // The tangent at each point runs parallel to the line between its two neighbours, so
        // adjoining spans meet without a kink.
        AddBezier(curve, from + handle(to - Neighbour(points, i, -1, closed)),
                  to - handle(Neighbour(points, i, 2, closed) - from), to);
    }
    // The last span of a closed curve ends on the first point again; WithoutRepeats removes that
    // copy.
    return WithoutRepeats(Simplified(curve, fineness), closed);
}

Curve Filleted(const Curve& points, float radius, bool closed, Fineness fineness) {
    if (radius <= 0) return points;
    Curve curve;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector4 corner = points[i];
        const Vector4 back = Neighbour(points, i, -1, closed) - corner;
        const Vector4 ahead = Neighbour(points, i, 1, closed) - corner;
        // Each corner may use at most half of an edge, so two fillets never overlap: radius 3 on
        // an edge of length 4 cuts 2.
        const float cut = std::min({radius, glm::length(back) / 2, glm::length(ahead) / 2});
        // The ends of an open curve are their own neighbours, so their cut is 0 and they stay put.
        // Testing that first keeps zero vectors from normalize. Bends under about 18 degrees are
        // left alone too.
        if (cut <= 0 || glm::dot(glm::normalize(back), glm::normalize(ahead)) < -0.95f) {
            curve.push_back(corner);
            continue;
        }
        const Vector4 start = corner + glm::normalize(back) * cut;
        const Vector4 end = corner + glm::normalize(ahead) * cut;
        const int steps = fineness.EdgeSteps(cut);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t));
        }
    }
    // Where two fillets meet halfway along an edge, one ends where the next starts.
    return WithoutRepeats(curve, closed);
}

Curve Simplified(const Curve& points, Fineness fineness) {
    Curve kept{points.front()};
    KeepWhatMatters(points, 0, points.size() - 1, fineness.Tolerance, kept);
    return kept;
}

Curve WithoutRepeats(Curve points, bool closed) {
    // Only the position counts: of two points that differ just in w, the first stays.
    const auto same = [](Vector4 a, Vector4 b) { return glm::distance(Vector3(a), Vector3(b)) < 1e-5f; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    return points;
}

float SignedArea(const Curve& loop) {
    float twice = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vector4 next = Neighbour(loop, i, 1, true);
        // Sums cross products round the loop; z and w play no part. The unit square taken
        // anticlockwise gives 2, hence an area of 1.
        twice += loop[i].x * next.y - next.x * loop[i].y;
    }
    return twice / 2;
}

std::vector<CurvePoint> WithNormals(const Curve& points, bool closed) {
    std::vector<CurvePoint> result;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 before = RightOf(points[i] - Neighbour(points, i, -1, closed));
        const Vector2 after = RightOf(Neighbour(points, i, 1, closed) - points[i]);
        // Unnormalised, the longer edge has the greater say, which keeps a broad face flat beside its bevel.
        const Vector2 blended = Unit(before + after);
        // At the end of an open curve one edge is zero, so the blend is simply the normal of the
        // other.
        if (before == Vector2(0) || after == Vector2(0)) {
            result.push_back({points[i], blended, blended});
            continue;
        }
        const float bend = glm::dot(Unit(before), Unit(after));
        // For a right angle between normals (1, 0) and (0, 1) this gives (1, 1), one unit along
        // each. The floor of 0.3 keeps the mitre of a very sharp corner from shooting far out.
        const Vector2 mitre = (Unit(before) + Unit(after)) / std::max(1 + bend, 0.3f);
        result.push_back({points[i], bend < SmoothBend ? Unit(before) : blended, mitre});
        if (bend < SmoothBend) result.push_back({points[i], Unit(after), mitre});
    }
    // If the first corner is sharp, its first entry carries the normal of the closing edge, which
    // is the one needed here.
    if (closed && !result.empty()) result.push_back(result.front());
    return result;
}

}  // namespace Pellmire
