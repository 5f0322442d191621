/*
 * Finds glyphs through FreeType and draws them at a requested size. Library holds the FreeType
 * handle and opens each face on first use, so a font that no text needs is not read. Find chooses
 * a font and index for a character, and Rasterize takes that pair back to the same face. Shapes
 * are loaded and fattened at one design size and only then scaled, so a single face setting serves
 * all sizes.
 */
#include "engine/ui/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/content/Assets.h"

namespace Pellmire {
namespace {

/// FreeType counts in 64ths of a pixel, and scales in 65536ths.
constexpr float PerPixel = 64;
constexpr float PerScale = 65536;
/// Outlines are loaded at this size in pixels, and scaled from there.
constexpr int DesignSize = 256;

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphImage image{{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}}, {glyph.left, glyph.top}};
    std::vector<std::uint8_t>& pixels = image.Picture.Pixels;
    pixels.reserve(std::size_t{4} * bitmap.width * bitmap.rows);
    for (int y = 0; y < image.Picture.Height; ++y) {
        for (int x = 0; x < image.Picture.Width; ++x) {
            // The coverage goes into all four channels, which is white with premultiplied alpha: a
            // coverage of 128 gives 128, 128, 128, 128. Rows are pitch bytes apart, which need not
            // equal the width.
            pixels.insert(pixels.end(), 4, bitmap.buffer[y * bitmap.pitch + x]);
        }
    }
    return image;
}

}  // namespace

// Owns the FreeType handle and the faces opened from it. Closing the handle also closes the faces,
// and the destructor's body runs before the members go, so the bytes in Files outlast their
// readers.
struct Fonts::Library {
    explicit Library(const Assets& assets) : Source(assets) {
        if (FT_Init_FreeType(&Handle) != 0) throw std::runtime_error("FreeType does not start");
    }
    // A copy would close the same handle twice.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { FT_Done_FreeType(Handle); }

    FT_Face Face(int font) {
        // A reference to the slot, so opening the face below also stores it for the next call.
        // Null means not opened yet.
        FT_Face& face = Faces.at(font);
        if (face) return face;
        const std::string stem = "fonts/" + std::string(Names.at(font));
        const std::string path = stem + (Source.Exists(stem + ".ttf") ? ".ttf" : ".otf");
        const std::string& file = Files.at(font) = Source.Read(path);
        const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
        if (FT_New_Memory_Face(Handle, bytes, static_cast<FT_Long>(file.size()), 0, &face) != 0) {
            throw ContentError(path + ": not a font");
        }
        // A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(face, 0, DesignSize);
        return face;
    }

    // Replaces the glyph with its outer border, grown by a radius in pixels of the design size;
    // the old glyph is freed. If no stroker can be made, the glyph keeps its shape.
    void Fatten(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(Handle, &stroker) != 0) return;
        FT_Stroker_Set(stroker, std::lround(pixels * PerPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
        FT_Stroker_Done(stroker);
    }

    const Assets& Source;
    FT_Library Handle = nullptr;
    /// FreeType reads from these for as long as the faces live.
    std::array<std::string, Names.size()> Files;
    std::array<FT_Face, Names.size()> Faces{};
};

std::optional<int> Fonts::Number(std::string_view name) {
    const auto* found = std::find(Names.data(), Names.data() + Names.size(), name);
    if (found == Names.data() + Names.size()) return std::nullopt;
    return static_cast<int>(found - Names.data());
}

Fonts::Fonts(const Assets& assets) : library_(std::make_unique<Library>(assets)) {}

Fonts::~Fonts() = default;

// Tries the wanted font, then the others in the order of Names, opening them only as far as
// needed. Index 0 is FreeType's missing glyph; if every font gives it, the wanted font is kept and
// the advance is that of its missing glyph.
Glyph Fonts::Find(char32_t character, int font) {
    const auto indexIn = [&](int number) { return FT_Get_Char_Index(library_->Face(number), character); };
    Glyph glyph{font, indexIn(font)};
    for (int other = 0; glyph.Index == 0 && other < std::ssize(Names); ++other) {
        if (const unsigned index = indexIn(other)) glyph = {other, index};
    }
    FT_Face face = library_->Face(glyph.Font);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph.Index, FT_LOAD_NO_SCALE, &advance);
    // The advance was asked for unscaled, in font units: 600 in a font of 1000 units per em gives
    // 0.6.
    glyph.Advance = static_cast<float>(advance) / face->units_per_EM;
    return glyph;
}

bool Fonts::CanDraw(std::string_view text) {
    // A line break needs no glyph. Starting from font 0 still covers every font, because Find
    // falls back to the rest. An empty text passes.
    return std::ranges::all_of(DecodeUtf8(text), [this](char32_t c) { return c == U'\n' || Find(c, 0).Index != 0; });
}

GlyphImage Fonts::Rasterize(const Glyph& glyph, Vector2 size, float outline) {
    FT_Face face = library_->Face(glyph.Font);
    FT_Glyph shape = nullptr;
    // Embedded bitmaps are refused because stroking and scaling need an outline.
    if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};

    // Done before scaling, so the rim is stretched along with the glyph. An outline of 0.05 is
    // 12.8 pixels here, and comes to 1.6 at a size of 32.
    if (outline > 0) library_->Fatten(shape, outline * DesignSize);
    // A size of 32 gives 32 * 65536 / 256 = 8192, which is 0.125 in FreeType's fixed point.
    const Vector2 scale = size * (PerScale / DesignSize);
    FT_Matrix matrix{std::lround(scale.x), 0, 0, std::lround(scale.y)};
    FT_Glyph_Transform(shape, &matrix, nullptr);
    GlyphImage image;
    // On success the outline is freed and shape becomes the bitmap, so the cast holds only inside
    // this branch. On failure shape is still the outline; either way it is freed once below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        image = ToImage(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return image;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const char unit : text) {
        const auto byte = static_cast<unsigned char>(unit);
        // The leading ones tell the kind of byte: none for ASCII, one for a continuation, more for
        // the start of a longer sequence. The bytes C3 A9 give 3, then 3 << 6 | 29 hex = E9 hex.
        // The text is not validated.
        const int ones = std::countl_one(byte);
        const char32_t bits = byte & (0x7Fu >> ones);
        if (ones == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6 | bits;
        } else {
            characters.push_back(bits);
        }
    }
    return characters;
}

}  // namespace Pellmire
