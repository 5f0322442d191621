/*
 * Makes closed loops of points out of two kinds of text. Letters go through FreeType, which calls
 * Pen back with the outline of one glyph after another; paths are parsed by PathReader, one
 * command at a time. Both ways end alike: curves become points, and each loop is then simplified
 * and rid of repeated points.
 */
#include "engine/content/Outlines.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/content/Field.h"

namespace Pellmire {
namespace {

constexpr const char* FontFile = "fonts/Comfortaa.ttf";
constexpr std::size_t LongestText = 80;

/// Receives a glyph's outline from FreeType, in font units.
struct Pen {
    std::vector<Curve> Loops;
    // Where the current glyph starts on the line; OfText moves it on after each letter.
    float X = 0;

    static Pen& Of(void* pen) { return *static_cast<Pen*>(pen); }
    Vector4 At(const FT_Vector* point) const { return {X + static_cast<float>(point->x), point->y, 0, 0}; }

    // Opens a loop, which the other callbacks extend through back(). FreeType begins each contour
    // with a move, so there is a loop by then. Returning 0 lets the decomposition go on.
    static int Move(const FT_Vector* to, void* pen) {
        Of(pen).Loops.push_back({Of(pen).At(to)});
        return 0;
    }
    static int Line(const FT_Vector* to, void* pen) {
        Of(pen).Loops.back().push_back(Of(pen).At(to));
        return 0;
    }
    static int Conic(const FT_Vector* handle, const FT_Vector* to, void* pen) {
        AddBezier(Of(pen).Loops.back(), Of(pen).At(handle), Of(pen).At(to));
        return 0;
    }
    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* pen) {
        AddBezier(Of(pen).Loops.back(), Of(pen).At(first), Of(pen).At(second), Of(pen).At(to));
        return 0;
    }
};

class PathReader {
public:
    explicit PathReader(const Field& path) : path_(path) {
        std::string text = path.Text();
        std::ranges::replace(text, ',', ' ');
        // From the end to the start, so that an insertion shifts nothing that is still to be
        // visited. It also splits "1e3", so exponents are not accepted.
        for (std::size_t i = text.size(); i-- > 0;) {
            // Some libraries would read the C of "1C" as part of the number.
            if (std::isalpha(static_cast<unsigned char>(text[i]))) text.insert(i, " ");
        }
        stream_.str(text);
    }

    std::vector<Curve> Read() {
        char command = 0;
        while (!(stream_ >> std::ws).eof()) {
            // Without a letter the last command is repeated: "L 1 0 2 0" draws two lines.
            if (std::isalpha(stream_.peek())) command = static_cast<char>(stream_.get());
            relative_ = std::islower(command);
            Obey(static_cast<char>(std::toupper(command)));
            // As in SVG, further points after a move are lines.
            if (command == 'M' || command == 'm') command = relative_ ? 'l' : 'L';
            // Numbers straight after a Z have no command to repeat, and Obey fails on the 0.
            if (command == 'Z' || command == 'z') command = 0;
        }
        return loops_;
    }

private:
    float Number() {
        float number = 0;
        if (!(stream_ >> number) || std::abs(number) > 1e6f) path_.Fail("a number is missing from the path");
        return number;
    }

    // The x is read in a statement of its own, because C++ does not fix the order in which
    // arguments are evaluated. The points of one command all count from where the previous command
    // ended, as at_ moves only at the end of Obey.
    Vector4 Point() {
        const float x = Number();
        return Vector4(x, Number(), 0, 0) + (relative_ ? at_ : Vector4(0));
    }

