/*
 * Fills the GPU's copies on demand and issues the draw calls for mesh batches. Each kind has its
 * own shelf, whose `Get` runs the fill function only for a new key and resets the item's age. Draw
 * calls add up in one counter until it is taken, and the end of a frame ages the shelves.
 */
#include "engine/render/gl/GpuCache.h"

#include <cstddef>
#include <utility>

#include "engine/content/Image.h"
#include "engine/render/Occlusion.h"

namespace Pellmire {

void GpuCache::Upload(const Mesh& mesh, Buffers& buffers) {
    // The vertex array must be bound first: it records the attribute pointers and the index
    // buffer's binding, so that `Draw` has to bind nothing else.
    glBindVertexArray(buffers.Layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices.size() * sizeof(Vertex)), mesh.Vertices.data(),
                 GL_STATIC_DRAW);
    // The decal flag rides with the normal, and the finish with the colour.
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, Position));
    // Not normalized: the shader scales the normal itself, and compares the finish with whole
    // numbers.
    SetAttribute(1, 4, GL_BYTE, false, sizeof(Vertex), offsetof(Vertex, Normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, Rgb));
    SetAttribute(3, 2, GL_UNSIGNED_SHORT, true, sizeof(Vertex), offsetof(Vertex, Uv));

    std::vector<std::uint32_t> indices;
    for (const Batch& batch : mesh.Batches) {
        // All batches share one index buffer. If the first has 6 indices, the second begins at
        // byte 24.
        buffers.Offsets.push_back(indices.size() * sizeof(std::uint32_t));
        indices.insert(indices.end(), batch.Indices.begin(), batch.Indices.end());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

void GpuCache::Draw(const std::shared_ptr<const Mesh>& mesh, std::size_t batch, const Matrix& toWorld) {
    const Buffers& buffers = meshes_.Get(mesh, [&](Buffers& fresh) { Upload(*mesh, fresh); });
    glBindVertexArray(buffers.Layout);
    // Clockwise triangles face front until a mirroring matrix reverses them; otherwise culling
    // would drop the wrong side.
    glFrontFace(IsMirrored(toWorld) ? GL_CCW : GL_CW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh->Batches[batch].Indices.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(buffers.Offsets[batch]));
    ++drawCalls_;
}

GLuint GpuCache::Picture(const std::string& name) {
    return pictures_.Get(name, [&](GlTexture& texture) {
        const Image image = Image::Load(assets_, name);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width, image.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.Pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        SetSmoothSampling(GL_TEXTURE_2D, true);
    });
}

const GpuCache::Volume& GpuCache::VolumeOf(const std::shared_ptr<const Mesh>& mesh) {
    return volumes_.Get(mesh, [&](Volume& volume) {
        const Occlusion occlusion(*mesh);
        glBindTexture(GL_TEXTURE_3D, volume.Texture);
        // Cells are single bytes in tight rows. With the default alignment of 4, a row of 5 would
        // be read as 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage3D(GL_TEXTURE_3D, 0, GL_R8, occlusion.Size.x, occlusion.Size.y, occlusion.Size.z, 0, GL_RED,
                     GL_UNSIGNED_BYTE, occlusion.Cells.data());
        SetSmoothSampling(GL_TEXTURE_3D);
        volume.ToBox = occlusion.ToBox;
        // Turns a distance counted in cells into the mesh's units.
        volume.ReadingDistance = occlusion.CellSize * Occlusion::ReadingDistance;
    });
}

// Call it once a frame, since ages count these calls and not time. An item goes at the 121st call
// after its last use, and its key keeps the mesh alive until then.
int GpuCache::EndFrame() {
    meshes_.Age();
    volumes_.Age();
    pictures_.Age();
    return std::exchange(drawCalls_, 0);
}

}  // namespace Pellmire
