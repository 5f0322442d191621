// Flat outlines with holes, and their triangles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/mesh/Curve.h"

namespace Pellmire {

/// An anticlockwise loop, then its clockwise holes.
using Polygon = std::vector<Curve>;

/// Sorts loops of any direction into polygons: a loop inside another is a hole, and one inside a hole stands again.
std::vector<Polygon> NestLoops(std::vector<Curve> loops);

/// Three indices a triangle, counting through the points of all the loops in order.
std::vector<std::uint32_t> Triangulate(const Polygon& polygon);

}  // namespace Pellmire
