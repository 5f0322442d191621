/*
 * Maps names to factories for components and to binders for operations, with the engine's own
 * components entered at construction. Make creates a new component from a field's key, and Bind
 * ties an operation to the component that a given scene holds. Unknown names fail at the field.
 */
#include "engine/content/Registry.h"

#include "engine/physics/Trigger.h"
#include "engine/render/Effect.h"
#include "engine/render/Light.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace Pellmire {

Registry::Registry() {
    AddComponent<Animator>("Animator");
    AddComponent<Backdrop>("Backdrop");
    AddComponent<Camera>("Camera");
    AddComponent<Effect>("Effect");
    AddComponent<Light>("Light");
    AddComponent<Trigger>("Trigger");

    AddComponent<Anchor>("Anchor");
    AddComponent<Button>("Button");
    AddComponent<Canvas>("Canvas");
    AddComponent<Label>("Label");
    AddComponent<Panel>("Panel");
    AddComponent<Sprite>("Sprite");
}

std::unique_ptr<Component> Registry::Make(const Field& settings) const {
    const auto factory = factories_.find(settings.Key());
    if (factory == factories_.end()) settings.Fail("unknown component");
    return factory->second();
}

Registry::Action Registry::Bind(const Field& name, Scene& scene) const {
    const auto binder = binders_.find(name.Text());
    if (binder == binders_.end()) name.Fail("unknown operation \"" + name.Text() + "\"");
    // The binder returns an empty action if the scene lacks the component, so this fails at
    // binding and not at the press. The action keeps a plain pointer to that component and must
    // not be called after it is gone.
    Action action = binder->second(scene);
    if (!action) name.Fail("the scene has no component for \"" + name.Text() + "\"");
    return action;
}

}  // namespace Pellmire
