/*
 * Builds a small scene with a sound manager and two sounding objects, then steps scene and mixer
 * together and checks both the volumes that are set and the samples that come out. The tests act
 * through the game's record, the manager's singleton and the objects' clips, and a hook on the
 * mixer logs the name of every sound started after the build. Music is followed through its launch
 * fade, its switch and its track changes, effects through their switch, and loops through start,
 * replacement and stop. Time passes only in steps, so a change that the manager makes in its
 * update needs at least one step before it can be heard.
 */
#include "core/SoundManager.h"

#include <gmock/gmock.h>

#include "app/ConfiguredSettings.h"
#include "core/SoundClip.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "services/MultiplayManager.h"
#include "support/Listening.h"
#include "support/ScriptedServices.h"
#include "support/TestHost.h"

namespace Pellmire {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The place in the BGM list is the number that ChangeBGM takes, counted from 0. Only the crane's
// sound is marked as a loop.
constexpr const char* SoundScene = R"(
MultiplayManager:
SoundManager: {BGM: [music/meadow, music/harbour, music/attic]}
parts:
  - {name: Button, SoundClip: click}
  - {name: Crane, SoundClip: {sound: motor, loop: true}}
)";

class SoundManagerTest : public testing::Test {
protected:
    // The components must be registered before the build looks them up by name. The hook is set
    // after it, so the music that starts with the scene is not in the log.
    SoundManagerTest() {
        registry.AddComponent<MultiplayManager>("MultiplayManager", services.GetPlatform());
        registry.AddComponent<SoundManager>("SoundManager", mixer);
        registry.AddComponent<SoundClip>("SoundClip");
        assets.Put("Sound.yaml", SoundScene);
        resources.Build("Sound", scene.Root());
        mixer.OnPlay = [this](const std::string& sound) { played.push_back(sound); };
    }

    /// Steps and mixes, and returns the peak of what was heard.
    float Wait(float seconds) {
        float peak = 0;
        // The mixer is read for one frame after each step, which keeps its time level with the
        // scene's and lets each volume change be heard in the frame it belongs to.
        for (long steps = std::lround(seconds / FrameTime); steps > 0; --steps) {
            scene.Step({});
            peak = std::max(peak, Peak(Listen(mixer, FrameTime)));
        }
        return peak;
    }

    // Both halves are needed: a changed record alone does not stop the music, as the test of an
    // arriving record shows.
    static void SwitchMusic(bool on) {
        Record().BGMSoundOn = on;
        SoundManager::instance->BGMSoundOnOff();
    }

    static const AudioSource& Music() { return SoundManager::instance->_AudioSource; }
    const SoundClip& Sound(const char* object) const { return scene.Find(object).Get<SoundClip>(); }

    // The order matters. Members further down hold references to those above, and the scene must
    // be destroyed before the mixer that its components play through.
    TestHost host;
    BuildSettings settings = ConfiguredSettings();
    ScriptedServices services{host, settings};
    Assets assets{"assets"};
    Mixer mixer{assets};
    Registry registry;
    Resources resources{assets, registry};
    Scene scene{resources, Screen{}, 1};
    std::vector<std::string> played;
};

TEST_F(SoundManagerTest, MusicFadesInOverTwoSecondsAtLaunchAndNeverEnds) {
    EXPECT_EQ(Music().Volume(), 0);
    Wait(1);
    // One second of a two-second fade gives half the volume.
    EXPECT_NEAR(Music().Volume(), 0.5f, 0.01f);
    Wait(1.1f);
    EXPECT_EQ(Music().Volume(), 1);
    EXPECT_FALSE(SoundManager::instance->GameStart);
    // With this wait more than a minute has passed, longer than the 60 seconds of the first track,
    // so anything still heard comes from its repeat.
    Wait(60);
    EXPECT_GT(Wait(1), 0.02f);
}

TEST_F(SoundManagerTest, TheStoredSwitchRestartsTheTrackAndItsFadeAddsToTheLaunchFade) {
    SwitchMusic(true);
    // Clearing after the switch shows that the track is started by a later step and not within the
    // call.
    played.clear();
    Wait(0.5f);
    EXPECT_THAT(played, ElementsAre("music/meadow"));
    // Half a second adds 0.25 from the launch fade of two seconds and 0.5 from the switch's fade
    // of one second.
    EXPECT_NEAR(Music().Volume(), 0.75f, 0.05f);
}

