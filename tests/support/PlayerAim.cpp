// How the test player gets at a thing in the room: it thinks of a pose from which the thing can be tapped, steers
// there by gestures, and looks again.
#include <algorithm>
#include <cmath>
#include <complex>

#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "support/Player.h"
#include "support/Sight.h"

namespace Pellmire {
namespace {

constexpr float YawStep = 15;
constexpr std::array Zooms{InputManager::FarZ, -190.0f, -125.0f, -80.0f, InputManager::NearZ};
/// The pivot rests without springing back within about this circle on the ground.
constexpr Vector2 PanCentre{0, 2};
constexpr float PanRadius = 23;
constexpr float PinchPixelsPerUnit = 6;

/// A thing may still be on its way, so the player looks again so often, and plans anew at every tenth look.
constexpr int Looks = 50;
constexpr int LooksPerPlan = 10;
/// In haste there is one plan, from every so many poses.
constexpr int HastyLooks = 5;
constexpr std::size_t HastyStride = 19;
constexpr float SecondsBetweenLooks = 0.1f;
/// Points a side of the grids on which the real screen, and each pose that is only thought of, are searched.
constexpr float FineGrid = 48;
constexpr float CoarseGrid = 12;

Quaternion Yaw(float degrees) {
    return Quaternion::AngleAxis(degrees, {0, 1, 0});
}

Vector3 WithinPanArea(Vector3 pivot) {
    Vector2 offset = Vector2(pivot.x, pivot.z) - PanCentre;
    if (glm::length(offset) > PanRadius) offset = glm::normalize(offset) * PanRadius;
    return {PanCentre.x + offset.x, pivot.y, PanCentre.y + offset.y};
}

/// Where the pivot has to be, at its own height, for the camera to look straight at the subject.
Vector3 PivotFacing(const CameraPose& pose, Vector3 subject) {
    const Vector3 ahead = pose.Rotation * Vector3(0, 0, 1);
    const float distance = std::abs(ahead.y) > 0.05f ? (pose.Pivot.y - subject.y) / ahead.y : 0;
    const Vector3 pivot = subject + ahead * distance;
    return {pivot.x, pose.Pivot.y, pivot.z};
}

}  // namespace

Vector2 Player::Aim(const Object& target) {
    WaitUntil([&] { return Sight::IsSolid(target); }, target.Path() + " to be shown with an enabled collider");
    for (int look = 0; look < (Hasty ? HastyLooks : Looks); ++look) {
        WaitForRest();
        WaitForOpenScreen();
        if (const std::optional<Vector2> spot = SpotFromHere(target)) return *spot;
        const std::optional<CameraPose> pose = look % LooksPerPlan == 0 ? PlanPose(target) : std::nullopt;
        if (pose) {
            SteerTo(*pose);
        } else {
            Wait(SecondsBetweenLooks);
        }
    }

    if (Hasty) Fail(target.Path() + " was not found in haste");
    const std::string where = State() == CurrentState::InPuzzle ? " in this view" : " from any side";
    if (CanReach(target)) Fail(target.Path() + " can be seen, but has no clear spot 72 pixels across" + where);
    const Object* cover = Sight(*InputManager::instance->MainCamera, target).InFront(Rig());
    Fail(target.Path() + " cannot be seen" + where + (cover ? "; from here it is behind " + cover->Path() : ""));
}

void Player::TapEach(const std::string& path, std::string_view digits, float pauseSeconds) {
    std::string part = path;
    for (const char digit : digits) {
        part.at(path.find('#')) = digit;
        Tap(part);
        Wait(pauseSeconds);
    }
}

void Player::Find(int slot) {
    const auto isRecorded = [&] { return Score().at(slot) == '1'; };
    if (isRecorded()) Fail(Item(slot).Path() + " has been found already");
    Tap(Item(slot));
    WaitUntil(isRecorded, "the tap on " + Item(slot).Path() + " to count as a find", 2);
}

bool Player::CanReach(const Object& target) {
    if (!Sight::IsSolid(target)) return false;
    const Sight sight(*InputManager::instance->MainCamera, target);
    return std::ranges::any_of(ReachablePoses(sight.Centre()),
                               [&](const CameraPose& pose) { return sight.Glimpses(pose); });
}

/// A panel that takes every touch would otherwise be searched in vain, from every pose.
void Player::WaitForOpenScreen() {
    FreePoint(0, GetScene().GetScreen().Height, {Screen::Width / 2});
}

std::optional<Vector2> Player::SpotFromHere(const Object& target) {
    const Camera& camera = *InputManager::instance->MainCamera;
    const Sight sight(camera, target);
    // In a view there is no better pose to be had, so even a corner of a large thing is worth the search.
    if (State() != CurrentState::InPuzzle && !sight.Glimpses(Rig())) return {};
    const std::optional<Vector2> spot =
        sight.ScanForSpot(Rig(), [this](Vector2 point) { return IsClear(point); }, Hasty ? CoarseGrid : FineGrid);
    if (!spot) return {};
    // The game's own ray has the last word.
    const std::optional<RaycastHit> hit = Raycast(GetScene(), camera.ScreenPointToRay(*spot));
    return hit && hit->Target == &target ? spot : std::nullopt;
}

std::optional<CameraPose> Player::PlanPose(const Object& target) {
    const Sight sight(*InputManager::instance->MainCamera, target);
    const Sight::IsClear isClear = [this](Vector2 point) { return IsClear(point); };
    const std::vector<CameraPose> poses = ReachablePoses(sight.Centre());
    for (std::size_t i = 0; i < poses.size(); i += Hasty ? HastyStride : 1) {
        if (sight.FindSpot(poses[i], isClear)) return poses[i];
    }
    if (Hasty) return {};
    for (const CameraPose& pose : poses) {
        if (pose.Z == InputManager::NearZ && sight.Glimpses(pose) && sight.ScanForSpot(pose, isClear, CoarseGrid)) {
            return pose;
        }
    }
    return {};
}

/// The present pose and a spread of those that gestures lead to, the least trouble first.
std::vector<CameraPose> Player::ReachablePoses(Vector3 subject) const {
    const InputManager& input = *InputManager::instance;
    const CameraPose here = Rig();
    std::vector<CameraPose> poses{here};
    if (State() == CurrentState::InPuzzle) return poses;

    // Looking straight at the subject comes first. From beside, behind or before that, one sees round and under things.
    constexpr float aside = 9, along = 20;
    for (const Vector3 shift : {Vector3(0), {0, 0, -along}, {0, 0, along}, {-aside, 0, 0}, {aside, 0, 0}}) {
        for (int side = 0; side < (input.CanRotated ? static_cast<int>(360 / YawStep) : 1); ++side) {
            const int stepsRound = side % 2 == 0 ? -side / 2 : (side + 1) / 2;
            CameraPose pose = here;
            pose.Rotation = Yaw(static_cast<float>(stepsRound) * YawStep) * here.Rotation;
            if (input.CanMoved) {
                pose.Pivot = WithinPanArea(PivotFacing(pose, subject) + Yaw(pose.Rotation.EulerAngles().y) * shift);
            }
            for (const float zoom : Zooms) {
                pose.Z = input.CanZoom ? zoom : here.Z;
                poses.push_back(pose);
            }
        }
    }
    return poses;
}

void Player::SteerTo(const CameraPose& pose) {
    const auto zoom = [&] {
        if (std::abs(pose.Z - Rig().Z) > 0.01f) Pinch((pose.Z - Rig().Z) * PinchPixelsPerUnit);
    };
    const float turn = std::remainder(pose.Rotation.EulerAngles().y - Rig().Rotation.EulerAngles().y, 360.0f);
    if (std::abs(turn) > 0.01f) Turn(turn);
    // A pan goes faster from afar.
    if (pose.Z < Rig().Z) zoom();
    PanTo(pose.Pivot);
    zoom();
}

/// Points of the screen and of the ground are complex numbers here, so that one factor says both how far and which
/// way a finger moves the pivot. The first guess falls short, lest the spring cut in; after that it is measured.
void Player::PanTo(Vector3 pivot) {
    const auto onGround = [](Vector3 point) { return std::complex(point.x, point.z); };
    std::complex<float> gain = -std::polar(0.03f, -Rig().Rotation.EulerAngles().y * RadiansPerDegree);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::complex<float> from = onGround(Rig().Pivot);
        if (std::abs(onGround(pivot) - from) < 0.01f) return;
        const std::complex<float> pixels = (onGround(pivot) - from) / gain;
        Pan({pixels.real(), pixels.imag()});
        gain = (onGround(Rig().Pivot) - from) / pixels;
        // A lesson or a scripted shot has taken the camera over.
        if (std::abs(gain) < 0.001f || State() != CurrentState::Play) return;
    }
}

}  // namespace Pellmire
