// Sets a text into a box: breaks it into lines, shrinks it until it fits, and places each glyph.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Fonts.h"

namespace Pellmire {

struct TextStyle {
    int Font = 0;
    float Size = 32;
    /// From baseline to baseline, as a part of the size.
    float LineHeight = 1.3f;
    /// Where the text stands in its box: -1 is left or bottom, 1 right or top.
    Vector2 Align{0};
    bool Wraps = true;
};

struct TextLayout {
    struct Placed {
        Glyph Shape;
        /// The pen on the baseline, from the centre of the box.
        Vector2 Position;
    };

    /// Spaces are left out.
    std::vector<Placed> Glyphs;
    /// The font's size after shrinking.
    float Size = 0;
    int Lines = 0;
};

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vector2 box);

}  // namespace Pellmire
