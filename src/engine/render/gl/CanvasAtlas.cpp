/*
 * Packs pictures and glyphs onto horizontal shelves of a square texture and returns where each one
 * landed. Picture and Find look in their own caches first; on a miss they load or rasterize an
 * image and pass it to Add, which pads it, reserves a place and uploads it. When no place is left,
 * the callback draws what is still waiting and Empty then forgets every place at once. A returned
 * place therefore holds only until the next call that may add something, so it must be batched
 * before that.
 */
#include "engine/render/gl/CanvasAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Pellmire {
namespace {

constexpr int FirstSide = 2048;
constexpr int LargestSide = 4096;
/// An atlas that fills up again within so many passes is too small for one screen.
constexpr int ThrashingPasses = 8;
/// A picture is halved while that leaves it this many texels a pixel; smooth sampling copes with up to two.
constexpr float FewestTexelsPerPixel = 0.9f;
/// Font sizes and outlines are rounded to so many steps a pixel.
constexpr float SizeSteps = 2;
constexpr float OutlineSteps = 4;

// Places outside the image give the nearest edge texel, which Halved and Padded both rely on. The
// image must have at least one texel, or the clamp has no valid range.
const std::uint8_t* PixelAt(const Image& image, int x, int y) {
    const std::size_t row = std::clamp(y, 0, image.Height - 1);
    return &image.Pixels[4 * (row * image.Width + std::clamp(x, 0, image.Width - 1))];
}

Image Halved(const Image& image) {
    // Odd sizes round up: a width of 5 becomes 3, and the last column is averaged with itself.
    Image half{(image.Width + 1) / 2, (image.Height + 1) / 2, {}};
    half.Pixels.reserve(std::size_t{4} * half.Width * half.Height);
    for (int y = 0; y < image.Height; y += 2) {
        for (int x = 0; x < image.Width; x += 2) {
            const std::array four{PixelAt(image, x, y), PixelAt(image, x + 1, y), PixelAt(image, x, y + 1),
                                  PixelAt(image, x + 1, y + 1)};
            for (int c = 0; c < 4; ++c) {
                half.Pixels.push_back(
                    static_cast<std::uint8_t>((four[0][c] + four[1][c] + four[2][c] + four[3][c] + 2) / 4));
            }
        }
    }
    return half;
}

/// One texel larger all round, so that smooth sampling never reaches a neighbour in the atlas.
Image Padded(const Image& image, bool repeatEdge) {
    Image padded{image.Width + 2, image.Height + 2, {}};
    padded.Pixels.resize(std::size_t{4} * padded.Width * padded.Height);
    // Without a repeated edge the rim keeps the zeros from resize, and an image without texels is
    // never read.
    const int rim = repeatEdge ? 1 : 0;
    for (int y = -rim; y < image.Height + rim; ++y) {
        for (int x = -rim; x < image.Width + rim; ++x) {
            const std::size_t texel = (y + 1) * padded.Width + x + 1;
            std::memcpy(&padded.Pixels[4 * texel], PixelAt(image, x, y), 4);
        }
    }
    return padded;
}

}  // namespace

CanvasAtlas::CanvasAtlas(const Assets& assets, std::function<void()> beforeEmptying)
    : assets_(assets), beforeEmptying_(std::move(beforeEmptying)), side_(FirstSide) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
    largestSide_ = std::min(largestSide_, LargestSide);
    Empty();
}

