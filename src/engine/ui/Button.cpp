#include "engine/ui/Button.h"

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/ui/Sprite.h"

namespace Pellmire {

void Button::Load(const Field& settings) {
    settings.Allow({"do", "text", "size", "enabled", "still"});
    Enabled = settings["enabled"].Flag(Enabled);
    changesLook_ = !settings["still"].Flag(false);
    if (settings["size"]) {
        size_ = ReadSize(settings["size"], GetScene());
    } else if (!Owner().TryGet<Widget>()) {
        settings.Fail("a button needs a size, or a sprite or label beside it");
    }
    const Field names = settings["do"];
    if (!names) return;
    std::vector<Registry::Action> actions;
    for (const Field& name : names.IsList() ? names.Items() : std::vector{names}) {
        actions.push_back(GetScene().GetResources().GetRegistry().Bind(name, GetScene()));
    }
    OnClick = [this, actions, text = settings["text"].Text("")] {
        for (const Registry::Action& action : actions) action(Owner(), text);
    };
}

Rect Button::Area() const {
    const Sprite* sprite = Owner().TryGet<Sprite>();
    if (!size_) return (sprite ? static_cast<const Widget&>(*sprite) : Owner().Get<Widget>()).Area();
    // A shadow hangs the picture lower on the side that it falls to. Centred on the picture alone, the area would reach
    // less far past the shadow's edge than past the other, and a finger on that edge would miss.
    const bool shaded = sprite && sprite->Shadow().Shade.a > 0;
    return Rect::Around(shaded ? sprite->Shadow().Offset / 2.0f : Vector2(0), *size_);
}

Button::Look Button::CurrentLook() const {
    if (!changesLook_) return Look::Normal;
    if (!Enabled) return Look::Disabled;
    return pressed_ ? Look::Pressed : Look::Normal;
}

}  // namespace Pellmire
