/*
 * Plays a radio and tape deck stage by simulated taps and held touches. The tuner tests move a pin
 * with two arrows and check that the note shows and the tune loops on FM within a window of pin
 * positions, and that MW, a find, a restart or leaving ends them. The remaining tests cover the
 * band keys, the bolted grille, the tape lid and the spools. The tune is read from the shared
 * sound manager rather than from the list of sounds heard, because a loop is listed once however
 * long it plays.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "support/Player.h"
#include "walkthroughs/Stage25.h"

namespace Pellmire {
namespace {

using namespace Stage25;

constexpr int NoteSlot = 4;
// One edge of the station's window. DialMovedUp carries the pin towards lower x, so the tuned pin
// lies below this value and DialMovedDown takes it back above.
constexpr float StationTo = -0.0981f;

class Stage25Radio : public testing::Test {
protected:
    Stage25Radio() { player.EnterStage(25); }

    auto TimesHeard(const std::string& sound) const { return std::ranges::count(player.Sounds, sound); }
    bool NoteShows() { return player.Item(NoteSlot).IsActive(); }
    /// A clip that is heard once stays on the loop channel until it is mixed; the tune is stopped or it repeats.
    static bool TuneLoops() {
        const AudioSource& channel = SoundManager::instance->LoopAudioSource;
        // The clip's name is checked as well as the playing state, so another sound on this
        // channel is not taken for the tune.
        return channel.IsPlaying() && channel.Clip().Name == "radio-tune";
    }
    float PinX() { return player.Part("RadioTunerPin").LocalPosition().x; }

    Player player;
};

TEST_F(Stage25Radio, OnMwTheNoteNeverShowsWhereverThePinIs) {
    // The holds follow on from one another without a restart: up to about the station, further up,
    // then down long enough to bring the pin back to its highest place.
    for (const auto& [arrow, seconds] :
         {std::pair{"DialMovedUp", SecondsToStation + 0.3f}, {"DialMovedUp", 3.0f}, {"DialMovedDown", 13.0f}}) {
        HoldArrow(player, arrow, seconds);
        EXPECT_FALSE(NoteShows()) << "the pin at " << PinX();
        EXPECT_FALSE(TuneLoops());
    }
    EXPECT_GT(PinX(), 0) << "the pin went back to its highest place";
    EXPECT_LT(PinX(), 0.004f + 0.02f);
}

TEST_F(Stage25Radio, ThePinClicksAsItTurnsAndStopsAtItsEnd) {
    player.Sounds.clear();
    // Two seconds more than the way to the end takes, so the pin is pushed against its stop for a
    // while.
    HoldArrow(player, "DialMovedUp", SecondsToEnd + 2);
    const float end = PinX();
    EXPECT_LT(end, -0.1153f);
    // The bound is tested between steps, so the pin may rest up to 0.001 past it, between -0.1163
    // and -0.1153.
    EXPECT_GT(end, -0.1153f - 0.001f) << "a step beyond its bound at most";
    // Thirty to 33 clicks at 0.3 s each stand for 9 to 9.9 s of turning, and the time spent
    // against the stop adds none.
    EXPECT_GE(TimesHeard("dial-click"), 30) << "one click every 0.3 s of turning";
    EXPECT_LE(TimesHeard("dial-click"), 33);
    HoldArrow(player, "DialMovedUp", 1);
    EXPECT_EQ(PinX(), end);
}

TEST_F(Stage25Radio, AnArrowSinksAndLightsWhileHeldAndClicksAtOnce) {
    for (const std::string arrow : {"DialMovedUp", "DialMovedDown"}) {
        Object& key = player.Part(arrow);
        const Vector3 up = key.LocalPosition();
        player.Sounds.clear();
        // The touch is put down, held and lifted in separate calls so that the arrow can be looked
        // at while it is still pressed.
        player.TouchDown(player.Aim(arrow));
        player.Hold(0.1f);
        EXPECT_TRUE(key.Child("Lit").IsActive()) << arrow;
        EXPECT_GT(key.LocalPosition().y, up.y) << arrow << " sinks into the front";
        EXPECT_EQ(TimesHeard("plastic-click"), 1) << arrow;
        player.Lift();
        player.Wait(0.1f);
        EXPECT_FALSE(key.Child("Lit").IsActive()) << arrow;
        EXPECT_EQ(key.LocalPosition(), up) << arrow;
    }
    player.Sounds.clear();
    player.Tap("DialMovedUp");
    EXPECT_EQ(TimesHeard("plastic-click"), 1) << "a short tap is heard too";
}

TEST_F(Stage25Radio, TheStationPlaysOnFmInsideTheWindowAndStopsOutsideIt) {
    TuneIn(player);
    EXPECT_LT(PinX(), StationTo);
    EXPECT_TRUE(NoteShows());
    EXPECT_TRUE(TuneLoops());
    EXPECT_EQ(TimesHeard("radio-tune"), 1) << "the loop is started once and repeats";

    HoldArrow(player, "DialMovedDown", 1.5f);
    EXPECT_GT(PinX(), StationTo);
    EXPECT_FALSE(NoteShows());
    EXPECT_FALSE(TuneLoops());

    // As long up as it was down before, which brings the pin back into the window.
    HoldArrow(player, "DialMovedUp", 1.5f);
    ASSERT_TRUE(NoteShows());
    player.Tap("ButtonMW");
    player.Wait(0.2f);
    EXPECT_FALSE(NoteShows()) << "MW has no station here";
    EXPECT_FALSE(TuneLoops());
}

TEST_F(Stage25Radio, TheNotePulsesBetweenItsScales) {
    TuneIn(player);
    // Both start outside the range of real scales, so the first step replaces them.
    float smallest = 10, largest = 0;
    for (int step = 0; step < 120; ++step) {
        player.Step();
        const float scale = player.Item(NoteSlot).LocalScale().x;
        smallest = std::min(smallest, scale);
        largest = std::max(largest, scale);
    }
    EXPECT_GT(largest, 1.19f);
    EXPECT_LT(largest, 1.22f);
    EXPECT_LT(smallest, 1.01f);
    EXPECT_GT(smallest, 0.98f);
}

TEST_F(Stage25Radio, AFoundNoteStopsTheTuneAndShowsNoMoreUntilARestart) {
    TuneIn(player);
    player.Find(NoteSlot);
    EXPECT_FALSE(TuneLoops());
    HoldArrow(player, "DialMovedDown", 2);
    // Longer up than down, so the pin crosses the place where the note was found and would start
    // the tune again if the find were forgotten.
    HoldArrow(player, "DialMovedUp", 3);
    EXPECT_FALSE(NoteShows());
    EXPECT_FALSE(TuneLoops());

    player.Restart();
    TuneIn(player);
    EXPECT_TRUE(NoteShows()) << "after a restart it is to be found again";
    EXPECT_TRUE(TuneLoops());
}

TEST_F(Stage25Radio, TheTuneStopsWhenTheStageIsLeftOrRestarted) {
    TuneIn(player);
    ASSERT_TRUE(TuneLoops());
    player.Restart();
    EXPECT_FALSE(TuneLoops());
    EXPECT_FALSE(NoteShows());

    TuneIn(player);
    ASSERT_TRUE(TuneLoops());
    player.Leave();
    EXPECT_FALSE(TuneLoops()) << "it would play on in the menu";
    player.EnterStage(25);
    EXPECT_FALSE(TuneLoops());
    EXPECT_FALSE(NoteShows());
    // Tuning had taken the pin below -0.0981, so a value above -0.03 shows that it was moved back.
    EXPECT_LT(PinX(), 0) << "the pin is back at its start";
    EXPECT_GT(PinX(), -0.03f);
}

TEST_F(Stage25Radio, ARestoreChoosesMwWithOnlyItsLamp) {
    player.Tap("ButtonFM");
    player.Wait(0.5f);
    EXPECT_TRUE(player.Part("LightFM").IsActive());
    EXPECT_FALSE(player.Part("LightMW").IsActive());
    player.Restart();
    EXPECT_FALSE(player.Part("LightFM").IsActive());
    EXPECT_TRUE(player.Part("LightMW").IsActive());
    EXPECT_LT(player.Part("ButtonMW").LocalPosition().z, player.Part("ButtonFM").LocalPosition().z)
        << "the MW key is down";
}

TEST_F(Stage25Radio, TheGrilleAnswersOnlyOnceAllFourBoltsAreOut) {
    const Vector3 grille = player.Part("Speaker").LocalPosition();
    // Three of the four bolts, so the tap on the grille must do nothing.
    for (int bolt = 0; bolt < 3; ++bolt) player.Tap("Bolt" + std::to_string(bolt));
    player.Tap("Speaker");
    player.Wait(1);
    EXPECT_EQ(player.Part("Speaker").LocalPosition(), grille);
    EXPECT_EQ(TimesHeard("metal-creak"), 0);
    EXPECT_FALSE(player.CanReach(player.Item(3)));
    EXPECT_EQ(TimesHeard("ratchet"), 3);
    EXPECT_FALSE(player.Part("Bolt0").IsActive()) << "a bolt vanishes once it is out";

    player.Tap("Bolt3");
    player.Wait(1);
    player.Tap("Speaker");
    player.Wait(1.2f);
    EXPECT_FALSE(player.Part("Speaker").IsActive());
    EXPECT_EQ(TimesHeard("metal-creak"), 1);
    EXPECT_EQ(TimesHeard("ratchet"), 4);
}

TEST_F(Stage25Radio, EjectOpensTheLidAndSpringsBackAndTheLidShutsWithTheStopKeysSound) {
    const Quaternion shut = player.Part("TapeSlot").Rotation();
    // The raised eject key gives the height for the stop key too, as both stand level when up.
    const float up = player.Part("Button4").LocalPosition().z;
    EXPECT_LT(player.Part("Button0").LocalPosition().z, up) << "the stop key is down at the start";
    player.Sounds.clear();
    player.Tap("Button4");
    player.Wait(2);
    EXPECT_NEAR(Angle(player.Part("TapeSlot").Rotation(), shut), 41.9f, 0.5f);
    EXPECT_EQ(player.Part("Button4").LocalPosition().z, up) << "the eject key springs back";
    EXPECT_EQ(player.Part("Button0").LocalPosition().z, up) << "the stop key is no longer held down";

    player.Tap("TapeSlot");
    player.Wait(1.5f);
    EXPECT_LT(Angle(player.Part("TapeSlot").Rotation(), shut), 0.5f);
    // One sound comes from the eject key and the other from the lid as it shuts.
    EXPECT_EQ(TimesHeard("button-press"), 2);
    EXPECT_FALSE(player.CanReach(player.Item(1)));
}

TEST_F(Stage25Radio, TheSpoolsTurnAsTheKeysSay) {
    const auto turnsBy = [&](const std::string& key) {
        player.Tap(key);
        // Gives the spools time to reach the new key's speed before measuring.
        player.Wait(0.5f);
        const Quaternion before = player.Part("TapeSpin0").Rotation();
        // Kept short because an angle between rotations never exceeds 180 degrees: at 40 degrees
        // per tenth of a second, half a second would turn 200 and read as 160. The angle has no
        // sign, so Button2 and Button3 both give 40 whichever way they turn.
        player.Wait(0.1f);
        return Angle(player.Part("TapeSpin0").Rotation(), before);
    };
    EXPECT_NEAR(turnsBy("Button1"), 10, 0.5f);
    EXPECT_NEAR(turnsBy("Button2"), 40, 0.5f);
    EXPECT_NEAR(turnsBy("Button3"), 40, 0.5f);
    EXPECT_LT(turnsBy("Button0"), 0.01f);
}

}  // namespace
}  // namespace Pellmire
