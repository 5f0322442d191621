/*
 * Collects triangles into batches by picture and glass, and finds where a ray meets them. Index
 * cuts the indices of each batch into short chunks, each with a bounding box; Raycast tries the
 * box of the whole mesh, then those of the chunks, and only then the triangles within. Chunks and
 * boxes don't follow edits by themselves: after triangles are added or vertices moved, Index must
 * run before Box and Raycast are asked again.
 */
#include "engine/mesh/Mesh.h"

#include <algorithm>

namespace Pellmire {
namespace {

// A multiple of three, so that no triangle is split between two chunks.
constexpr std::size_t IndicesPerChunk = 3 * 96;

// The ray is inside the box from the last of its three entries to the first of its three exits.
// The zero among the entries rules out a box that lies wholly behind the origin.
bool Crosses(const Bounds& box, Vector3 origin, Vector3 inverseDirection) {
    const Vector3 a = (box.Min - origin) * inverseDirection;
    const Vector3 b = (box.Max - origin) * inverseDirection;
    const Vector3 near = glm::min(a, b);
    const Vector3 far = glm::max(a, b);
    // The slack keeps a box of no thickness from being lost to rounding.
    return std::max({near.x, near.y, near.z, 0.0f}) <= std::min({far.x, far.y, far.z}) * 1.00001f;
}

// u and v stay multiplied by `facing`, so the one division waits until the ray is known to pass
// through. With corners (0,0,0), (1,0,0), (0,1,0), origin (0.25,0.25,1) and direction (0,0,-2),
// `facing` is 2, u and v are 0.5, and the distance is 0.5 directions.
std::optional<float> HitTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 side = glm::cross(ray.Direction, c - a);
    const float facing = glm::dot(b - a, side);
    if (!(facing > 0)) return std::nullopt;
    // A little overlap, so that no ray slips between two triangles.
    const float slack = facing * 1e-4f;
    const float u = glm::dot(ray.Origin - a, side);
    if (u < -slack || u > facing + slack) return std::nullopt;
    const Vector3 up = glm::cross(ray.Origin - a, b - a);
    const float v = glm::dot(ray.Direction, up);
    if (v < -slack || u + v > facing + slack) return std::nullopt;
    const float distance = glm::dot(c - a, up) / facing;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace

void Vertex::SetNormal(Vector3 direction) {
    const Vector3 scaled = Normalized(direction) * 127.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // The cast cuts towards zero, so a half is added away from zero first: -76.2 becomes
        // -76.7, then -76.
        Normal[axis] = static_cast<std::int8_t>(scaled[axis] + (scaled[axis] < 0 ? -0.5f : 0.5f));
    }
}

Batch& Mesh::BatchFor(const std::string& picture, bool glass) {
    for (Batch& batch : Batches) {
        if (batch.Picture == picture && batch.Glass == glass) return batch;
    }
    // Growing the list can move it, so a reference from an earlier call must not be used after
    // this.
    return Batches.emplace_back(Batch{picture, glass, {}});
}

std::size_t Mesh::TriangleCount() const {
    std::size_t count = 0;
    for (const Batch& batch : Batches) count += batch.Indices.size() / 3;
    return count;
}

void Mesh::AddOrigin(const std::string& file, std::size_t triangles) {
    const auto known = std::ranges::find(Origins, file, &Origin::File);
    if (known == Origins.end()) {
        Origins.push_back({file, triangles});
    } else {
        known->Triangles += triangles;
    }
}

void Mesh::Transform(const Matrix& matrix, std::size_t first) {
    // The inverse transpose keeps normals square to a surface that is stretched unevenly.
    const glm::mat3 forNormals = glm::transpose(glm::mat3(Inverse(matrix)));
    // A mere shift skips the normals and spares them another rounding to eight bits.
    const bool turns = forNormals != glm::mat3(1);
    for (std::size_t i = first; i < Vertices.size(); ++i) {
        Vertices[i].Position = TransformPoint(matrix, Vertices[i].Position);
        if (turns) Vertices[i].SetNormal(forNormals * Vertices[i].GetNormal());
    }
    // Their boxes no longer fit the moved vertices; Index makes them anew.
    std::erase_if(chunks_, [first](const Chunk& chunk) { return chunk.LastVertex >= first; });
}

void Mesh::Index() {
    std::vector<std::size_t> covered(Batches.size());
    for (const Chunk& chunk : chunks_) covered[chunk.BatchIndex] = chunk.End;
    for (std::size_t batch = 0; batch < Batches.size(); ++batch) {
        const std::vector<std::uint32_t>& indices = Batches[batch].Indices;
        // Work resumes where the batch's last chunk ended: 600 indices give chunks from 0, 288 and
        // 576, and a later growth to 660 adds one from 600 to 660.
        for (std::size_t begin = covered[batch]; begin < indices.size(); begin += IndicesPerChunk) {
            Chunk chunk{{}, batch, begin, std::min(begin + IndicesPerChunk, indices.size()), 0};
            for (std::size_t i = chunk.Begin; i < chunk.End; ++i) {
                chunk.Box.Add(Vertices[indices[i]].Position);
                chunk.LastVertex = std::max(chunk.LastVertex, indices[i]);
            }
            chunks_.push_back(chunk);
        }
    }
    box_ = {};
    for (const Chunk& chunk : chunks_) box_.Add(chunk.Box);
}

std::optional<float> Mesh::Raycast(const Ray& ray) const {
    Vector3 inverse;
    // A tiny number in place of zero keeps the inverse finite; infinity times a zero offset would
    // be NaN in Crosses.
    for (int axis = 0; axis < 3; ++axis) inverse[axis] = 1 / (ray.Direction[axis] == 0 ? 1e-20f : ray.Direction[axis]);
    if (box_.IsEmpty() || !Crosses(box_, ray.Origin, inverse)) return std::nullopt;

    std::optional<float> nearest;
    for (const Chunk& chunk : chunks_) {
        if (!Crosses(chunk.Box, ray.Origin, inverse)) continue;
        const std::uint32_t* corner = Batches[chunk.BatchIndex].Indices.data();
        for (std::size_t i = chunk.Begin; i < chunk.End; i += 3) {
            const std::optional<float> hit = HitTriangle(
                ray, Vertices[corner[i]].Position, Vertices[corner[i + 1]].Position, Vertices[corner[i + 2]].Position);
            if (hit && (!nearest || *hit < *nearest)) nearest = hit;
        }
    }
    return nearest;
}

}  // namespace Pellmire
