/*
 * Works out by ray casting what a camera pose would show of one target among the solid things of a
 * scene. The constructor gathers the solids, sets the target apart from the rest and spreads
 * sample points over its surface. The queries then project those samples to the screen, cast a ray
 * back through each point and compare the distance to the target with the distances to the others.
 * World matrices are inverted once, at construction, so later movement in the scene goes
 * unnoticed.
 */
#include "support/Sight.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace Pellmire {
namespace {

constexpr int SurfaceSamples = 64;
/// A spot is tested at its centre and at so many points of its rim.
constexpr int RimPoints = 8;
/// In pixels.
constexpr float FinestScan = 3;

// The rig looks along its own Z axis, so a negative Z puts the eye behind the pivot, facing it.
Vector3 EyeOf(const CameraPose& pose) {
    return pose.Pivot + pose.Rotation * Vector3(0, 0, pose.Z);
}

/// What lies under a camera of the interface is not in the world.
void CollectSolids(const Object& object, std::vector<const Object*>& solids) {
    const Camera* camera = object.TryGet<Camera>();
    // A hidden object ends the descent, and its children are left out with it. One that is merely
    // without a collider is skipped itself, but its children are still visited.
    if (!object.IsShown() || (camera && camera->IsOrthographic())) return;
    if (Sight::IsSolid(object)) solids.push_back(&object);
    for (const auto& child : object.Children()) CollectSolids(*child, solids);
}

}  // namespace

// The focal length is half the screen's height over the tangent of half the field of view: 1920
// pixels and 60 degrees give 960 / 0.577, about 1663. If the target is not among the solids,
// target_ and samples_ both stay empty. The queries rely on this: they use target_ unchecked only
// once there is a sample. Solid children of the target land in others_ and can block it.
Sight::Sight(const Camera& camera, const Object& target)
    : screen_(Screen::Width, camera.GetScene().GetScreen().Height),
      focalLength_(screen_.y / 2 / std::tan(camera.FieldOfView / 2 * RadiansPerDegree)) {
    std::vector<const Object*> solids;
    CollectSolids(camera.GetScene().Root(), solids);
    for (const Object* object : solids) {
        const Solid solid{object, object->Get<Collider>().Shape.get(), Inverse(object->WorldMatrix())};
        if (object == &target) {
            target_ = solid;
            SampleSurface(*solid.Shape, object->WorldMatrix());
        } else {
            others_.push_back(solid);
        }
    }
    // A ray that a simple thing stops need not be tried against the scenery.
    std::ranges::sort(others_, {}, [](const Solid& solid) { return solid.Shape->Vertices.size(); });
}

// The matrix must be invertible because rays are taken into the object's own space, so something
// scaled to nothing is not solid.
bool Sight::IsSolid(const Object& object) {
    const Collider* collider = object.TryGet<Collider>();
    return object.IsShown() && collider && collider->Enabled && IsInvertible(object.WorldMatrix());
}

