// The numbers that an author needs to build a room backwards from its controller.
#pragma once

#include <string>

#include "core/CameraPose.h"

namespace Pellmire {

class Object;
struct Mesh;

/// Where the camera of a view stands, and what it sees at each distance.
void PrintView(const CameraPose& view);
/// The axis and angle of the turn from one world rotation to another.
void PrintHinge(Quaternion shut, Quaternion opened);
/// Each object's triangles, its axes, and its pose in the world, in its parent and in the room's root: the three
/// frames in which a file may give it.
void PrintFrames(Object& room);
void PrintMesh(const std::string& name, const Mesh& mesh);

}  // namespace Pellmire
