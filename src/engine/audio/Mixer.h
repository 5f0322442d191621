// Sums whatever the audio sources are playing. There is no audio thread: the host pulls samples from the frame loop,
// and no file is read or decoded until it does.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Pellmire {

class Assets;
class AudioSource;
class SoundStream;

class Mixer {
public:
    static constexpr int SampleRate = 44100;
    /// With this many sounds playing, a new one takes the place of the oldest one-shot.
    static constexpr std::size_t MaxVoices = 16;

    explicit Mixer(const Assets& assets);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Overwrites the buffer with the next samples, left and right in turn, each within [-1, 1].
    void Mix(std::span<float> interleavedStereo);

    /// Is told the name of every sound as it starts, whether or not anything is mixed.
    std::function<void(const std::string& sound)> OnPlay;

private:
    friend class AudioSource;

    struct Voice {
        AudioClip Clip;
        /// Null for a one-shot, and for what its source has stopped.
        const AudioSource* Source = nullptr;
        float Gain = 1;
        /// It is fading out, since a wave that is cut off clicks.
        bool Released = false;
        bool Ended = false;
        std::unique_ptr<SoundStream> Stream;
    };

    void Start(const AudioClip& clip, const AudioSource* source, float gain);
    void Release(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    void Add(Voice& voice, std::span<float> interleavedStereo) const;

    const Assets& assets_;
    /// The oldest first.
    std::vector<Voice> voices_;
};

}  // namespace Pellmire
