// A picture's pixels, read from the PNG that the build makes of its SVG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Pellmire {

class Assets;
class Field;

struct Image {
    int Width = 0;
    int Height = 0;
    /// Red, green, blue and alpha, rows from the top. The colours are multiplied by the alpha, so edges filter cleanly.
    std::vector<std::uint8_t> Pixels;

    static bool Exists(const Assets& assets, const std::string& name);
    /// The picture "pictures/<name>.png". Throws a ContentError if it cannot be read.
    static Image Load(const Assets& assets, const std::string& name);
};

/// The picture that a field names; fails there if there is none.
std::string PictureName(const Assets& assets, const Field& name);

}  // namespace Pellmire