// Picks triangles in proportion to their area, so that a finely divided corner of the mesh gets no
// more than its share of samples. The running sums hold twice the true areas, which does not
// matter as they are only compared with each other.
void Sight::SampleSurface(const Mesh& mesh, const Matrix& toWorld) {
    std::vector<std::array<Vector3, 3>> triangles;
    std::vector<float> areaUpTo;
    float area = 0;
    for (const Batch& batch : mesh.Batches) {
        for (std::size_t first = 0; first < batch.Indices.size(); first += 3) {
            auto& corners = triangles.emplace_back();
            for (std::size_t corner = 0; corner < 3; ++corner) {
                corners[corner] = TransformPoint(toWorld, mesh.Vertices[batch.Indices[first + corner]].Position);
                box_.Add(corners[corner]);
            }
            area += glm::length(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
            areaUpTo.push_back(area);
        }
    }
    if (triangles.empty()) return;

    // The middle goes first, so FindSpot tries it before the others. It need not lie on the
    // surface, as only its place on the screen is used.
    samples_.push_back(box_.Centre());
    // Its own numbers, so that looking never changes the game's.
    Random random(1);
    for (int sample = 0; sample < SurfaceSamples; ++sample) {
        // Evenly spaced shares walk through the running sums. With sums of 1 and 4, samples 0 to
        // 15 fall in the first triangle (15.5 / 64 * 4 = 0.97) and the other 48 in the second. The
        // share stays below 1, so a triangle is always found.
        const float share = (static_cast<float>(sample) + 0.5f) / SurfaceSamples;
        const auto& [a, b, c] = triangles[std::ranges::lower_bound(areaUpTo, area * share) - areaUpTo.begin()];
        const float along = random.Range(0.0f, 1.0f);
        // Without the square root the points would crowd around corner a, where the triangle is
        // narrow.
        samples_.push_back(Lerp(a, Lerp(b, c, along), std::sqrt(random.Range(0.0f, 1.0f))));
    }
}

bool Sight::Glimpses(const CameraPose& pose) const {
    return std::ranges::any_of(samples_, [&](Vector3 sample) { return ShowsTarget(pose, sample); });
}

float Sight::ShareSeen(const CameraPose& pose) const {
    if (samples_.empty()) return 0;
    const auto seen = std::ranges::count_if(samples_, [&](Vector3 sample) { return ShowsTarget(pose, sample); });
    return static_cast<float>(seen) / static_cast<float>(samples_.size());
}

bool Sight::ShowsTarget(const CameraPose& pose, Vector3 sample) const {
    const std::optional<Vector2> point = Project(pose, sample);
    if (!point || !IsOnScreen(*point)) return false;
    const Ray ray = RayAt(pose, *point);
    // The distance is that of the target's nearest hit on this ray, not of the sample, so a sample
    // on the far side counts too if the near side shows at the same place.
    const std::optional<float> distance = target_->Distance(ray);
    return distance && IsUnblocked(ray, *distance);
}

std::optional<Vector2> Sight::FindSpot(const CameraPose& pose, const IsClear& isClear) const {
    for (const Vector3& sample : samples_) {
        const std::optional<Vector2> point = Project(pose, sample);
        if (point && IsSpot(pose, *point, isClear)) return point;
    }
    return {};
}

std::optional<Vector2> Sight::ScanForSpot(const CameraPose& pose, const IsClear& isClear, float pointsASide) const {
    if (samples_.empty()) return {};
    if (const std::optional<Vector2> spot = FindSpot(pose, isClear)) return spot;

    // The bounds start inside out and grow with each corner of the box. A corner that cannot be
    // projected widens them to the whole screen, as its true place is unknown.
    Vector2 low = screen_, high{0};
    for (int corner = 0; corner < 8; ++corner) {
        const std::optional<Vector2> point = Project(pose, box_.Corner(corner));
        low = glm::min(low, point.value_or(Vector2(0)));
        high = glm::max(high, point.value_or(screen_));
    }
    // A centre closer than half a spot to the edge of these bounds cannot fit, so 36 pixels come
    // off each side.
    low = glm::max(low, Vector2(0)) + SpotWidth / 2;
    high = glm::min(high, screen_) - SpotWidth / 2;
    // A box 100 pixels wide leaves 28 for centres. At 20 points a side the step would be 1.4, so
    // it is raised to 3, and last becomes 9. A box narrower than a spot gives a negative last, and
    // the loops do not run.
    const Vector2 step = glm::max((high - low) / pointsASide, Vector2(FinestScan));
    const glm::ivec2 last = glm::floor((high - low) / step);
    for (int row = 0; row <= last.y; ++row) {
        for (int column = 0; column <= last.x; ++column) {
            const Vector2 point = low + step * Vector2(column, row);
            if (IsSpot(pose, point, isClear)) return point;
        }
    }
    return {};
}

const Object* Sight::InFront(const CameraPose& pose) const {
    const Ray ray{EyeOf(pose), Normalized(Centre() - EyeOf(pose))};
    const Object* nearest = nullptr;
    // Only things nearer than the target's surface count. If the ray misses the target, or there
    // is none, anything up to the far plane does.
    float nearestDistance = (target_ ? target_->Distance(ray) : std::nullopt).value_or(Camera::FarPlane);
    for (const Solid& solid : others_) {
        const std::optional<float> distance = solid.Distance(ray);
        if (!distance || *distance >= nearestDistance) continue;
        nearest = solid.Owner;
        nearestDistance = *distance;
    }
    return nearest;
}

// Nine points stand for the whole disc: index 0 is the centre, and 1 to 8 lie 45 degrees apart on
// the rim. Needs target_ to be set.
bool Sight::IsSpot(const CameraPose& pose, Vector2 centre, const IsClear& isClear) const {
    struct Probe {
        Vector2 Point;
        Ray Line;
        float Distance;
    };
    // The cheap tests come first: the target alone, then the rest of the room, then the interface.
    std::array<Probe, RimPoints + 1> probes{};
    for (int index = 0; index <= RimPoints; ++index) {
        const float radius = index == 0 ? 0 : SpotWidth / 2;
        const Vector2 point = centre + OnCircle(360.0f * static_cast<float>(index) / RimPoints) * radius;
        if (!IsOnScreen(point)) return false;
        const Ray ray = RayAt(pose, point);
        const std::optional<float> distance = target_->Distance(ray);
        if (!distance) return false;
        probes[index] = {point, ray, *distance};
    }
    return std::ranges::all_of(probes, [&](const Probe& probe) { return IsUnblocked(probe.Line, probe.Distance); }) &&
           std::ranges::all_of(probes, isClear, &Probe::Point);
}

// A solid that the ray misses is given the target's own distance, which is not less than itself
// and so does not block. Neither does one at exactly the same distance.
bool Sight::IsUnblocked(const Ray& ray, float distance) const {
    return std::ranges::none_of(others_,
                                [&](const Solid& solid) { return solid.Distance(ray).value_or(distance) < distance; });
}

// The direction is not normalized again after the transform. In an object at twice the size a unit
// direction becomes 0.5 long, so the same multiple of it reaches the same point in both spaces,
// and distances to different solids can be compared.
std::optional<float> Sight::Solid::Distance(const Ray& ray) const {
    return Shape->Raycast({TransformPoint(ToLocal, ray.Origin), TransformVector(ToLocal, ray.Direction)});
}

Ray Sight::RayAt(const CameraPose& pose, Vector2 point) const {
    // The depth of this vector is exactly 1, so multiplying it by NearPlane starts the ray on the
    // near plane, and what is closer to the eye is not hit. It must be normalized only after that.
    const Vector3 ahead = pose.Rotation * Vector3((point - screen_ / 2.0f) / focalLength_, 1);
    return {EyeOf(pose) + ahead * Camera::NearPlane, Normalized(ahead)};
}

// The reverse of RayAt. With a focal length of 1663, a point 1 to the right and 10 ahead lands 166
// pixels right of the middle. The result may lie off the screen, which callers check. Without the
// depth test, points behind the eye would be mirrored on to it.
std::optional<Vector2> Sight::Project(const CameraPose& pose, Vector3 point) const {
    const Vector3 inView = pose.Rotation.Inverse() * (point - EyeOf(pose));
    if (inView.z < Camera::NearPlane || inView.z > Camera::FarPlane) return {};
    return screen_ / 2.0f + Vector2(inView) / inView.z * focalLength_;
}

bool Sight::IsOnScreen(Vector2 point) const {
    return point.x >= 0 && point.y >= 0 && point.x <= screen_.x && point.y <= screen_.y;
}

}  // namespace Pellmire
