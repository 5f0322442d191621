#include "engine/ui/TextLayout.h"

#include <linebreak.h>

#include <algorithm>

// Lengths in this file are parts of the font's size, but for the box and the finished layout.

namespace Pellmire {
namespace {

/// The room that one line needs, and how far its baseline lies below its middle.
constexpr float LetterHeight = 1.1f;
constexpr float BaselineDrop = 0.36f;
constexpr float ShrinkStep = 0.96f;
constexpr int MostShrinkSteps = 80;

struct Letter {
    Glyph Shape;
    bool IsSpace = false;
    bool MayEndLine = false;
    bool EndsLine = false;
};

struct Line {
    std::size_t Begin = 0, End = 0;
    /// Without the spaces at its end.
    float Width = 0;
};

/// Unicode lets Korean and katakana break after any syllable, but they read better with their words kept whole.
bool IsWithinWord(char32_t before, char32_t after) {
    const auto isKatakana = [](char32_t letter) { return (letter >= U'ァ' && letter <= U'ヺ') || letter == U'ー'; };
    const bool hangulFollows = after >= U'가' && after <= U'힣';
    return (before != U' ' && hangulFollows) || (isKatakana(before) && isKatakana(after));
}

std::vector<Letter> ReadLetters(Fonts& fonts, std::string_view utf8, const TextStyle& style) {
    const std::u32string text = DecodeUtf8(utf8);
    const std::vector<utf32_t> units(text.begin(), text.end());
    std::vector<char> breaks(text.size());
    init_linebreak();
    set_linebreaks_utf32(units.data(), units.size(), nullptr, breaks.data());

    std::vector<Letter> letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool newline = text[i] == U'\n';
        const bool inWord = i + 1 < text.size() && IsWithinWord(text[i], text[i + 1]);
        letters.push_back({.Shape = newline ? Glyph{} : fonts.Find(text[i], style.Font),
                           .IsSpace = newline || text[i] == U' ',
                           .MayEndLine = style.Wraps && breaks[i] == LINEBREAK_ALLOWBREAK && !inWord,
                           .EndsLine = newline || i + 1 == text.size()});
    }
    return letters;
}

/// A word that is wider than `width` gets a line to itself.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float width) {
    std::vector<Line> lines;
    while (lines.empty() || lines.back().End < letters.size()) {
        const std::size_t begin = lines.empty() ? 0 : lines.back().End;
        Line line{begin, begin};
        float pen = 0;
        float inked = 0;
        for (std::size_t i = begin; i < letters.size(); ++i) {
            pen += letters[i].Shape.Advance;
            if (!letters[i].IsSpace) inked = pen;
            if (inked > width && line.End > begin) break;
            if (letters[i].MayEndLine || letters[i].EndsLine) line = {begin, i + 1, inked};
            if (letters[i].EndsLine) break;
        }
        lines.push_back(line);
    }
    return lines;
}

Vector2 Extent(const std::vector<Line>& lines, const TextStyle& style) {
    return {std::ranges::max(lines, {}, &Line::Width).Width, (lines.size() - 1) * style.LineHeight + LetterHeight};
}

/// The same number of lines, as even as they can be, so that no word is left alone on the last.
std::vector<Line> Balance(const std::vector<Letter>& letters, std::vector<Line> lines, const TextStyle& style) {
    constexpr float Narrowing = 0.01f;
    while (lines.size() > 1) {
        const float width = Extent(lines, style).x;
        std::vector<Line> narrower = BreakLines(letters, width - Narrowing);
        if (narrower.size() != lines.size() || Extent(narrower, style).x >= width) break;
        lines = std::move(narrower);
    }
    return lines;
}

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vector2 box) {
    TextLayout layout{{}, style.Size};
    if (text.empty()) return layout;

    const std::vector<Letter> letters = ReadLetters(fonts, text, style);
    std::vector<Line> lines;
    for (int step = 0;; ++step) {
        lines = BreakLines(letters, box.x / layout.Size);
        const Vector2 needed = Extent(lines, style) * layout.Size;
        if ((needed.x <= box.x && needed.y <= box.y) || step == MostShrinkSteps) break;
        layout.Size *= ShrinkStep;
    }
    if (style.Align.x == 0) lines = Balance(letters, std::move(lines), style);
    layout.Lines = static_cast<int>(lines.size());

    const Vector2 room = box / layout.Size;
    const float height = Extent(lines, style).y;
    Vector2 pen{0, style.Align.y * (room.y - height) / 2 + (height - LetterHeight) / 2 - BaselineDrop};
    for (const Line& line : lines) {
        pen.x = (style.Align.x * (room.x - line.Width) - line.Width) / 2;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            if (!letters[i].IsSpace) layout.Glyphs.push_back({letters[i].Shape, pen * layout.Size});
            pen.x += letters[i].Shape.Advance;
        }
        pen.y -= style.LineHeight;
    }
    return layout;
}

}  // namespace Pellmire
