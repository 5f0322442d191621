/*
 * Prints poses, axes and sizes as text on standard output, for use when writing room files.
 * Written formats each vector, and PrintPose builds on it for the three frames of PrintFrames.
 * Nothing is stored between calls and no object is changed.
 */
#include "preview/Figures.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/render/Model.h"
#include "engine/scene/Object.h"

namespace Pellmire {
namespace {

std::string Written(Vector3 vector, int decimals = 2) {
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "[%.*f, %.*f, %.*f]", decimals, vector.x, decimals, vector.y, decimals,
                  vector.z);
    return text.data();
}

/// As a file writes a frame: a position, and a rotation as Euler angles and as a quaternion (x, y, z, w).
void PrintPose(const char* frame, Vector3 position, Quaternion rotation, int decimals) {
    std::printf("    %-5s at %s, turned %s = [%.7f, %.7f, %.7f, %.7f]\n", frame, Written(position, decimals).c_str(),
                Written(rotation.EulerAngles()).c_str(), rotation.x, rotation.y, rotation.z, rotation.w);
}

}  // namespace

void PrintView(const CameraPose& view) {
    const Vector3 forward = view.Rotation * Vector3(0, 0, 1);
    const Vector3 eye = view.Pivot + forward * view.Z;
    std::printf("camera at %s, turned %s\n", Written(eye).c_str(), Written(view.Rotation.EulerAngles()).c_str());
    for (float beyond = -15; beyond <= 40; beyond += 5) {
        // The 15 is half the game camera's field of view of 30 degrees, so it must follow that
        // angle. With view.Z at -140 and beyond at 0, the height is 2 * 140 * 0.268 = 75.0 and the
        // width at 21:9 is 32.2.
        const float height = 2 * (beyond - view.Z) * std::tan(15 * RadiansPerDegree);
        std::printf("%+4.0f from the pivot: %s, seen %.1f high and %.1f wide at 21:9\n", beyond,
                    Written(view.Pivot + forward * beyond).c_str(), height, height * 9 / 21);
    }
}

void PrintHinge(Quaternion shut, Quaternion opened) {
    // The turn is measured in the shut pose's own frame, which is why the axis must go through
    // shut to be given in the world.
    const Quaternion turn = shut.Inverse() * opened;
    // q and -q are the same rotation. Flipping the vector when w is negative picks the axis of the
    // shorter turn, at most 180 degrees.
    const Vector3 axis = Normalized(Vector3(turn.x, turn.y, turn.z) * std::copysign(1.0f, turn.w));
    std::printf("%.2f degrees, clockwise as seen from the tip of its own axis %s, which in the world is %s\n",
                Angle(shut, opened), Written(axis, 3).c_str(), Written(shut * axis, 3).c_str());
    std::printf("shut is turned %s, opened %s\n", Written(shut.EulerAngles()).c_str(),
                Written(opened.EulerAngles()).c_str());
}

void PrintFrames(Object& room) {
    const Matrix toRoom = Inverse(room.WorldMatrix());
    room.ForEach([&](const Object& object) {
        const Matrix& world = object.WorldMatrix();
        const Model* model = object.TryGet<Model>();
        // The room needs a parent here: the parent's path plus one separator is cut from the
        // front, so the printed names start at the room.
        std::printf("%s: %zu triangles, one local unit x %s y %s z %s\n",
                    object.Path().substr(room.Parent()->Path().size() + 1).c_str(),
                    model ? model->Shape->TriangleCount() : 0, Written(world[0], 1).c_str(),
                    Written(world[1], 1).c_str(), Written(world[2], 1).c_str());
        const Quaternion inRoom = room.Rotation().Inverse() * object.Rotation();
        PrintPose("world", object.Position(), object.Rotation(), 3);
        PrintPose("local", object.LocalPosition(), object.LocalRotation(), 4);
        if (&object != &room) PrintPose("room", TransformPoint(toRoom, object.Position()), inRoom, 4);
    });
}

void PrintMesh(const std::string& name, const Mesh& mesh) {
    std::printf("%s: %zu triangles, from %s to %s\n", name.c_str(), mesh.TriangleCount(),
                Written(mesh.Box().Min, 1).c_str(), Written(mesh.Box().Max, 1).c_str());
}

}  // namespace Pellmire
