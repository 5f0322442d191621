// The shading where things meet. A room's fixed shapes are poured into a coarse grid and blurred; a surface is
// darker the more matter the grid holds just off it. That is free of noise, and needs no pass over the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/mesh/Mesh.h"

namespace Pellmire {

struct Occlusion {
    /// The grid is made to be read this many cells off a surface, where flat ground alone gives no shade.
    static constexpr float ReadingDistance = 1.7f;

    explicit Occlusion(const Mesh& mesh);

    glm::ivec3 Size;
    /// The shade in each cell, 0 to 255; x runs fastest, then y.
    std::vector<std::uint8_t> Cells;
    /// From the mesh's frame to the grid's box, as 0 to 1.
    Matrix ToBox;
    /// The side of a cell in the mesh's units.
    float CellSize;
};

}  // namespace Pellmire
