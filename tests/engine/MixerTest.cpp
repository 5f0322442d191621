/*
 * Plays clips through an AudioSource into a Mixer and checks the samples that Listen takes out of
 * it. Consecutive calls to Listen hear consecutive stretches of sound, so a call whose result is
 * dropped just lets time pass.
 */
#include "engine/audio/Mixer.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "support/Listening.h"

namespace Pellmire {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class MixerTest : public testing::Test {
protected:
    // Gives the clip a mixer of its own, so the result is a reference free of whatever the test is
    // playing.
    std::vector<float> Alone(const AudioClip& clip, float seconds) const {
        Mixer quiet(assets);
        AudioSource only(quiet);
        only.PlayOneShot(clip);
        return Listen(quiet, seconds);
    }

    const AudioClip bell{"bell"};
    /// Exactly a second long.
    const AudioClip motor{"motor", true};
    Assets assets{"assets"};
    Mixer mixer{assets};
    AudioSource source{mixer};
};

TEST_F(MixerTest, OneShotsOverlapOutlastAStopAndNeverRepeat) {
    source.PlayOneShot(bell);
    source.PlayOneShot(motor);
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();

    const auto both = Listen(mixer, 2);
    const auto first = Alone(bell, 2);
    const auto second = Alone(motor, 2);
    ASSERT_GT(std::min(Peak(first), Peak(second)), 0.1f);
    for (std::size_t i = 0; i < both.size(); ++i) ASSERT_NEAR(both[i], first[i] + second[i], 1e-6f) << i;
    EXPECT_EQ(Peak(Listen(mixer, 1)), 0);
}

TEST_F(MixerTest, ALoopRepeatsToTheSampleUntilItsClipIsSwappedForOneThatEnds) {
    source.SetClip(motor);
    source.Play();
    const auto round = Listen(mixer, 1);
    EXPECT_GT(Peak(round), 0.1f);
    // The motor lasts exactly a second, so the second round must match the first sample for
    // sample.
    EXPECT_TRUE(Listen(mixer, 1) == round);

    source.SetClip(bell);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(Peak(Listen(mixer, 3)), Peak(round));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Peak(Listen(mixer, 1)), 0);
}

TEST_F(MixerTest, VolumeScalesASourceAndAStopFadesInsteadOfCutting) {
    const float full = Peak(Alone(motor, 1));
    source.SetClip(motor);
    // A volume of 7 counts as 1: the peak below equals that of a plain one-shot.
    source.SetVolume(7);
    source.Play();
    EXPECT_FLOAT_EQ(Peak(Listen(mixer, 1)), full);

    source.SetVolume(0.25f);
    // The new volume is not reached at once, so a tenth of a second goes by before the peak is
    // measured.
    Listen(mixer, 0.1f);
    EXPECT_FLOAT_EQ(Peak(Listen(mixer, 1)), full / 4);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_GT(Peak(Listen(mixer, 0.02f)), 0);
    EXPECT_EQ(Peak(Listen(mixer, 1)), 0);
}

TEST_F(MixerTest, APileOfSoundsDoesNotClip) {
    for (int i = 0; i < 4; ++i) source.PlayOneShot(bell);
    const float peak = Peak(Listen(mixer, 0.5f));
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1);
}

TEST_F(MixerTest, UnheardOneShotsGiveWayToNewOnesButASourceDoesNot) {
    source.SetClip(motor);
    source.Play();
    assets.Put("sounds/broken.ogg", "not a sound");
    source.PlayOneShot({"broken"});
    // The unreadable clip would throw once mixed. MaxVoices further one-shots push it out first,
    // while the looping motor keeps its voice.
    for (std::size_t i = 0; i < Mixer::MaxVoices; ++i) source.PlayOneShot(bell);
    EXPECT_NO_THROW(Listen(mixer, 0.1f));
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(MixerTest, AFileIsOpenedOnlyWhenItIsMixedAndABadOneIsNamed) {
    assets.Put("sounds/broken.ogg", "not a sound");
    // Asking for the clip does not throw; mixing it does.
    source.PlayOneShot({"broken"});
    EXPECT_THAT([&] { Listen(mixer, 0.1f); }, ThrowsMessage<ContentError>(HasSubstr("sounds/broken.ogg")));
}

}  // namespace
}  // namespace Pellmire
