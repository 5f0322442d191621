/*
 * Holds a channel's settings only: whether it plays is looked up in the mixer by this object's
 * address.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Mixer.h"

namespace Pellmire {

void AudioSource::SetClip(const AudioClip& clip) {
    if (clip == clip_) return;
    clip_ = clip;
    if (IsPlaying()) Play();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    // Without this, a second Play would leave two voices with this source, and Release finds just
    // the first.
    Stop();
    mixer_.Start(clip_, this, volume_);
}

void AudioSource::Stop() {
    mixer_.Release(*this);
}

bool AudioSource::IsPlaying() const {
    return mixer_.IsPlaying(*this);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    mixer_.Start(clip, nullptr, volume_);
}

}  // namespace Pellmire
