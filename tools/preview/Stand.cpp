/*
 * Keeps a small scene with a pivot that carries the camera, a sun, and a subject under which rooms
 * and models are put, and captures pictures of it. The Show and Fill methods change the scene for
 * good, so later pictures see their effect and their order matters. ShootPhoneWidth and
 * ShootFitted only work out a pose and a field of view; the private Shoot then sets the camera and
 * captures. The Workshop is held by reference and must outlive its stands.
 */
#include "preview/Stand.h"

#include <cmath>

#include "core/ItemModels.h"
#include "engine/mesh/Surface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Trigger.h"
#include "engine/render/View.h"

namespace Pellmire {
namespace {

constexpr float GameFieldOfView = 30;
constexpr float PhoneRatio = 19.5f / 9;
/// A model on its own is shown at about a room's size, which is what the shadows are tuned for.
constexpr float LoneModelSize = 40;

/// Stands in for the game's components, which have no part in a picture.
class Unused : public Component {
    void Load(const Field&) override {}
};

/// A trigger's boxes as glass, so that what each box reaches shows through its neighbours.
std::shared_ptr<Mesh> TriggerMesh(const Trigger& trigger) {
    auto mesh = std::make_shared<Mesh>();
    Batch& batch = mesh->BatchFor("", true);
    for (const Trigger::Box& box : trigger.Boxes) {
        const Surface cube = RoundedBox(Vector3(1), 0, {1});
        // Indices and the box's frame both start from here, so each cube refers to and moves its
        // own vertices only, not those of the boxes before it.
        const auto first = static_cast<std::uint32_t>(mesh->Vertices.size());
        for (const Surface::Point& point : cube.Points) {
            Vertex vertex{.Position = point.Position, .Rgb = {255, 210, 60}, .Surface = Finish::Glass};
            vertex.SetNormal(point.Normal);
            mesh->Vertices.push_back(vertex);
        }
        for (const std::uint32_t index : cube.Indices) batch.Indices.push_back(first + index);
        mesh->Transform(box.Frame, first);
    }
    mesh->Index();
    return mesh;
}

float Spread(float fieldOfView) {
    return std::tan(fieldOfView / 2 * RadiansPerDegree);
}

}  // namespace

CameraPose RigPose(Vector3 pivot, float pitch, float yaw, float z) {
    return {pivot, Quaternion::Euler({pitch, yaw, 0}), z};
}

Workshop::Workshop() {
    // Registered under these names, Unused loads nothing, so a room that names them can be built
    // without the game's own classes.
    for (const char* name : {"SoundClip", "HiddenSelelt", "HiddenObject", "ElectricWire", "LightLine"}) {
        Components.AddComponent<Unused>(name);
    }
}

Stand::Stand(Workshop& workshop, int width, int height, bool clear)
    : workshop_(workshop),
      width_(width),
      height_(height),
      clear_(clear),
      scene_(workshop.Library, {Screen::Width * static_cast<float>(height) / static_cast<float>(width)}, 1),
      pivot_(scene_.Root().AddChild("Pivot")),
      sun_(scene_.Root().AddChild("Sun")),
      subject_(scene_.Root().AddChild("Subject")) {
    pivot_.AddChild("Camera").Add<Camera>();
    sun_.Add<Light>();
    sun_.SetEulerAngles({48, 50, 0});
    if (clear) return;
    Backdrop& backdrop = pivot_.Add<Backdrop>();
    backdrop.Top = {0.76f, 0.85f, 0.89f, 1};
    backdrop.Bottom = {0.95f, 0.88f, 0.78f, 1};
}

Object& Stand::AddRoom(const std::string& file, const Placement& placement) {
    sun_.SetEulerAngles(placement.LightAngles);
    Object& room = subject_.AddChild("Room");
    workshop_.Library.Build(file, room, placement.Room);
    if (Backdrop* backdrop = room.TryGet<Backdrop>(); backdrop && clear_) backdrop->Drawn = false;
    return room;
}

void Stand::Match(Object& room, const Object& played) {
    for (const auto& part : room.Children()) {
        const Object* twin = played.TryChild(part->Name());
        // A part with no twin keeps its built pose, and its children are not visited.
        if (!twin) continue;
        part->SetLocalPose(twin->LocalPose());
        part->SetActive(twin->IsActive());
        Match(*part, *twin);
    }
}

void Stand::FillSpots(Object& room, int firstObject) {
    const auto count = static_cast<int>(workshop_.Library.Read(TimeObjectsFile).Size());
    int number = firstObject;
    for (const auto& spot : room.Child("FindObject").Children()) {
        Object& object = room.AddChild("Object " + spot->Name());
        object.SetLocalPose({spot->LocalPosition(), spot->LocalRotation()});
        // Numbers wrap round: with 100 objects and a start of 98, the spots get 98, 99, 0, 1. The
        // max keeps an empty list from dividing by zero.
        object.Add<Model>(BuildTimeObject(workshop_.Library, number++ % std::max(count, 1)));
    }
}

void Stand::ShowAlone(const std::shared_ptr<Mesh>& mesh, bool asScenery) {
    for (const auto& earlier : subject_.Children()) earlier->SetActive(false);
    Object& object = subject_.AddChild("Model");
    const float scale = LoneModelSize / mesh->Box().LongestSide();
    // Scale applies before the move, so the centre is scaled too and lands on the origin. A
    // longest side of 20 gives a scale of 2.
    object.SetLocalPose({-mesh->Box().Centre() * scale, {}, Vector3(scale)});
    object.Add<Model>(mesh).Scenery = asScenery;
}

void Stand::ShowColliders() {
    Random random(3);
    subject_.ForEach([&](Object& object) {
        Model* model = object.TryGet<Model>();
        const Collider* collider = object.TryGet<Collider>();
        if (model) model->Drawn = collider != nullptr;
        if (!collider) return;
        const auto channel = [&] {
            return static_cast<std::uint8_t>(model && model->Scenery ? 200 : random.Range(30, 256));
        };
        const std::array color{channel(), channel(), channel()};
        // A copy, since the collider's shape may be shared and painting it in place would recolour
        // it for other users.
        const auto painted = std::make_shared<Mesh>(*collider->Shape);
        for (Vertex& vertex : painted->Vertices) vertex.Rgb = color;
        (model ? *model : object.Add<Model>(painted)).Shape = painted;
    });
    // Collected first and changed afterwards, because adding children while ForEach walks the tree
    // would alter what it is walking. Coming after the first pass also keeps the glass from being
    // hidden by it.
    std::vector<Object*> touching;
    subject_.ForEach([&](Object& object) {
        if (object.TryGet<Trigger>()) touching.push_back(&object);
    });
    for (Object* object : touching) object->AddChild("Trigger").Add<Model>(TriggerMesh(object->Get<Trigger>()));
}

void Stand::ShowAxes(Object& room) {
    const std::shared_ptr<Mesh> axes = workshop_.Library.BuildMesh(workshop_.Library.Read("props/tools/axes"));
    room.ForEach([&](const Object& object) {
        Object& marker = subject_.AddChild("Axes");
        // The markers hang from the subject, not from the object, so an object's scale cannot
        // stretch its axes.
        marker.SetLocalPose({object.Position(), object.Rotation()});
        marker.Add<Model>(axes).CastsShadow = false;
    });
}

Image Stand::Shoot(const CameraPose& pose, float fieldOfView) {
    pivot_.SetLocalPose({pose.Pivot, pose.Rotation});
    Object& camera = pivot_.Child("Camera");
    camera.SetLocalPosition({0, 0, pose.Z});
    camera.Get<Camera>().FieldOfView = fieldOfView;
    return workshop_.Stage.Capture(workshop_.Painter, scene_, width_, height_);
}

Image Stand::Shoot(const CameraPose& pose) {
    return Shoot(pose, GameFieldOfView);
}

Image Stand::ShootPhoneWidth(const CameraPose& pose) {
    // Half the phone's width at distance 1 is tan 15 / 2.167 = 0.124; the picture's ratio turns
    // this into its own half height. A square picture thus gets a field of view of 14.1 degrees,
    // and one of the phone's ratio the full 30.
    const float spread = Spread(GameFieldOfView) * scene_.GetScreen().Ratio() / PhoneRatio;
    return Shoot(pose, 2 * std::atan(spread) / RadiansPerDegree);
}

Image Stand::ShootFitted(float yaw, float pitch) {
    constexpr float Distance = 400;
    constexpr float Margin = 1.1f;
    const Quaternion rotation = Quaternion::Euler({pitch, yaw, 0});
    Bounds seen;
    for (const PlacedModel& model : Frame(scene_).World.Models) {
        const Matrix toView = Pose{{}, rotation.Inverse()}.ToMatrix() * model.ToWorld;
        for (const Vertex& vertex : model.Looks->Shape->Vertices) seen.Add(TransformPoint(toView, vertex.Position));
    }
    // A wide subject is limited by width, so width is turned into the height it needs. In a square
    // picture, 40 by 40 gives 44, and a field of view of 2 * atan(22 / 400) = 6.3 degrees.
    const float height = Margin * std::max(seen.Size().y, seen.Size().x * scene_.GetScreen().Ratio());
    return Shoot({rotation * seen.Centre(), rotation, -Distance},
                 2 * std::atan(height / 2 / Distance) / RadiansPerDegree);
}

}  // namespace Pellmire
