#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"

namespace Pellmire {
namespace {

using Grid = std::vector<std::uint8_t>;

constexpr int CellsAlongLongestSide = 84;
/// Empty cells all round, wide enough for the blur to fade out in.
constexpr int Margin = 8;
/// Each column of cells is probed by this many vertical lines each way.
constexpr int Probes = 2;
/// How full the narrow and the broad blur are at the reading distance above flat ground, of 255.
constexpr int NarrowOverGround = 18, BroadOverGround = 66;

/// Where a probe line passes through the triangle, notes that matter begins or ends there.
void MarkCrossings(Vector3 a, Vector3 b, Vector3 c, glm::ivec3 size, std::vector<float>& changes) {
    const Vector3 low = glm::min(a, glm::min(b, c)) * float{Probes};
    const Vector3 high = glm::max(a, glm::max(b, c)) * float{Probes};
    const float area = (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
    if (!(std::abs(area) > 1e-9f)) return;
    const float weight = std::copysign(1.0f / (Probes * Probes), area);
    // Off the round numbers that models are made of, so that a probe never runs exactly along an edge.
    constexpr Vector2 Offset(0.4871f, 0.5137f);
    for (int z = static_cast<int>(std::ceil(low.z - Offset.y)); z + Offset.y <= high.z; ++z) {
        for (int x = static_cast<int>(std::ceil(low.x - Offset.x)); x + Offset.x <= high.x; ++x) {
            const Vector2 p = (Vector2(x, z) + Offset) / float{Probes} - Vector2(a.x, a.z);
            const float u = (p.x * (c.z - a.z) - p.y * (c.x - a.x)) / area;
            const float v = (p.y * (b.x - a.x) - p.x * (b.z - a.z)) / area;
            if (u < 0 || v < 0 || u + v > 1) continue;
            const float height = a.y + u * (b.y - a.y) + v * (c.y - a.y);
            const std::size_t cell = (z / Probes * size.y + static_cast<int>(height)) * size.x + x / Probes;
            changes[cell] += weight * (1 - glm::fract(height));
            changes[cell + size.x] += weight * glm::fract(height);
        }
    }
}

/// How full each cell is, 0 to 255.
Grid Filled(const Mesh& mesh, Vector3 corner, float cellSize, glm::ivec3 size) {
    std::vector<float> changes(size.x * size.y * size.z);
    for (const Batch& batch : mesh.Batches) {
        if (!batch.IsSolid()) continue;
        const auto at = [&](std::size_t i) { return (mesh.Vertices[batch.Indices[i]].Position - corner) / cellSize; };
        for (std::size_t i = 0; i < batch.Indices.size(); i += 3) {
            if (!mesh.Vertices[batch.Indices[i]].Decal) MarkCrossings(at(i), at(i + 1), at(i + 2), size, changes);
        }
    }
    Grid cells(changes.size());
    for (int z = 0; z < size.z; ++z) {
        for (int cell = (z * size.y + 1) * size.x; cell < (z + 1) * size.y * size.x; ++cell) {
            changes[cell] += changes[cell - size.x];
            cells[cell] = static_cast<std::uint8_t>(std::clamp(changes[cell], 0.0f, 1.0f) * 255);
        }
    }
    return cells;
}

/// Five taps along each axis, `spacing` cells apart.
Grid Blurred(Grid cells, glm::ivec3 size, int spacing) {
    Grid blurred(cells.size());
    for (const std::size_t step : {spacing, spacing * size.x, spacing * size.x * size.y}) {
        // Straight through the array: the margin keeps one row's matter from reaching the next.
        const std::uint8_t* in = cells.data();
        std::uint8_t* out = blurred.data();
        for (std::size_t i = 2 * step, end = cells.size() - 2 * step; i < end; ++i) {
            out[i] = (in[i - 2 * step] + 4 * (in[i - step] + in[i + step]) + 6 * in[i] + in[i + 2 * step] + 8) / 16;
        }
        cells.swap(blurred);
    }
    return cells;
}

}  // namespace

Occlusion::Occlusion(const Mesh& mesh) : CellSize(mesh.Box().LongestSide() / CellsAlongLongestSide) {
    const Vector3 corner = mesh.Box().Min - CellSize * Margin;
    Size = glm::ivec3(mesh.Box().Size() / CellSize) + 2 * Margin + 1;
    const Vector3 scale = 1.0f / (Vector3(Size) * CellSize);
    ToBox = Pose{-corner * scale, {}, scale}.ToMatrix();

    // A narrow blur finds creases and feet, and a broad one hollows. One texture holds both, to be read only once.
    Cells = Blurred(Filled(mesh, corner, CellSize, Size), Size, 1);
    const Grid broad = Blurred(Cells, Size, 3);
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        const int shade = std::max(Cells[i] - NarrowOverGround, 0) + std::max(broad[i] - BroadOverGround, 0) * 3 / 2;
        Cells[i] = static_cast<std::uint8_t>(std::min(shade, 255));
    }
}

}  // namespace Pellmire
