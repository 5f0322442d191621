// One channel of the mixer: it plays one clip at a time, and can be stopped and faded.
#pragma once

#include "engine/audio/AudioClip.h"

namespace Pellmire {

class Mixer;

class AudioSource {
public:
    /// The mixer must outlive the source.
    explicit AudioSource(Mixer& mixer) : mixer_(mixer) {}
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    const AudioClip& Clip() const { return clip_; }
    /// A playing source goes on with the new clip, from its start. The same clip again changes nothing.
    void SetClip(const AudioClip& clip);

    float Volume() const { return volume_; }
    /// Clamped to [0, 1].
    void SetVolume(float volume);

    /// From the clip's start.
    void Play();
    /// One-shots ring on.
    void Stop();
    /// A clip that does not loop ends once the mixer has mixed all of it.
    bool IsPlaying() const;

    /// Once, at the source's present volume, over whatever else is playing.
    void PlayOneShot(const AudioClip& clip);

private:
    Mixer& mixer_;
    AudioClip clip_;
    float volume_ = 1;
};

}  // namespace Pellmire
