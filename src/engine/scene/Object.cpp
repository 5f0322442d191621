/*
 * Keeps the tree of objects, with two values that flow down it: the world matrix and whether an
 * object is shown. Matrices are lazy: setters end in MarkMoved, and WorldMatrix recomputes when
 * asked. Visibility is pushed at once: SetActive and SetParent go through RefreshShown, which
 * updates the flags and then tells the behaviours.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace Pellmire {

Object::Object(Scene& scene, Object* parent, std::string name)
    : scene_(scene), parent_(parent), name_(std::move(name)), shown_(!parent || parent->shown_) {}

std::string Object::Path() const {
    // The top object's own name is left out unless it is the one asked, so a path can be given to
    // TryChild on the top object.
    return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

Object& Object::AddChild(std::string name) {
    return *children_.emplace_back(std::make_unique<Object>(scene_, this, std::move(name)));
}

Object* Object::TryChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Object* next = nullptr;
    if (name == "..") {
        next = parent_;
    } else if (const auto child = std::ranges::find(children_, name, &Object::name_); child != children_.end()) {
        next = child->get();
    }
    return next && slash != std::string_view::npos ? next->TryChild(path.substr(slash + 1)) : next;
}

Object& Object::Child(std::string_view path) const {
    Object* child = TryChild(path);
    if (!child) throw std::runtime_error("there is no object \"" + Path() + "/" + std::string(path) + "\"");
    return *child;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(Object& parent, Keep keep) {
    if (&parent == parent_) return;
    // This also stops the top object, which has no parent_ to be taken from: everything in its
    // tree lies within it.
    if (parent.IsWithin(*this)) throw std::logic_error("\"" + Path() + "\" cannot be moved under itself");
    // Both must be read before the move, while the old parent still counts.
    const Matrix world = WorldMatrix();
    const Quaternion rotation = Rotation();

    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // The two lists differ, since the parent is a new one, so this leaves `self` valid; the
    // emptied slot is then erased.
    parent.children_.push_back(std::move(*self));
    siblings.erase(self);
    parent_ = &parent;
    MarkMoved();

    if (keep == Keep::WorldPose) {
        SetPosition(world[3]);
        SetRotation(rotation);
        // What remains of the old matrix once the new parent and rotation are divided out is the
        // scale, so the rotation must be set first. Under a parent scaled by 2, a world scale of 1
        // becomes 0.5. Skew that the diagonal cannot hold is dropped.
        const Matrix scale = Inverse(parent.WorldMatrix() * Pose{{}, local_.Rotation}.ToMatrix()) * world;
        SetLocalScale({scale[0][0], scale[1][1], scale[2][2]});
    }
    RefreshShown();
}

void Object::SetActive(bool active) {
    active_ = active;
    RefreshShown();
}

void Object::RefreshShown() {
    if (shown_ == (active_ && (!parent_ || parent_->shown_))) return;
    // All flags first, so that a behaviour that is told finds the whole tree in its new state.
    SpreadShown();
    NotifyBehaviours();
}

void Object::SpreadShown() {
    shown_ = active_ && (!parent_ || parent_->shown_);
    for (const auto& child : children_) {
        // An inactive child is hidden already, with all under it, and stays so.
        if (child->active_) child->SpreadShown();
    }
}

void Object::NotifyBehaviours() {
    // By index: a behaviour may add components and children when it is told.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get())) behaviour->FollowOwner();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyBehaviours();
}

void Object::MarkMoved() {
    // Everything under a moved object is marked too, because WorldMatrix clears a parent's mark
    // before the child's. Clearing a mark in any other order would leave stale matrices below.
    if (moved_) return;
    moved_ = true;
    for (const auto& child : children_) child->MarkMoved();
}

void Object::SetLocalPose(const Pose& pose) {
    local_ = pose;
    MarkMoved();
}

void Object::SetLocalPosition(Vector3 position) {
    local_.Position = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quaternion rotation) {
    // Keeps rounding errors from building up over repeated calls to Rotate.
    local_.Rotation = rotation.Normalized();
    MarkMoved();
}

void Object::SetLocalScale(Vector3 scale) {
    local_.Scale = scale;
    MarkMoved();
}

const Matrix& Object::WorldMatrix() const {
    if (moved_) {
        world_ = parent_ ? parent_->WorldMatrix() * local_.ToMatrix() : local_.ToMatrix();
        moved_ = false;
    }
    return world_;
}

Quaternion Object::Rotation() const {
    return parent_ ? parent_->Rotation() * local_.Rotation : local_.Rotation;
}

void Object::SetPosition(Vector3 position) {
    // A parent at x 3 with scale 2 turns world x 7 into local x 2. The parent's matrix needs an
    // inverse, so no scale above may be 0.
    SetLocalPosition(parent_ ? TransformPoint(Inverse(parent_->WorldMatrix()), position) : position);
}

void Object::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

void Object::Translate(Vector3 offset) {
    const Vector3 inWorld = Rotation() * offset;
    // As a vector, the offset takes on the parent's turn and scale but not its place: under a
    // scale of 2, a move of 1 adds 0.5.
    SetLocalPosition(local_.Position + (parent_ ? TransformVector(Inverse(parent_->WorldMatrix()), inWorld) : inWorld));
}

void Object::Rotate(Vector3 degrees) {
    SetLocalRotation(local_.Rotation * Quaternion::Euler(degrees));
}

Component& Object::Add(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // The scene gets a plain pointer, which stays valid as components_ grows because the component
    // itself does not move.
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) scene_.sleeping_.push_back(behaviour);
    return *components_.emplace_back(std::move(component));
}

void Object::FailMissing(const std::type_info& type) const {
    throw std::runtime_error("\"" + Path() + "\" has no component " + type.name());
}

}  // namespace Pellmire
