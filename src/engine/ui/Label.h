// A text of the interface. It wraps by its language's rules and shrinks until it fits its box.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace Pellmire {

class Label : public Widget {
public:
    void Load(const Field& settings) override;

    /// UTF-8. Setting the same text again costs nothing.
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    /// One of Fonts::Names; throws for any other. What that font lacks is drawn with the others.
    void SetFont(std::string_view name);
    std::string_view Font() const { return Fonts::Names.at(style_.Font); }

    Color Ink() const { return ink_; }
    const Rim& Outline() const { return outline_; }

    /// Worked out when it is first asked for after a change.
    const TextLayout& Layout(Fonts& fonts) const;
    /// Whether the text is still legible: it did not have to shrink below 55% of its size.
    bool Fits(Fonts& fonts) const;

private:
    std::string text_;
    TextStyle style_;
    Color ink_{1};
    Rim outline_;
    mutable TextLayout layout_;
    /// The box that `layout_` was made for; none after a change.
    mutable std::optional<Vector2> laidOutIn_;
};

}  // namespace Pellmire
