// The interface's fonts: which of them draws a character, how wide it is, and its pixels at any size.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Image.h"
#include "engine/math/Math.h"

namespace Pellmire {

struct Glyph {
    int Font = 0;
    /// 0 if no font has the character.
    unsigned Index = 0;
    /// As a part of the font's size.
    float Advance = 0;
};

struct GlyphImage {
    /// White, with the glyph as its alpha.
    Image Picture;
    /// The top left corner from the pen, in the picture's pixels, y up.
    Vector2 Corner{0};
};

class Fonts {
public:
    /// Each is the file "fonts/<name>.ttf" or ".otf", opened when it is first needed.
    static constexpr std::array<std::string_view, 5> Names{"Comfortaa", "NotoKorean", "NotoJapanese", "NotoSimplified",
                                                           "NotoTraditional"};
    static std::optional<int> Number(std::string_view name);

    explicit Fonts(const Assets& assets);
    ~Fonts();

    /// From `font` if it has the character, or else from the first that has.
    Glyph Find(char32_t character, int font);
    /// Whether every character of a UTF-8 text has a glyph.
    bool CanDraw(std::string_view text);

    /// `size` is the font's size in pixels along each axis; the glyph is made fatter all round by `outline` times that.
    GlyphImage Rasterize(const Glyph& glyph, Vector2 size, float outline);

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

/// The characters of a UTF-8 text.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Pellmire