    void Obey(char command) {
        if (command == 'M' || command == 'O') loops_.emplace_back();
        if (loops_.empty()) path_.Fail("a path begins with M or O");
        Curve& loop = loops_.back();
        if (command == 'M' || command == 'L') {
            loop.push_back(Point());
        } else if (command == 'H' || command == 'V') {
            // One coordinate changes and the other is kept: from (3, 4), "h 2" leads to (5, 4).
            const int axis = command == 'H' ? 0 : 1;
            loop.push_back(at_);
            loop.back()[axis] = Number() + (relative_ ? at_[axis] : 0);
        } else if (command == 'Q') {
            const Vector4 handle = Point();
            AddBezier(loop, handle, Point());
        } else if (command == 'C') {
            const Vector4 first = Point();
            const Vector4 second = Point();
            AddBezier(loop, first, second, Point());
        } else if (command == 'O') {
            const Vector4 centre = Point();
            const float radius = Number();
            for (int degrees = 0; degrees <= 360; degrees += 5) {
                loop.push_back(centre + Vector4(OnCircle(static_cast<float>(degrees)) * radius, 0, 0));
            }
        } else if (command == 'Z') {
            loop.push_back(loop.front());
        } else {
            path_.Fail("a path knows M, L, H, V, Q, C, O and Z");
        }
        at_ = loop.back();
    }

    const Field& path_;
    std::istringstream stream_;
    std::vector<Curve> loops_;
    Vector4 at_{0};
    bool relative_ = false;
};

}  // namespace

// The face reads from Bytes for as long as it lives, since FreeType does not copy a font in
// memory. Closing the library closes the face too, and Bytes goes after that.
struct Outlines::Font {
    std::string Bytes;
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;

    ~Font() { FT_Done_FreeType(Library); }
};

Outlines::Outlines(const Assets& assets) : font_(std::make_unique<Font>()) {
    font_->Bytes = assets.Read(FontFile);
    if (FT_Init_FreeType(&font_->Library) ||
        FT_New_Memory_Face(font_->Library, reinterpret_cast<const FT_Byte*>(font_->Bytes.data()),
                           static_cast<FT_Long>(font_->Bytes.size()), 0, &font_->Face)) {
        throw ContentError(std::string(FontFile) + ": not a font");
    }
}

Outlines::~Outlines() = default;

std::vector<Curve> Outlines::OfText(const Field& text, float height, Fineness fineness) {
    FT_Face face = font_->Face;
    // The height of a capital in font units is the measure for thickening, centring and scaling
    // alike.
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    const auto capital = static_cast<float>(face->glyph->metrics.horiBearingY);

    const std::string letters = text.Text();
    if (letters.size() > LongestText) text.Fail("the text is too long");
    const FT_Outline_Funcs drawing{Pen::Move, Pen::Line, Pen::Conic, Pen::Cubic, 0, 0};
    Pen pen;
    for (const char letter : letters) {
        // Bytes beyond ASCII fail here too, whether char is signed or not.
        if (letter < ' ' || letter > '~' || FT_Load_Char(face, letter, FT_LOAD_NO_SCALE)) {
            text.Fail("a room's text takes plain letters, digits and signs");
        }
        // Thickened, to read from across the room.
        FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(capital * 0.035f));
        FT_Outline_Decompose(&face->glyph->outline, &drawing, &pen);
        pen.X += static_cast<float>(face->glyph->advance.x) + capital * 0.035f;
    }

    // Small text gets a finer tolerance: at a height of 0.2 it is at most 0.003. The points are
    // scaled before they are simplified, so both are in the same units.
    fineness.Tolerance = std::min(fineness.Tolerance, std::abs(height) * 0.015f);
    for (Curve& loop : pen.Loops) {
        for (Vector4& point : loop) {
            // With capitals of 700 units, y = 700 * 1.035 / 2 = 362.25 becomes 0, and half the
            // summed advances becomes x = 0.
            point = (point - Vector4(pen.X, capital * 1.035f, 0, 0) / 2.0f) * (height / capital);
        }
        loop = WithoutRepeats(Simplified(loop, fineness), true);
    }
    return pen.Loops;
}

std::vector<Curve> ReadPath(const Field& path, Fineness fineness) {
    std::vector<Curve> loops = PathReader(path).Read();
    for (Curve& loop : loops) loop = WithoutRepeats(Simplified(loop, fineness), true);
    return loops;
}

}  // namespace Pellmire
