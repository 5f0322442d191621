// Flat outlines from text: the letters of the game's font, and paths written as in SVG.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/mesh/Curve.h"

namespace Pellmire {

class Assets;
class Field;

/// Words and digits in rooms are geometry, so that they stay sharp however close the player comes.
class Outlines {
public:
    explicit Outlines(const Assets& assets);
    ~Outlines();

    /// The field's text on one line, centred, with capitals `height` tall. Fails at a letter that the font lacks.
    std::vector<Curve> OfText(const Field& text, float height, Fineness fineness);

private:
    struct Font;
    std::unique_ptr<Font> font_;
};

/// The loops of a path of the commands M, L, H, V, Q, C and Z, with y up. Small letters are relative. Besides these,
/// "O x y radius" is a whole circle.
std::vector<Curve> ReadPath(const Field& path, Fineness fineness);

}  // namespace Pellmire
