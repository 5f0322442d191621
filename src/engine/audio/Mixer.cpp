/*
 * Keeps a list of voices that sources start and release, and sums them into the host's buffer. A
 * voice starts without a stream, and the first Mix to reach it opens the file. It follows its
 * source's volume while it has one; a one-shot keeps the gain it began with.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundStream.h"
#include "engine/content/Assets.h"

namespace Pellmire {
namespace {

/// A gain glides to a new value instead of jumping there; from full to silent takes this long.
constexpr float GlideSeconds = 0.01f;
// At 44100 Hz the full glide takes 441 frames, so a step is about 0.0023.
constexpr float GlidePerFrame = 1 / (GlideSeconds * Mixer::SampleRate);

/// Samples up to this level pass as they are. Louder ones are bent towards 1, so a pile of sounds never clips.
constexpr float LimiterKnee = 0.75f;

// A sample of 1 exceeds the knee by 0.25 and comes out as 0.75 + 0.25 * tanh(1), about 0.94; the
// sign is kept.
float Limit(float sample) {
    constexpr float Headroom = 1 - LimiterKnee;
    const float excess = std::abs(sample) - LimiterKnee;
    return excess <= 0 ? sample : std::copysign(LimiterKnee + Headroom * std::tanh(excess / Headroom), sample);
}

}  // namespace

Mixer::Mixer(const Assets& assets) : assets_(assets) {
    voices_.reserve(MaxVoices);
}

// Defined here because destroying the voices needs the whole SoundStream type, which the header
// only declares.
Mixer::~Mixer() = default;

void Mixer::Mix(std::span<float> interleavedStereo) {
    std::ranges::fill(interleavedStereo, 0.0f);
    for (Voice& voice : voices_) Add(voice, interleavedStereo);
    std::erase_if(voices_, [](const Voice& voice) { return voice.Ended; });
    for (float& sample : interleavedStereo) sample = Limit(sample);
}

void Mixer::Add(Voice& voice, std::span<float> interleavedStereo) const {
    if (!voice.Stream) {
        const std::string path = voice.Clip.Path();
        voice.Stream = std::make_unique<SoundStream>(path, assets_.Read(path), SampleRate);
    }
    float target = voice.Released ? 0 : voice.Gain;
    // The pointer still holds, since a source releases its voice in its destructor.
    if (voice.Source) target = voice.Source->Volume();

    for (std::size_t at = 0; at + 1 < interleavedStereo.size(); at += 2) {
        const auto frame = voice.Stream->Next(voice.Clip.Loop);
        voice.Gain = std::clamp(target, voice.Gain - GlidePerFrame, voice.Gain + GlidePerFrame);
        // The clamp lands exactly on 0, so the comparison is sound. A source at volume 0 is not
        // released and plays on silently.
        voice.Ended = !frame || (voice.Released && voice.Gain == 0);
        if (!frame || voice.Ended) return;
        interleavedStereo[at] += (*frame)[0] * voice.Gain;
        interleavedStereo[at + 1] += (*frame)[1] * voice.Gain;
    }
}

void Mixer::Start(const AudioClip& clip, const AudioSource* source, float gain) {
    if (clip.Name.empty()) return;
    if (voices_.size() >= MaxVoices) {
        // A stopped voice that is still fading has no source either, so it can be taken too. If
        // every voice has a source, the list grows past MaxVoices.
        const auto oldest = std::ranges::find(voices_, nullptr, &Voice::Source);
        if (oldest != voices_.end()) voices_.erase(oldest);
    }
    // A looping one-shot could never be stopped, as Release needs a source to find it by.
    voices_.push_back({.Clip = {clip.Name, clip.Loop && source != nullptr}, .Source = source, .Gain = gain});
    if (OnPlay) OnPlay(clip.Name);
}

void Mixer::Release(const AudioSource& source) {
    const auto voice = std::ranges::find(voices_, &source, &Voice::Source);
    if (voice == voices_.end()) return;
    // A voice without a stream has not been heard yet, so it can go at once without a click.
    if (voice->Stream) {
        voice->Source = nullptr;
        voice->Released = true;
    } else {
        voices_.erase(voice);
    }
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::find(voices_, &source, &Voice::Source) != voices_.end();
}

}  // namespace Pellmire
