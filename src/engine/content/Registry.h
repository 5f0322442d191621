// The names by which scene files ask for components, and by which their buttons call operations.
#pragma once

#include <functional>
#include <map>
#include <type_traits>

#include "engine/content/Field.h"
#include "engine/scene/Scene.h"

namespace Pellmire {

class Registry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    /// Gets the object that was pressed and the text that its button carries.
    using Action = std::function<void(Object& pressed, const std::string& text)>;

    /// Knows the engine's own components.
    Registry();

    /// The arguments go to the constructor by reference, and must outlive the registry.
    template <class T, class... Arguments>
    void AddComponent(const std::string& name, Arguments&... arguments) {
        AddFactory(name, [&arguments...] { return std::make_unique<T>(arguments...); });
    }
    void AddFactory(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

    /// An operation of the scene's one component of type T. It takes nothing, the pressed object, the button's text,
    /// or that text as a number.
    template <class T, class... Parameter>
    void AddOperation(const std::string& name, void (T::*operation)(Parameter...)) {
        binders_[name] = [operation](Scene& scene) -> Action {
            T* target = scene.FindComponent<T>();
            if (!target) return {};
            return [target, operation]([[maybe_unused]] Object& pressed, [[maybe_unused]] const std::string& text) {
                (target->*operation)(Argument<Parameter>(pressed, text)...);
            };
        };
    }

    /// The component named by the field's key; fails there if there is no such kind.
    std::unique_ptr<Component> Make(const Field& settings) const;
    /// The operation named by the field's text; fails there if it is unknown or the scene lacks its component.
    Action Bind(const Field& name, Scene& scene) const;

private:
    template <class Parameter>
    static decltype(auto) Argument(Object& pressed, const std::string& text) {
        if constexpr (std::is_same_v<std::remove_cvref_t<Parameter>, Object>) {
            return (pressed);
        } else if constexpr (std::is_same_v<Parameter, int>) {
            return std::stoi(text);
        } else {
            return (text);
        }
    }

    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, std::function<Action(Scene&)>, std::less<>> binders_;
};

}  // namespace Pellmire
