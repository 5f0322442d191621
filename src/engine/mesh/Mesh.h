// Triangles with their colours and finishes. The same mesh is drawn and, unless a file says otherwise, hit by rays.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"

namespace Pellmire {

enum class Finish : std::uint8_t { Matte, Glossy, Metal, Glass, Glowing };

struct Vertex {
    Vector3 Position{0};
    std::array<std::int8_t, 3> Normal{};
    /// 1 on a flat thing that lies on a surface: it is drawn a hair nearer to the eye, so that the two never flicker.
    std::int8_t Decal = 0;
    std::array<std::uint8_t, 3> Rgb{};
    Finish Surface = Finish::Matte;
    std::array<std::uint16_t, 2> Uv{};

    Vector3 GetNormal() const { return Vector3(Normal[0], Normal[1], Normal[2]) / 127.0f; }
    void SetNormal(Vector3 direction);
};

/// Triangles that are drawn together. One faces the side from which its corners go round clockwise.
struct Batch {
    /// The name of the picture on them, if any.
    std::string Picture;
    bool Glass = false;
    std::vector<std::uint32_t> Indices;

    bool IsSolid() const { return Picture.empty() && !Glass; }
};

struct Mesh {
    /// Triangles that came from one file, for telling an author where a budget goes.
    struct Origin {
        std::string File;
        std::size_t Triangles = 0;
    };

    std::vector<Vertex> Vertices;
    std::vector<Batch> Batches;
    /// In the order first met. Triangles made otherwise than from a file are in none.
    std::vector<Origin> Origins;

    Batch& BatchFor(const std::string& picture, bool glass);
    std::size_t TriangleCount() const;
    void AddOrigin(const std::string& file, std::size_t triangles);

    /// Transforms the vertices from `first` on by a matrix that does not mirror.
    void Transform(const Matrix& matrix, std::size_t first = 0);

    /// Brings Box and Raycast up to date with the triangles.
    void Index();
    const Bounds& Box() const { return box_; }
    /// How far along the ray, in lengths of its direction, the nearest triangle that faces it lies.
    std::optional<float> Raycast(const Ray& ray) const;

private:
    /// A short run of triangles, to let a ray pass most of the mesh by.
    struct Chunk {
        Bounds Box;
        std::size_t BatchIndex, Begin, End;
        std::uint32_t LastVertex;
    };

    std::vector<Chunk> chunks_;
    Bounds box_;
};

}  // namespace Pellmire
