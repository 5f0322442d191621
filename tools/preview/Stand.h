// A bare scene that holds one room or model, a light and a camera rig: all that a picture needs, without the game.
#pragma once

#include "core/CameraPose.h"
#include "core/StageCatalogue.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/DrawCost.h"
#include "studio/Studio.h"

namespace Pellmire {

/// What lasts from one picture to the next.
struct Workshop {
    Workshop();

    Assets Files{AssetsFolder()};
    Registry Components;
    Resources Library{Files, Components};
    Studio Stage;
    Renderer Painter{Files};
};

class Stand {
public:
    /// The pictures are `width` by `height` pixels. They have a backdrop unless `clear`.
    Stand(Workshop& workshop, int width, int height, bool clear = false);

    Object& AddRoom(const std::string& file, const Placement& placement);
    /// Poses and shows the room's parts as they stand in a room that the game has played, matched by name.
    static void Match(Object& room, const Object& played);
    /// Puts one of the time-attack objects on each of the room's spots.
    void FillSpots(Object& room, int firstObject);
    /// Shows a mesh, alone, as large as the picture allows.
    void ShowAlone(const std::shared_ptr<Mesh>& mesh, bool asScenery);
    /// Draws each collider in place of its object's looks, each in a colour of its own.
    void ShowColliders();
    /// Draws every named object's x, y and z axes in red, green and blue.
    void ShowAxes(Object& room);
    /// What drawing the stand costs, and where that goes.
    DrawCost Cost() { return CountWorld(Frame(scene_)); }

    /// As the game's camera would see it on a screen of this picture's ratio.
    Image Shoot(const CameraPose& pose);
    /// The middle of what a 19.5:9 phone shows, to its full width.
    Image ShootPhoneWidth(const CameraPose& pose);
    /// Whatever is on the stand, filling the picture.
    Image ShootFitted(float yaw, float pitch);

private:
    Image Shoot(const CameraPose& pose, float fieldOfView);

    Workshop& workshop_;
    int width_, height_;
    bool clear_;
    Scene scene_;
    Object& pivot_;
    Object& sun_;
    Object& subject_;
};

CameraPose RigPose(Vector3 pivot, float pitch, float yaw, float z);

}  // namespace Pellmire
