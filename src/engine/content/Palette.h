// The named colours of the files in "palettes/". Those of "common" go by their bare names, the others as
// "file.name". Steps make a shade: "oak-2" is darker and "oak+1" lighter. "ink/40" is 40% opaque.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace Pellmire {

class Assets;

class Palette {
public:
    explicit Palette(const Assets& assets);

    std::optional<Color> Find(std::string_view name) const;

private:
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace Pellmire
