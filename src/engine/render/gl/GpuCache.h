// The GPU's copies of meshes, pictures and occlusion grids: made when first drawn, dropped when long unused.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/mesh/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace Pellmire {

class Assets;

class GpuCache {
public:
    struct Volume {
        GlTexture Texture;
        Matrix ToBox;
        /// In the mesh's units.
        float ReadingDistance;
    };

    explicit GpuCache(const Assets& assets) : assets_(assets) {}

    /// Draws one batch with the program in use, minding that a mirroring matrix turns the triangles round.
    void Draw(const std::shared_ptr<const Mesh>& mesh, std::size_t batch, const Matrix& toWorld);
    GLuint Picture(const std::string& name);
    const Volume& VolumeOf(const std::shared_ptr<const Mesh>& mesh);

    /// Both return the number of draw calls since either was last called; the end of a frame also ages what is kept.
    int TakeDrawCalls() { return std::exchange(drawCalls_, 0); }
    int EndFrame();

private:
    struct Buffers {
        GlVertexArray Layout;
        GlBuffer Vertices;
        GlBuffer Indices;
        /// Where each batch begins in the index buffer, in bytes.
        std::vector<std::size_t> Offsets;
    };

    template <class Key, class Item>
    class Shelf {
    public:
        template <class Fill>
        Item& Get(const Key& key, const Fill& fill) {
            auto [place, isNew] = items_.try_emplace(key);
            if (isNew) fill(place->second.first);
            place->second.second = 0;
            return place->second.first;
        }

        void Age() {
            constexpr int FramesKept = 120;
            for (auto item = items_.begin(); item != items_.end();) {
                item = ++item->second.second > FramesKept ? items_.erase(item) : std::next(item);
            }
        }

    private:
        /// Each with the number of frames since its last use.
        std::map<Key, std::pair<Item, int>> items_;
    };

    static void Upload(const Mesh& mesh, Buffers& buffers);

    const Assets& assets_;
    Shelf<std::shared_ptr<const Mesh>, Buffers> meshes_;
    Shelf<std::shared_ptr<const Mesh>, Volume> volumes_;
    Shelf<std::string, GlTexture> pictures_;
    int drawCalls_ = 0;
};

}  // namespace Pellmire
