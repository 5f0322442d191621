/*
 * Finds the shared scene objects at load, fits the background to the screen, plays the touch
 * effect and saves the progress on quitting.
 */
#include "core/GameManager.h"

#include "core/SoundClip.h"
#include "engine/render/Effect.h"
#include "engine/scene/Scene.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

constexpr float BackgroundWidth = 9;

}  // namespace

void GameManager::Load(const Field& settings) {
    Behaviour::Load(settings);
    Back = &GetScene().Find("Back");
    TouchEffect = &GetScene().Find("TouchEffect");
    // The height follows the screen: a ratio of 2 gives 9 by 18.
    Back->SetLocalScale({BackgroundWidth, BackgroundWidth * GetScene().GetScreen().Ratio(), 1});
}

void GameManager::OnQuit() {
    MultiplayManager::Instance->SaveProgress();
}

void GameManager::PlayTouchEffect(Vector3 position) const {
    TouchEffect->Get<SoundClip>().SoundOn();
    // Moved before it is activated, so that it does not show up at its previous place.
    TouchEffect->SetPosition(position);
    TouchEffect->SetActive(true);
    TouchEffect->Get<Effect>().Play();
}

}  // namespace Pellmire
