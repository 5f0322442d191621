#include "engine/content/RemadeLooks.h"

#include <stdexcept>

#include "engine/scene/Object.h"

namespace Pellmire {

void RemadeLooks::Release() {
    // In place, since the models and colliders hold these very meshes.
    for (const std::shared_ptr<Mesh>& mesh : meshes_) *mesh = Mesh();
    released_ = true;
}

void RemadeLooks::Restore() {
    if (!released_) return;
    std::vector<std::shared_ptr<Mesh>> fresh = recipe_(Owner());
    if (fresh.size() != meshes_.size()) {
        throw std::logic_error("\"" + Owner().Path() + "\" is made of other meshes than before");
    }
    for (std::size_t i = 0; i < fresh.size(); ++i) *meshes_[i] = std::move(*fresh[i]);
    released_ = false;
}

}  // namespace Pellmire
