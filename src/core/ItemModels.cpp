#include "core/ItemModels.h"

#include <algorithm>

#include "engine/content/Resources.h"

namespace Pellmire {
namespace {

/// Up to 61 stand in a room at once, so they are built more coarsely than a stage's props.
constexpr float TimeObjectDetail = 0.6f;
/// The diagonal is bounded too, or a cube would seem far bigger than a pencil.
constexpr float TimeObjectLongestSide = 1.35f;
constexpr float TimeObjectDiagonal = 1.8f;

}  // namespace

std::string StageRoomFile(int stage) {
    return "rooms/stages/" + std::to_string(stage);
}

std::string TimeRoomFile(int room) {
    return "rooms/time/" + std::to_string(room);
}

std::shared_ptr<Mesh> BuildStageItemIcon(Resources& resources, int stage, int slot) {
    const Field room = resources.Read(StageRoomFile(stage));
    const std::string path = room["HiddenSelelt"].At(slot).Text();
    return resources.BuildPortrait(FindEntry(room, path.substr(path.rfind('/') + 1)));
}

std::shared_ptr<Mesh> BuildTimeObjectIcon(Resources& resources, int number) {
    return resources.BuildPortrait(resources.Read(TimeObjectsFile).At(number), TimeObjectDetail);
}

std::shared_ptr<Mesh> BuildTimeObject(Resources& resources, int number) {
    std::shared_ptr<Mesh> mesh = resources.BuildMesh(resources.Read(TimeObjectsFile).At(number), TimeObjectDetail);
    const Bounds box = mesh->Box();
    const float scale =
        std::min(TimeObjectLongestSide / box.LongestSide(), TimeObjectDiagonal / glm::length(box.Size()));
    const Vector3 foot(box.Centre().x, box.Min.y, box.Centre().z);
    mesh->Transform(Pose{-foot * scale, {}, Vector3(scale)}.ToMatrix());
    mesh->Index();
    return mesh;
}

}  // namespace Pellmire
