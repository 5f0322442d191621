// Meshes that can be made again at will, the very same. While their object is hidden they are let go, and they are
// made again before it is shown: a room is kept for the rest of the run once it is made, and its meshes are most of
// what it weighs. Nothing reaches them meanwhile, since rays and drawing pass hidden objects by.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/mesh/Mesh.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class RemadeLooks : public Behaviour {
public:
    /// Makes the meshes afresh, in the order in which they are kept; it is given the owner.
    using Recipe = std::function<std::vector<std::shared_ptr<Mesh>>(const Object&)>;

    explicit RemadeLooks(Recipe recipe) : recipe_(std::move(recipe)) {}

    /// The meshes that the owner's models and colliders share, as the recipe makes them.
    void Keep(std::vector<std::shared_ptr<Mesh>> meshes) { meshes_ = std::move(meshes); }
    bool IsReleased() const { return released_; }

    void OnEnable() override { Restore(); }
    void OnDisable() override { Release(); }
    /// There are hundreds, and they have nothing to do in a step.
    bool IsStepped() const override { return false; }

private:
    void Release();
    void Restore();

    Recipe recipe_;
    std::vector<std::shared_ptr<Mesh>> meshes_;
    bool released_ = false;
};

}  // namespace Pellmire
