// The test player's eye: what could be seen of one object from any pose of the camera rig, worked out without moving
// the camera. It holds the room as it stands, so make a new one after every step.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/CameraPose.h"
#include "engine/math/Bounds.h"

namespace Pellmire {

class Camera;
class Object;
struct Mesh;

class Sight {
public:
    /// The least that a finger can be asked to hit, in pixels.
    static constexpr float SpotWidth = 72;
    /// Tells whether a touch at a point of the screen would reach the room.
    using IsClear = std::function<bool(Vector2)>;

    Sight(const Camera& camera, const Object& target);

    /// Whether the object is shown and has an enabled collider.
    static bool IsSolid(const Object& object);

    /// The middle of the target, in the world.
    Vector3 Centre() const { return box_.Centre(); }
    /// Whether any part of it, however small, is on the screen and hit by a ray.
    bool Glimpses(const CameraPose& pose) const;
    /// How much of it is on the screen and hit by a ray, from 0 to 1: the share of points spread over it whose place
    /// on the screen shows the target and nothing before it.
    float ShareSeen(const CameraPose& pose) const;
    /// The centre of a round spot, SpotWidth across, that lies wholly on the target and clear of the interface.
    std::optional<Vector2> FindSpot(const CameraPose& pose, const IsClear& isClear) const;
    /// The same by a slower search over a grid, which also finds a spot that only just fits.
    std::optional<Vector2> ScanForSpot(const CameraPose& pose, const IsClear& isClear, float pointsASide) const;
    /// What stands in the way of the target's middle, or null.
    const Object* InFront(const CameraPose& pose) const;

private:
    struct Solid {
        const Object* Owner;
        const Mesh* Shape;
        Matrix ToLocal;

        std::optional<float> Distance(const Ray& ray) const;
    };

    void SampleSurface(const Mesh& mesh, const Matrix& toWorld);
    Ray RayAt(const CameraPose& pose, Vector2 point) const;
    bool ShowsTarget(const CameraPose& pose, Vector3 sample) const;
    std::optional<Vector2> Project(const CameraPose& pose, Vector3 point) const;
    bool IsOnScreen(Vector2 point) const;
    bool IsSpot(const CameraPose& pose, Vector2 centre, const IsClear& isClear) const;
    bool IsUnblocked(const Ray& ray, float distance) const;

    Vector2 screen_;
    /// The distance at which one world unit is one pixel.
    float focalLength_;
    std::optional<Solid> target_;
    std::vector<Solid> others_;
    Bounds box_;
    /// The target's middle, then points spread over its surface.
    std::vector<Vector3> samples_;
};

}  // namespace Pellmire
