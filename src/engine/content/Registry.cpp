#include "engine/content/Registry.h"

#include "engine/render/Effect.h"
#include "engine/render/Light.h"
#include "engine/scene/Camera.h"

namespace Pellmire {

Registry::Registry() {
    AddComponent<Backdrop>("Backdrop");
    AddComponent<Camera>("Camera");
    AddComponent<Effect>("Effect");
    AddComponent<Light>("Light");
}

std::unique_ptr<Component> Registry::Make(const Field& settings) const {
    const auto factory = factories_.find(settings.Key());
    if (factory == factories_.end()) settings.Fail("unknown component");
    return factory->second();
}

Registry::Action Registry::Bind(const Field& name, Scene& scene) const {
    const auto binder = binders_.find(name.Text());
    if (binder == binders_.end()) name.Fail("unknown operation \"" + name.Text() + "\"");
    Action action = binder->second(scene);
    if (!action) name.Fail("the scene has no component for \"" + name.Text() + "\"");
    return action;
}

}  // namespace Pellmire
