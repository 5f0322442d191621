// A screen or a dialog: it fades as a whole, may keep touches from what lies behind it, and is the rectangle to which
// the anchors below it refer.
#pragma once

#include "engine/ui/Anchor.h"

namespace Pellmire {

class Panel : public Anchored {
public:
    void Load(const Field& settings) override;
    /// Lays out every anchor below.
    void LayOut() override;

    /// In the owner's frame: the screen, but for the edges that are tied elsewhere.
    Rect Area() const;

    /// Multiplied down the tree. At 0 nothing below takes a touch.
    float Alpha = 1;
    /// Whether it takes every touch, anywhere on the screen, that nothing in front of it takes.
    bool Blocks = false;
    /// While false, nothing below takes a touch, though it is still drawn.
    bool Touchable = true;
};

}  // namespace Pellmire
