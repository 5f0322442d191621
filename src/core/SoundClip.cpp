/*
 * Reads one clip from the object's settings and passes it on to the SoundManager, whose instance
 * must exist before a sound is switched on or off.
 */
#include "core/SoundClip.h"

#include "core/SoundManager.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"

namespace Pellmire {

void SoundClip::Load(const Field& settings) {
    _AudioClip = AudioClip::Read(settings, GetScene().GetResources().GetAssets());
}

void SoundClip::SoundOn() const {
    SoundManager::instance->PlayOnshot(_AudioClip);
}

void SoundClip::SoundLoopOn() const {
    SoundManager::instance->PlayLoop(_AudioClip, true);
}

void SoundClip::SoundLoopOff() const {
    SoundManager::instance->PlayLoop(_AudioClip, false);
}

}  // namespace Pellmire
