// What can be attached to an object: a Component only holds data, a Behaviour is also stepped.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Routine.h"

namespace Pellmire {

class Field;
class Object;
class Scene;
struct Input;

/// The logic advances in steps of this many seconds on any display.
inline constexpr float FrameTime = 1.0f / 60;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Reads what a scene file says under the component's name. All of that file's objects and components exist by
    /// now, shown or not, so this is also the place to bind parts. By default no settings are accepted.
    virtual void Load(const Field& settings);
    /// Then, for one that keeps lengths or places of its own: how the frame in which its entry's shapes are modelled
    /// lies in the owner's, so that they can be written in the file's units.
    virtual void Fit(const Matrix& /*fileFrame*/) {}

    Object& Owner() const { return *owner_; }
    Scene& GetScene() const;
    /// Whether the owner and all its ancestors are active.
    bool IsShown() const;

protected:
    /// The object at a path in a scene file: from the owner (".." goes up), or from the top if it begins with "/".
    Object& Reference(const Field& path) const;

private:
    friend class Object;
    Object* owner_ = nullptr;
};

class Behaviour : public Component {
public:
    /// Creation: once, shown or not, after every component of its file is loaded.
    virtual void Awake() {}
    /// Whenever the object comes to be shown, and hidden again.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// In each step, while shown, in this order. A behaviour that takes a touch for itself removes it in ReadInput.
    virtual void ReadInput(Input& /*input*/) {}
    /// Start-up: once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    virtual void OnFocusLost() {}
    virtual void OnQuit() {}

    /// In the contacts phase of each step, while the owner's trigger overlaps that of `other`.
    virtual void OnContactStay(Object& /*other*/) {}
    /// Once, in the first step in which they no longer overlap: moved apart, switched off or hidden.
    virtual void OnContactExit(Object& /*other*/) {}

    /// Lower goes first in every phase; equals go in the order of their creation.
    virtual int Order() const { return 0; }
    /// False keeps the behaviour out of the phases above: it is only woken, and told when it is shown and hidden.
    virtual bool IsStepped() const { return true; }

    /// Runs the routine up to its first wait. It ends when the owner is hidden.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Whether the scene is holding this behaviour still; see Scene::HoldAllBut.
    bool IsHeld() const;
    /// Whether it takes part in the phases of this step: shown, started and not held.
    bool IsRunning() const { return enabled_ && started_ && !IsHeld(); }
    virtual bool CanBeHeld() const { return true; }

private:
    friend class Object;
    friend class Scene;
    /// Sends OnEnable or OnDisable if the owner has been shown or hidden since the last one.
    void FollowOwner();

    bool awake_ = false;
    bool enabled_ = false;
    bool started_ = false;
};

}  // namespace Pellmire
