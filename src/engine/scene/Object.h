// A node of the scene: a name, a transform, children and components. Objects live as long as their scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class Object {
public:
    Object(Scene& scene, Object* parent, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Scene& GetScene() const { return scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down to this one, joined by "/".
    std::string Path() const;

    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    Object& AddChild(std::string name);
    /// The object at a path such as "Box/Top", hidden or not; ".." goes up. Throws, naming the path, if there is none.
    Object& Child(std::string_view path) const;
    Object& Child(int number) const { return Child(std::to_string(number)); }
    Object* TryChild(std::string_view path) const;
    /// Whether this is `ancestor` or lies somewhere under it.
    bool IsWithin(const Object& ancestor) const;

    enum class Keep { LocalPose, WorldPose };
    void SetParent(Object& parent, Keep keep = Keep::LocalPose);

    /// The object's own flag. It is shown while it and all its ancestors are active.
    bool IsActive() const { return active_; }
    bool IsShown() const { return shown_; }
    void SetActive(bool active);

    const Pose& LocalPose() const { return local_; }
    Vector3 LocalPosition() const { return local_.Position; }
    Quaternion LocalRotation() const { return local_.Rotation; }
    Vector3 LocalEulerAngles() const { return local_.Rotation.EulerAngles(); }
    Vector3 LocalScale() const { return local_.Scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalScale(Vector3 scale);

    /// In the world. The rotation is the product of the rotations from the top, and ignores scale.
    const Matrix& WorldMatrix() const;
    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    /// Moves along the object's own axes, in world units.
    void Translate(Vector3 offset);
    /// Turns about the object's own axes.
    void Rotate(Vector3 degrees);

    /// A behaviour that is added from code is woken at the next step, or by Scene::Wake.
    Component& Add(std::unique_ptr<Component> component);
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    template <class T>
    T* TryGet() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Throws, naming the path, if the object has no such component.
    template <class T>
    T& Get() const {
        T* found = TryGet<T>();
        if (!found) FailMissing(typeid(T));
        return *found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls `visit` on this object and all under it, parents first.
    template <class Visitor>
    void ForEach(const Visitor& visit) {
        visit(*this);
        for (const auto& child : children_) child->ForEach(visit);
    }

    /// The same for those that are shown.
    template <class Visitor>
    void ForEachShown(const Visitor& visit) {
        if (!shown_) return;
        visit(*this);
        for (const auto& child : children_) child->ForEachShown(visit);
    }

private:
    [[noreturn]] void FailMissing(const std::type_info& type) const;
    void MarkMoved();
    void RefreshShown();
    void SpreadShown();
    void NotifyBehaviours();

    Scene& scene_;
    Object* parent_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_;
    mutable Matrix world_{1};
    mutable bool moved_ = true;
    bool active_ = true;
    bool shown_;
};

}  // namespace Pellmire
