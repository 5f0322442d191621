/*
 * Owns the parts of a running game and passes each call on to them. The constructor fills the
 * registry and the content sources, then builds the main scene from them. Stepping and quitting go
 * to the scene first and to the platform after it.
 */
#include "app/Game.h"

#include "app/Content.h"
#include "app/Registration.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "platform/Platform.h"

namespace Pellmire {

/// Each part needs those above it for as long as it lives.
struct Game::Parts {
    Parts(Platform& platform, const Assets& assets, Screen screen, std::uint64_t seed)
        : Outside(platform), Sound(assets), Files(assets, Names), World(Files, screen, seed) {}

    Platform& Outside;
    Mixer Sound;
    Registry Names;
    Resources Files;
    Scene World;
};

Game::Game(Platform& platform, const Assets& assets, Screen screen, std::uint64_t seed)
    : parts_(std::make_unique<Parts>(platform, assets, screen, seed)) {
    // Names and sources must be in place before the scene is built, since scene files refer to
    // components and operations by name.
    RegisterGame(parts_->Names, platform, parts_->Sound);
    AddContent(parts_->Files);
    parts_->Files.Build("scene/Main", parts_->World.Root());
}

// Defined here, where Parts is complete, as unique_ptr needs for deleting it.
Game::~Game() = default;

void Game::Step(const Input& input) {
    parts_->World.Step(input);
    parts_->Outside.Update();
}

void Game::LoseFocus() {
    parts_->World.LoseFocus();
}

void Game::Quit() {
    parts_->World.Quit();
    // Comes last, so that work which the scene starts while quitting is finished too.
    parts_->Outside.FinishPending();
}

Scene& Game::GetScene() {
    return parts_->World;
}

Mixer& Game::GetMixer() {
    return parts_->Sound;
}

}  // namespace Pellmire
