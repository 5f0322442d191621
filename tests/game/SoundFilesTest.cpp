// The rendered sounds themselves, as the mixer plays them.
#include <gtest/gtest.h>

#include <complex>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "support/Listening.h"

namespace Pellmire {
namespace {

// The number of samples in ten milliseconds.
constexpr std::size_t Hundredth = Mixer::SampleRate / 100;

/// How much of a frequency there is in the samples.
double Strength(std::span<const float> samples, double hertz) {
    // A step of one sample turns the phase by this angle. Multiplying the sum by it before adding
    // each sample evaluates the Fourier sum at any frequency, not only at the bins of a transform.
    // The sum runs backwards in phase, which does not change its magnitude. It is not divided by
    // the length, so only strengths from the same samples can be compared.
    const auto turn = std::polar(1.0, 2 * std::numbers::pi * hertz / Mixer::SampleRate);
    std::complex<double> sum;
    for (const float sample : samples) sum = sum * turn + static_cast<double>(sample);
    return std::abs(sum);
}

class SoundFilesTest : public testing::Test {
protected:
    // Every call has a mixer of its own, so nothing of an earlier sound is left in the result.
    std::vector<float> Play(const AudioClip& clip, float seconds) {
        Mixer mixer(assets);
        AudioSource source(mixer);
        source.SetClip(clip);
        source.Play();
        return Listen(mixer, seconds);
    }

    Assets assets{"assets"};
};

TEST_F(SoundFilesTest, EveryEffectStartsAtOnceAndLeavesHeadroom) {
    const auto names = assets.List("sounds");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        if (name.starts_with("music/")) continue;
        const auto samples = Play({name}, 5);
        // The first 20 milliseconds must already hold some signal, or the effect would lag behind
        // its cause.
        EXPECT_GT(Peak(std::span(samples).first(2 * Hundredth)), 0.001f) << name;
        EXPECT_GT(Peak(samples), 0.1f) << name;
        EXPECT_LT(Peak(samples), 0.85f) << name;
    }
}

TEST_F(SoundFilesTest, LoopsCloseWithoutAGapOrAClick) {
    // Lengths are in whole seconds, so the seam falls exactly on a sample.
    const std::pair<std::string, std::size_t> loops[] = {
        {"music/meadow", 60}, {"music/harbour", 48}, {"music/attic", 60}, {"motor", 1}};
    for (const auto& [name, seconds] : loops) {
        // One second more than the loop's length brings the start of the second round into the
        // samples.
        const auto played = Play({name, true}, static_cast<float>(seconds + 1));
        const std::span samples(played);
        const std::size_t seam = seconds * Mixer::SampleRate;
        // Exact equality shows that the second round begins on the very sample where the first
        // ends. The later checks mean nothing if the seam is elsewhere, so a failure ends the
        // test.
        ASSERT_TRUE(std::ranges::equal(samples.first(Hundredth), samples.subspan(seam, Hundredth))) << name;
        const auto before = samples.subspan(seam - Hundredth, Hundredth);
        const auto after = samples.subspan(seam, Hundredth);
        // Silence on either side of the seam would be heard as a gap.
        EXPECT_GT(std::min(Peak(before), Peak(after)), 0.003f) << name;
        // The step across the seam is measured against the steps within ten milliseconds on both
        // sides, so a loud loop may have a larger one than a quiet loop.
        EXPECT_LT(GreatestJump(samples.subspan(seam - 1, 2)), 2 * std::max(GreatestJump(before), GreatestJump(after)))
            << name;
    }
}

TEST_F(SoundFilesTest, TheXylophoneIsACMajorScale) {
    constexpr double TrebleC = 523.25;
    constexpr std::array Semitones{0, 2, 4, 5, 7, 9, 11, 12};
    for (std::size_t bar = 0; bar < Semitones.size(); ++bar) {
        const auto samples = Play({"xylophone-" + std::to_string(bar)}, 0.3f);
        int loudestCents = 0;
        double loudest = 0;
        // The scan covers the octave from 0 to 1200 cents and 200 cents beyond each end, so a bar
        // that is badly out of tune is found where it is and not at the edge.
        for (int cents = -200; cents <= 1400; cents += 5) {
            const double strength = Strength(samples, TrebleC * std::exp2(cents / 1200.0));
            if (strength <= loudest) continue;
            loudest = strength;
            loudestCents = cents;
        }
        // Bar 4, for example, is 7 semitones up and must peak at 700 cents, or about 784 Hz. The
        // tolerance is a tenth of a semitone, two steps of the scan.
        EXPECT_NEAR(loudestCents, 100 * Semitones[bar], 10) << bar;
    }
}

}  // namespace
}  // namespace Pellmire
