/*
 * Opens the default sound device without a callback and keeps its queue filled from the frame
 * loop. Each Feed mixes just as much as the queue lacks.
 */
#include "platform/host/AudioOutput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "platform/Host.h"

namespace Pellmire {

namespace {

constexpr int Channels = 2;
/// The device takes so many stereo samples at a time.
constexpr int BlockLength = 1024;
// At 60 frames a second three frames last 0.05 s, which is raised to 0.07; at 10 they last 0.3 s,
// which is cut to 0.25.
constexpr double ShortestQueueSeconds = 0.07, LongestQueueSeconds = 0.25;
constexpr double FramesQueued = 3;

}  // namespace

AudioOutput::AudioOutput(Host& host) {
    const SDL_AudioSpec format{
        .freq = Mixer::SampleRate, .format = AUDIO_F32SYS, .channels = Channels, .samples = BlockLength};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_) {
        // SDL opens a device paused.
        SDL_PauseAudioDevice(device_, 0);
    } else {
        host.Log(LogLevel::Warning, std::string("Playing without sound: ") + SDL_GetError());
    }
}

AudioOutput::~AudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Feed(Mixer& mixer, double frameSeconds) {
    if (!device_) return;
    const double seconds = std::clamp(FramesQueued * frameSeconds, ShortestQueueSeconds, LongestQueueSeconds);
    // Rounds down before it multiplies by the channels, so that left and right stay paired.
    const std::size_t wanted = static_cast<std::size_t>(seconds * Mixer::SampleRate) * Channels;
    // SDL counts in bytes, the mixer in single floats.
    const std::size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    if (queued >= wanted) return;

    samples_.resize(wanted - queued);
    mixer.Mix(samples_);
    SDL_QueueAudio(device_, samples_.data(), samples_.size() * sizeof(float));
}

}  // namespace Pellmire