void CanvasAtlas::Empty() {
    // Sizes in pictures_ survive; only their places go. Picture holds a reference to such an entry
    // while Add runs, so the entries themselves must not be erased here.
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side_, side_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSmoothSampling(GL_TEXTURE_2D);
    passesSinceEmptied_ = 0;
    glyphs_.clear();
    for (auto& [name, picture] : pictures_) picture.Levels.clear();

    constexpr int Patch = WhiteSide + 2;
    const std::vector<std::uint8_t> white(std::size_t{4} * Patch * Patch, 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Patch, Patch, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    // The patch's shelf is 6 high, less than the 8 that Reserve asks for at least, so nothing else
    // is put on it.
    shelves_ = {{0, Patch, Patch}};
}

std::optional<glm::ivec2> CanvasAtlas::Reserve(glm::ivec2 size) {
    constexpr int HeightStep = 8;
    // A height of 13 becomes 16 and goes on a shelf 16 to 24 high, which limits the wasted rows.
    // New shelves are appended, so the last one is always the lowest.
    const int height = (size.y + HeightStep - 1) / HeightStep * HeightStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
        return candidate.Height >= height && candidate.Height <= height * 3 / 2 && candidate.Used + size.x <= side_;
    });
    if (shelf == shelves_.end()) {
        const int y = shelves_.back().Y + shelves_.back().Height;
        if (y + height > side_ || size.x > side_) return std::nullopt;
        shelf = shelves_.insert(shelf, {y, height, 0});
    }
    return glm::ivec2(std::exchange(shelf->Used, shelf->Used + size.x), shelf->Y);
}

Rect CanvasAtlas::Add(const Image& image, bool repeatEdge) {
    const Image padded = Padded(image, repeatEdge);
    std::optional<glm::ivec2> place = Reserve({padded.Width, padded.Height});
    if (!place) {
        // This must come before side_ changes, because the waiting vertices are divided by the
        // side that is current when they are drawn.
        beforeEmptying_();
        if (passesSinceEmptied_ < ThrashingPasses) side_ = std::min(side_ * 2, largestSide_);
        Empty();
        place = Reserve({padded.Width, padded.Height});
    }
    // The image is larger than even an empty atlas; the caller then caches an empty place for it.
    if (!place) return {};
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, padded.Width, padded.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.Pixels.data());
    const Vector2 corner = Vector2(*place) + 1.0f;
    return {corner, corner + Vector2(image.Width, image.Height)};
}

CanvasAtlas::Stored& CanvasAtlas::Open(const std::string& name) {
    if (const auto found = pictures_.find(name); found != pictures_.end()) return found->second;
    decoded_ = {name, Image::Load(assets_, name)};
    return pictures_[name] = {{decoded_.second.Width, decoded_.second.Height}, {}};
}

Vector2 CanvasAtlas::PictureSize(const std::string& name) {
    return Open(name).Size;
}

Rect CanvasAtlas::Picture(const std::string& name, Vector2 pixels) {
    constexpr float LongestStored = FirstSide - 16;
    Stored& stored = Open(name);
    const Vector2 enough = glm::max(pixels * FewestTexelsPerPixel, 1.0f);
    int level = 0;
    // A 1000 by 500 picture drawn at 200 by 100 needs 180 by 90 texels. It is halved to 500 by 250
    // and to 250 by 125, then stops, as 125 across would be too few.
    for (Vector2 size = stored.Size;; size /= 2.0f, ++level) {
        const bool tooFine = size.x / 2 >= enough.x && size.y / 2 >= enough.y;
        if (!tooFine && std::max(size.x, size.y) <= LongestStored) break;
    }
    if (const auto found = stored.Levels.find(level); found != stored.Levels.end()) return found->second;

    // The decoded image is moved out, so another level of the same picture loads the file again.
    Image image = decoded_.first == name ? std::exchange(decoded_, {}).second : Image::Load(assets_, name);
    for (int i = 0; i < level; ++i) image = Halved(image);
    const Rect texels = Add(image, true);
    return stored.Levels[level] = texels;
}

float CanvasAtlas::StoredSize(float size) {
    return std::round(size * SizeSteps) / SizeSteps;
}

CanvasAtlas::Letter CanvasAtlas::Find(Fonts& fonts, const Glyph& glyph, float size, float outline) {
    // Outlines that round to the same quarter of a pixel share the image made for the first of
    // them.
    const std::array key{glyph.Font, static_cast<int>(glyph.Index), static_cast<int>(std::lround(size * SizeSteps)),
                         static_cast<int>(std::lround(outline * OutlineSteps))};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    const GlyphImage image = fonts.Rasterize(glyph, {size * GlyphOversampling, size}, outline / size);
    const Letter letter{Add(image.Picture, false), image.Corner};
    return glyphs_[key] = letter;
}

}  // namespace Pellmire
