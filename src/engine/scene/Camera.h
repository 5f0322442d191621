// A camera. The one perspective camera of a scene is its main camera and sees the world; an orthographic camera sees
// only what lies under it, and not under another camera. Cameras are drawn in the order of their depth.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class Camera : public Component {
public:
    static constexpr float NearPlane = 1;
    static constexpr float FarPlane = 700;

    /// Settings: `orthographic` (half the height that it sees) or `field-of-view`, and `depth`.
    void Load(const Field& settings) override;

    /// Throws if the scene has none. It searches the scene, so keep the result.
    static Camera& Main(Scene& scene);

    bool IsOrthographic() const { return OrthographicSize > 0; }
    Matrix ViewMatrix() const;
    Matrix ProjectionMatrix() const;

    /// Screen points are in the pixels of `Screen`.
    Ray ScreenPointToRay(Vector2 point) const;
    /// The z of the result is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;

    /// Vertical, in degrees.
    float FieldOfView = 30;
    float OrthographicSize = 0;
    int Depth = 0;
};

}  // namespace Pellmire
