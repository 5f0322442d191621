// A place to press. It calls its operation when the finger is lifted inside it; the Canvas drives it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Widget.h"

namespace Pellmire {

class Button : public Component {
public:
    enum class Look { Normal, Pressed, Disabled };

    void Load(const Field& settings) override;

    /// In the owner's frame: its `size`, centred on what the owner's sprite draws with its shadow, or else the area of
    /// the owner's sprite or label.
    Rect Area() const;
    /// In the pixels of `Screen`.
    Rect ScreenRect() const { return ToScreen(Owner(), Area()); }
    /// How the widgets of the owner and all below it are drawn.
    Look CurrentLook() const;

    /// A disabled button does nothing, but still keeps the touch from what lies behind it.
    bool Enabled = true;
    /// Set by `do` in the file, or from code.
    std::function<void()> OnClick;

private:
    friend class Canvas;

    std::optional<Vector2> size_;
    bool changesLook_ = true;
    bool pressed_ = false;
};

}  // namespace Pellmire
