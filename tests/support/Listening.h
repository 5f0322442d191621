// Pulls sound from a mixer as a host does, and measures it.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/Mixer.h"

namespace Pellmire {

/// The left channel of the next `seconds`.
inline std::vector<float> Listen(Mixer& mixer, float seconds) {
    std::vector<float> left(static_cast<std::size_t>(std::lround(seconds * Mixer::SampleRate)));
    std::vector<float> stereo(2 * left.size());
    mixer.Mix(stereo);
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
}

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The greatest jump from one sample to the next. A click is a jump far greater than those round it.
inline float GreatestJump(std::span<const float> samples) {
    float jump = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
    return jump;
}

}  // namespace Pellmire
