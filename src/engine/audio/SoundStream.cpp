/*
 * Hands out single frames from the decoder's latest packet and decodes another when that is used
 * up.
 */
#include "engine/audio/SoundStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/content/Assets.h"

namespace Pellmire {

// The decoder reads straight from the bytes of file_, which is therefore declared first: it is
// ready before the decoder opens and outlives it.
SoundStream::SoundStream(const std::string& path, std::string file, int sampleRate)
    : file_(std::move(file)),
      decoder_(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file_.data()),
                                      static_cast<int>(file_.size()), nullptr, nullptr),
               stb_vorbis_close) {
    if (!decoder_ || static_cast<int>(stb_vorbis_get_info(decoder_.get()).sample_rate) != sampleRate) {
        throw ContentError(path + ": the file is not Ogg Vorbis at " + std::to_string(sampleRate) + " Hz");
    }
}

std::optional<SoundStream::Frame> SoundStream::Next(bool loop) {
    // Both are 0 at first, so the first call decodes too.
    if (position_ == length_ && !DecodePacket()) {
        if (!loop) return {};
        stb_vorbis_seek_start(decoder_.get());
        if (!DecodePacket()) return {};
    }
    const int at = position_++;
    // A mono sound goes to both sides; channels after the second are not heard.
    return Frame{packet_[0][at], packet_[channels_ > 1 ? 1 : 0][at]};
}

bool SoundStream::DecodePacket() {
    position_ = 0;
    // The samples stay in the decoder's memory and hold only until its next call.
    length_ = stb_vorbis_get_frame_float(decoder_.get(), &channels_, &packet_);
    return length_ > 0;
}

}  // namespace Pellmire
