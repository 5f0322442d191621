// An Ogg Vorbis file, decoded piece by piece as it is heard.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

struct stb_vorbis;

namespace Pellmire {

class SoundStream {
public:
    using Frame = std::array<float, 2>;

    /// Throws a ContentError, naming `path`, unless `file` is Ogg Vorbis at `sampleRate`.
    SoundStream(const std::string& path, std::string file, int sampleRate);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// The next left and right samples; nothing at the end, unless `loop` goes on from the start.
    std::optional<Frame> Next(bool loop);

private:
    bool DecodePacket();

    std::string file_;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
    /// The decoder's latest packet, one array a channel.
    float** packet_ = nullptr;
    int channels_ = 0;
    int length_ = 0;
    int position_ = 0;
};

}  // namespace Pellmire
