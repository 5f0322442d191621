/*
 * Holds a text with its style and keeps the finished layout until something it depends on changes.
 * SetText and SetFont clear laidOutIn_, while a new box size is noticed by comparison in Layout,
 * so stretching the widget needs no further call.
 */
#include "engine/ui/Label.h"

#include "engine/content/Field.h"

namespace Pellmire {

void Label::Load(const Field& settings) {
    constexpr float DefaultWidth = 640;
    constexpr float DefaultHeightPerSize = 1.5f;

    settings.Allow({"text", "size", "box", "color", "align", "valign", "wrap", "line-height", "font", "outline",
                    "shadow", "offset"});
    LoadShared(settings);
    text_ = settings["text"].Text(text_);
    style_.Size = settings["size"].Number(style_.Size);
    // Written as a negation so that NaN is refused too.
    if (!(style_.Size > 0)) settings["size"].Fail("must be above 0");
    style_.LineHeight = settings["line-height"].Number(style_.LineHeight);
    style_.Wraps = settings["wrap"].Flag(true);
    // The choice's index less 1 gives -1, 0 or 1, so "centre" is 0.
    if (const Field align = settings["align"]) style_.Align.x = align.Choice({"left", "centre", "right"}) - 1.0f;
    if (const Field align = settings["valign"]) style_.Align.y = align.Choice({"bottom", "middle", "top"}) - 1.0f;
    if (const Field font = settings["font"]) {
        const std::optional<int> number = Fonts::Number(font.Text());
        if (!number) font.Fail("unknown font");
        style_.Font = *number;
    }
    // Needs the size read above: with 40, the default box is 640 by 60.
    SetSize(settings["box"].Vec2({DefaultWidth, style_.Size * DefaultHeightPerSize}));
    ink_ = settings["color"].AsColor(ink_);
    outline_ = ReadRim(settings["outline"]);
}

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    laidOutIn_.reset();
}

void Label::SetFont(std::string_view name) {
    const std::optional<int> number = Fonts::Number(name);
    // Thrown before the style is touched, so the label keeps its font.
    if (!number) throw ContentError(Owner().Path() + ": unknown font \"" + std::string(name) + "\"");
    if (*number == style_.Font) return;
    style_.Font = *number;
    laidOutIn_.reset();
}

const TextLayout& Label::Layout(Fonts& fonts) const {
    // An empty laidOutIn_ differs from every size, so a cleared cache is always rebuilt.
    if (laidOutIn_ != Size()) {
        layout_ = LayOutText(fonts, text_, style_, Size());
        laidOutIn_ = Size();
    }
    return layout_;
}

bool Label::Fits(Fonts& fonts) const {
    constexpr float SmallestLegible = 0.55f;
    // At a size of 40, a text shrunk to 24 passes and one shrunk to 20 does not.
    return Layout(fonts).Size >= style_.Size * SmallestLegible;
}

}  // namespace Pellmire
