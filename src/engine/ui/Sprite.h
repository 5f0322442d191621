// A picture or a plain shape of the interface: a rectangle, with round corners up to a full circle.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace Pellmire {

struct SpriteStyle {
    /// None for a plain shape.
    std::string Picture;
    /// The picture's rim that is not stretched, in its own pixels, and that rim's width in units.
    float SlicePixels = 0;
    float SliceUnits = 0;
    Color Top{1};
    Color Bottom{1};
    float Round = 0;
    Rim Border;
    bool FillsScreen = false;
};

class Sprite : public Widget {
public:
    void Load(const Field& settings) override;

    const SpriteStyle& Style() const { return style_; }
    /// A name as in a scene file. Throws a ContentError if there is no such picture.
    void SetPicture(const std::string& name);

private:
    SpriteStyle style_;
};

}  // namespace Pellmire
