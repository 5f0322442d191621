// The sound device. It is fed from the frame loop, so nothing of the game is touched by another thread.
#pragma once

#include <cstdint>
#include <vector>

namespace Pellmire {

class Host;
class Mixer;

class AudioOutput {
public:
    /// Without a sound device it tells the log so, and stays silent.
    explicit AudioOutput(Host& host);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Tops up the device's queue. Slower frames need a longer one, at the price of later sounds.
    void Feed(Mixer& mixer, double frameSeconds);

private:
    std::uint32_t device_ = 0;
    std::vector<float> samples_;
};

}  // namespace Pellmire
