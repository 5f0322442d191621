/*
 * Passes a component's requests on to its owner and scene, and tells a behaviour when it is shown
 * or hidden. Routines are started in the scene under their behaviour, which lets FollowOwner end
 * them all on hiding.
 */
#include "engine/scene/Component.h"

#include "engine/content/Field.h"
#include "engine/scene/Scene.h"

namespace Pellmire {

void Component::Load(const Field& settings) {
    settings.Allow({});
}

Scene& Component::GetScene() const {
    return owner_->GetScene();
}

bool Component::IsShown() const {
    return owner_->IsShown();
}

Object& Component::Reference(const Field& path) const {
    const std::string text = path.Text();
    Object* found = text.starts_with('/') ? GetScene().Root().TryChild(text.substr(1)) : owner_->TryChild(text);
    if (!found) path.Fail("there is no object \"" + text + "\"");
    return *found;
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    return GetScene().routines_.Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) {
    GetScene().routines_.Stop(id);
}

void Behaviour::StopAllRoutines() {
    GetScene().routines_.StopAll(*this);
}

bool Behaviour::IsHeld() const {
    const Object* running = GetScene().onlyRunning_;
    return running && CanBeHeld() && !Owner().IsWithin(*running);
}

void Behaviour::FollowOwner() {
    if (!awake_ || enabled_ == IsShown()) return;
    // Switched before the callbacks, so that one that shows or hides the owner again finds the
    // flag up to date and is answered by a nested call.
    enabled_ = !enabled_;
    if (enabled_) {
        OnEnable();
    } else {
        StopAllRoutines();
        OnDisable();
    }
}

}  // namespace Pellmire
