// The one texture that holds the interface's pictures and glyphs, each at about the size at which it is drawn.
#pragma once

#include <functional>
#include <map>

#include "engine/render/gl/Gl.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Widget.h"

namespace Pellmire {

class CanvasAtlas {
public:
    struct Letter {
        /// In texels; y counts from the top, as in an Image.
        Rect Texels;
        /// The top left corner from the pen, in texels.
        Vector2 Bearing{0};
    };

    /// Glyphs have this many texels a pixel across, so that they stay sharp between two columns of pixels.
    static constexpr float GlyphOversampling = 2;

    /// A full atlas is emptied; `beforeEmptying` must draw whatever still refers to it.
    CanvasAtlas(const Assets& assets, std::function<void()> beforeEmptying);

    void BeginPass() { ++passesSinceEmptied_; }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }
    float Side() const { return static_cast<float>(side_); }

    /// The middle of a patch of opaque white.
    static Vector2 White() { return Vector2(WhiteSide / 2.0f + 1); }
    /// `pixels` is the size at which the whole picture would be drawn.
    Rect Picture(const std::string& name, Vector2 pixels);
    Vector2 PictureSize(const std::string& name);
    /// The nearest font size, in pixels, at which glyphs are kept.
    static float StoredSize(float size);
    /// `size` is such a size, and `outline` is in pixels too.
    Letter Find(Fonts& fonts, const Glyph& glyph, float size, float outline);

private:
    static constexpr int WhiteSide = 4;

    struct Stored {
        Vector2 Size{0};
        /// By how often the picture was halved.
        std::map<int, Rect> Levels;
    };

    struct Shelf {
        int Y = 0, Height = 0, Used = 0;
    };

    Stored& Open(const std::string& name);
    void Empty();
    /// `repeatEdge` pads the image with its own edge, not with clear texels.
    Rect Add(const Image& image, bool repeatEdge);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    const Assets& assets_;
    std::function<void()> beforeEmptying_;
    GlTexture texture_;
    int side_;
    int largestSide_ = 0;
    int passesSinceEmptied_ = 0;
    std::vector<Shelf> shelves_;
    std::map<std::string, Stored> pictures_;
    /// By font, index, size and outline.
    std::map<std::array<int, 4>, Letter> glyphs_;
    /// The file that was decoded last, which is usually asked for again at once.
    std::pair<std::string, Image> decoded_;
};

}  // namespace Pellmire
