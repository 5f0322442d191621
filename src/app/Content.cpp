/*
 * Teaches the resource loader five path prefixes, each with a function that fills in an object
 * from the rest of the path. The two room prefixes build a room from its file, and "Object" then
 * adds the stage's controller. The others build meshes through Remade, so that a hidden object can
 * drop its mesh and have it made again by the same function. The sources hold `resources` by
 * reference, so it must outlive the objects made here.
 */
#include "app/Content.h"

#include "core/ItemModels.h"
#include "engine/content/RemadeLooks.h"
#include "engine/content/Resources.h"
#include "engine/mesh/Surface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"
#include "puzzles/StageTable.h"
#include "timeattack/TimeObject.h"

namespace Pellmire {
namespace {

/// In interface units.
constexpr float IconSize = 92;
/// However thin a time-attack object is, it takes taps in a box at least this big, in its room's units.
constexpr float SmallestTapBox = 0.9f;

/// The mesh that `build` makes. The object lets it go while it is hidden: most of these are, most of the time.
template <class Build>
std::shared_ptr<Mesh> Remade(Object& object, const Build& build) {
    std::shared_ptr<Mesh> mesh = build();
    // `build` is copied into the component because it runs again long after this call. Keep is
    // handed the mesh just made, the same one that the caller gets.
    object.Add<RemadeLooks>([build](const Object&) { return std::vector{build()}; }).Keep({mesh});
    return mesh;
}

void ShowAsIcon(Object& instance, const std::shared_ptr<Mesh>& mesh) {
    // The scale goes on a child, which leaves the instance's own scale free for whoever places the
    // icon.
    Object& looks = instance.AddChild("Looks");
    looks.SetLocalScale(Vector3(IconSize));
    looks.Add<Model>(mesh);
}

std::shared_ptr<Mesh> TapBox(const Bounds& looks) {
    // The minimum holds for each axis by itself: looks of 2 x 0.1 x 0.5 give a box of 2 x 0.9 x
    // 0.9.
    const Vector3 size = glm::max(looks.Size(), SmallestTapBox);
    Surface box = RoundedBox(size, SmallestTapBox / 4, {SmallestTapBox});
    auto mesh = std::make_shared<Mesh>();
    for (const Surface::Point& point : box.Points) {
        // Each point is raised by half the box's height, so a box 0.9 high moves up by 0.45.
        mesh->Vertices.push_back({point.Position + Vector3(0, size.y / 2, 0)});
    }
    mesh->Batches.push_back({.Indices = std::move(box.Indices)});
    mesh->Index();
    return mesh;
}

}  // namespace

void AddContent(Resources& resources) {
    resources.AddSource("Object", [&resources](const std::string& name, Object& room, const auto& placement) {
        const int stage = std::stoi(name);
        resources.BuildRoom(StageRoomFile(stage), room, placement.value());
        AddStageController(room, stage);
    });
    resources.AddSource("UIObject", [&resources](const std::string& name, Object& icon, const auto&) {
        // stoi stops at the underscore: "3_4" gives stage 3, and the text after the underscore
        // gives slot 4.
        const int stage = std::stoi(name), slot = std::stoi(name.substr(name.find('_') + 1));
        ShowAsIcon(icon,
                   Remade(icon, [&resources, stage, slot] { return BuildStageItemIcon(resources, stage, slot); }));
    });
    resources.AddSource("Time", [&resources](const std::string& name, Object& room, const auto& placement) {
        resources.BuildRoom(TimeRoomFile(std::stoi(name)), room, placement.value());
    });
    resources.AddSource("TimeObject", [&resources](const std::string& name, Object& object, const auto&) {
        const int number = std::stoi(name);
        const Model& model =
            object.Add<Model>(Remade(object, [&resources, number] { return BuildTimeObject(resources, number); }));
        // The tap box is measured from the model, so the model has to be added first.
        object.Add<Collider>(TapBox(model.Shape->Box()));
        object.Add<TimeObject>();
    });
    resources.AddSource("TimeUIObject", [&resources](const std::string& name, Object& icon, const auto&) {
        const int number = std::stoi(name);
        ShowAsIcon(icon, Remade(icon, [&resources, number] { return BuildTimeObjectIcon(resources, number); }));
    });
}

}  // namespace Pellmire
