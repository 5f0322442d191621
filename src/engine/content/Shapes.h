// Turns the shape keys of an entry ("box", "lathe" and so on) into geometry.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/Entry.h"
#include "engine/mesh/Surface.h"

namespace Pellmire {

class Resources;

struct Shape {
    Surface Geometry;
    std::string Picture;
    /// It has no thickness, and lies on something else.
    bool Flat = false;
};

/// A list of two or more points, each [x, y] or [x, y, z].
Curve ReadPoints(const Field& list);

bool IsShapeKey(std::string_view key);
/// Whether the shape `kind` has a setting called `key`.
bool ShapeAccepts(std::string_view kind, std::string_view key);

Shape ReadShape(std::string_view kind, const Entry& entry, Fineness fineness, Resources& resources);

}  // namespace Pellmire
