/*
 * Reads a camera's settings and converts between the world and the screen. Both directions rest on
 * ProjectionMatrix, so a change to it carries over to picking and drawing alike. The kind of
 * camera follows from OrthographicSize: 0, the default in Load, means perspective.
 */
#include "engine/scene/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <stdexcept>

#include "engine/content/Field.h"
#include "engine/scene/Scene.h"

namespace Pellmire {
namespace {

/// An orthographic camera sees this far behind and in front of itself.
constexpr float OrthographicReach = 4;

Vector2 ScreenSize(const Scene& scene) {
    return {Screen::Width, scene.GetScreen().Height};
}

}  // namespace

void Camera::Load(const Field& settings) {
    settings.Allow({"field-of-view", "orthographic", "depth"});
    FieldOfView = settings["field-of-view"].Number(FieldOfView);
    OrthographicSize = settings["orthographic"].Number(0);
    Depth = settings["depth"].Integer(0);
}

Camera& Camera::Main(Scene& scene) {
    Camera* main = nullptr;
    // The first match, parents before children, wins; a camera on a hidden object is not found.
    scene.Root().ForEachShown([&](Object& object) {
        Camera* camera = main ? nullptr : object.TryGet<Camera>();
        if (camera && !camera->IsOrthographic()) main = camera;
    });
    if (!main) throw std::runtime_error("the scene has no main camera");
    return *main;
}

Matrix Camera::ViewMatrix() const {
    // The inverse of a turn and a move: the position is turned back as well. The owner's scale is
    // left out.
    const Quaternion back = Owner().Rotation().Inverse();
    return Pose{back * -Owner().Position(), back}.ToMatrix();
}

Matrix Camera::ProjectionMatrix() const {
    // Ratio is height over width, so this is width over height: 1080 by 2340 gives about 0.46.
    const float aspect = 1 / GetScene().GetScreen().Ratio();
    if (!IsOrthographic()) return glm::perspectiveLH_NO(FieldOfView * RadiansPerDegree, aspect, NearPlane, FarPlane);
    const float size = OrthographicSize;
    return glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, -OrthographicReach, OrthographicReach);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Matrix projection = ProjectionMatrix();
    // Pixels become -1 to 1, and dividing by the projection's scales undoes it. The result is an
    // offset in world units for an orthographic camera, and the offset at distance 1 for a
    // perspective one.
    const Vector2 side = (point / ScreenSize(GetScene()) * 2.0f - 1.0f) / Vector2(projection[0][0], projection[1][1]);
    const Quaternion rotation = Owner().Rotation();
    if (IsOrthographic()) {
        return {Owner().Position() + rotation * Vector3(side, -OrthographicReach), rotation * Vector3(0, 0, 1)};
    }
    const Vector3 toNearPlane = rotation * (Vector3(side, 1) * NearPlane);
    return {Owner().Position() + toNearPlane, Normalized(toNearPlane)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector4 inView = ViewMatrix() * Vector4(point, 1);
    const Vector4 clip = ProjectionMatrix() * inView;
    // In perspective w is the distance in front, which is 0 level with the camera. Behind it w is
    // negative and mirrors x and y, so check z before using them.
    const Vector2 across = Vector2(clip) / (clip.w == 0 ? 1e-6f : clip.w);
    return {(across + 1.0f) / 2.0f * ScreenSize(GetScene()), inView.z};
}

}  // namespace Pellmire