TEST_F(SoundManagerTest, ATrackChangeFadesOutForASecondAndInForASecond) {
    Wait(2.1f);
    // Track 0 is already playing, 3 and -1 lie outside the list of three, and "1x" is not wholly a
    // number. None of them may begin a fade.
    for (const char* noChange : {"0", "3", "-1", "1x", ""}) SoundManager::instance->ChangeBGM(noChange);
    Wait(0.5f);
    EXPECT_EQ(Music().Volume(), 1);

    SoundManager::instance->ChangeBGM("2");
    Wait(0.9f);
    // After 0.9 seconds of fading out, 0.1 is left and the new track has not started. It starts at
    // silence, and 0.6 seconds later, 1.5 in all, the volume is halfway up again.
    EXPECT_NEAR(Music().Volume(), 0.1f, 0.01f);
    EXPECT_THAT(played, IsEmpty());
    Wait(0.6f);
    EXPECT_THAT(played, ElementsAre("music/attic"));
    EXPECT_NEAR(Music().Volume(), 0.5f, 0.04f);
    Wait(0.6f);
    EXPECT_EQ(SoundManager::instance->ChangeStart, SoundManager::Change::None);
    EXPECT_EQ(Music().Volume(), 1);
}

TEST_F(SoundManagerTest, MusicStopsAtOnceAndComesBackFromSilence) {
    Wait(2.1f);
    SwitchMusic(false);
    Wait(FrameTime);
    EXPECT_EQ(Wait(1), 0);

    SwitchMusic(true);
    // Listening without a step shows that the track restarts at volume zero. Otherwise a short
    // burst would be heard before the first update of the fade.
    EXPECT_EQ(Peak(Listen(mixer, 0.1f)), 0);
    EXPECT_GT(Wait(0.5f), 0);
    EXPECT_NEAR(Music().Volume(), 0.5f, 0.04f);
}

TEST_F(SoundManagerTest, ARecordThatArrivesWithMusicOffOnlyHoldsTheFade) {
    Wait(1);
    // Sets the record without telling the manager, as when a stored record is replaced during
    // play. The music goes on at the volume reached so far.
    Record().BGMSoundOn = false;
    EXPECT_GT(Wait(1), 0);
    EXPECT_NEAR(Music().Volume(), 0.5f, 0.01f);
}

TEST_F(SoundManagerTest, EffectsFollowTheirSwitchEvenFromAHiddenObject) {
    scene.Find("Button").SetActive(false);
    Sound("Button").SoundOn();
    Record().SoundOn = false;
    Sound("Button").SoundOn();
    Sound("Crane").SoundLoopOn();
    EXPECT_THAT(played, ElementsAre("click"));
    // The loop source has not even been given its clip, so turning the switch on later cannot
    // bring the motor to life.
    EXPECT_EQ(SoundManager::instance->LoopAudioSource.Clip().Name, "");
}

TEST_F(SoundManagerTest, ALoopRunsUntilItIsStoppedWhateverTheSwitch) {
    SwitchMusic(false);
    Sound("Crane").SoundLoopOn();
    Wait(0.5f);
    // A second start of a running loop must not begin it again, hence the single "motor" in the
    // log.
    Sound("Crane").SoundLoopOn();
    // The switch is asked when a sound starts; a loop already running plays on until SoundLoopOff.
    Record().SoundOn = false;
    Wait(3);
    EXPECT_GT(Wait(0.1f), 0.05f);
    EXPECT_THAT(played, ElementsAre("motor"));

    Sound("Crane").SoundLoopOff();
    Wait(FrameTime);
    EXPECT_EQ(Wait(1), 0);
}

TEST_F(SoundManagerTest, AStageStartsClickReplacesALoopAndIsHeardOnce) {
    SwitchMusic(false);
    Sound("Crane").SoundLoopOn();
    for (int stage = 0; stage < 2; ++stage) {
        // The click goes through the loop source but is not marked as a loop, so it pushes out the
        // motor and ends by itself. The second round shows that the same clip can be started again
        // once it has run out.
        Sound("Button").SoundLoopOn();
        EXPECT_GT(Wait(0.3f), 0.1f);
        EXPECT_EQ(Wait(2), 0);
    }
    EXPECT_THAT(played, ElementsAre("motor", "click", "click"));
}

TEST_F(SoundManagerTest, AnUnknownSoundFailsTheLoadWithItsPlace) {
    // The sound's name stands on the third line of this text, which is the line the error must
    // give along with file, component and name.
    assets.Put("Typo.yaml", "parts:\n  - name: Door\n    SoundClip: wood-nock\n");
    EXPECT_THAT(
        [&] { resources.Build("Typo", scene.Root().AddChild("Room")); },
        ThrowsMessage<ContentError>(AllOf(HasSubstr("Typo.yaml:3"), HasSubstr("SoundClip"), HasSubstr("wood-nock"))));
}

}  // namespace
}  // namespace Pellmire
