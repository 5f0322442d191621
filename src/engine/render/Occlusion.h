// The shading where things meet. A room's fixed shapes are poured into a coarse grid and blurred; a surface is
// darker the more matter the grid holds just off it. That is free of noise, and needs no pass over the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/mesh/Mesh.h"

namespace Pellmire {

struct Occlusion {
    struct Grid {
        glm::ivec3 Size;
        /// How full each cell is, 0 to 255; x runs fastest, then y.
        std::vector<std::uint8_t> Cells;
    };

    explicit Occlusion(const Mesh& mesh);

    /// Both fill the same box: one for creases and feet, and one of half the resolution for hollows.
    Grid Fine;
    Grid Broad;
    /// From the mesh's frame to that box, as 0 to 1.
    Matrix ToBox;
    /// The side of a fine cell in the mesh's units.
    float CellSize;
};

}  // namespace Pellmire
