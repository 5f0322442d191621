/*
 * Plays stage 18's two chains, the key that frees the blender's cap and the grinder's scoop that
 * lets the coffee machine brew, and checks that no link answers before the one ahead of it. ShotZ
 * follows the camera through the shot that each chain sets off, and TimesHeard counts a sound over
 * the whole log, which no test here clears. Further tests restart the stage while a part has
 * vanished, and enter it with everything found to see that it stands solved and silent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/Player.h"

namespace Pellmire {
namespace {

constexpr const char* Portafilter = "CoffeemachineBody/CoffeemachineScoop";
constexpr const char* Key = "CoffeemachineBody/CoffeemachineScoop/Key";
constexpr const char* KeyEffect = "CoffeemachineBody/CoffeemachineScoop/Effect";
constexpr const char* Cap = "BlenderBody/Cap";
constexpr const char* Scoop = "BlenderBody/Scoop";
constexpr const char* ScoopEffect = "BlenderBody/Effect";
constexpr const char* GrinderSwitch = "BlenderBody/BlenderGlass/Off";
constexpr const char* MachineSwitch = "CoffeemachineBody/Off";
constexpr float KeyShotZ = -145, ScoopShotZ = -102;

class Stage18EspressoBar : public testing::Test {
protected:
    explicit Stage18EspressoBar(PlayerOptions options = {}) : player(std::move(options)) { player.EnterStage(18); }

    auto TimesHeard(const std::string& sound) const { return std::ranges::count(player.Sounds, sound); }
    Quaternion Turn(const char* path) { return player.Part(path).Rotation(); }

    void PullThePortafilter() {
        player.Tap(Portafilter);
        player.Wait(2.2f);
    }

    /// Waits for a scripted shot to begin and end; returns the camera's distance at its end.
    float ShotZ() {
        // The state may still be Play just after the tap that starts the shot. Waiting for Play
        // alone would then return at once and read the distance from before the move.
        player.WaitFor(CurrentState::CameraMove);
        player.WaitFor(CurrentState::Play);
        return player.Rig().Z;
    }

    Player player;
};

TEST_F(Stage18EspressoBar, TheKeyAnswersOnceThePortafilterIsOutAndTheCapOnceTheKeyHasTurned) {
    EXPECT_FALSE(player.CanReach(Key)) << "the group head hides it";
    const Quaternion shut = Turn(Cap);
    // Too early, and its silence is checked below: the count of lid-open sounds is still 0 after
    // the second early tap.
    player.Tap(Cap);
    player.Tap(Portafilter);
    EXPECT_FALSE(player.Part(KeyEffect).IsActive()) << "the tap that pulls it does not start the key";
    player.Wait(2.2f);
    player.Tap(Portafilter);
    EXPECT_EQ(TimesHeard("portafilter"), 1);

    player.Tap(Key);
    EXPECT_EQ(ShotZ(), KeyShotZ);
    // The key is still turning.
    player.Tap(Cap);
    EXPECT_LT(Angle(Turn(Cap), shut), 0.01f) << "the cap waits for the key";
    EXPECT_EQ(TimesHeard("lid-open"), 0);
    // By now the key has turned and vanished, yet item 3 stays out of reach until the cap is open.
    player.Wait(2.5f);
    EXPECT_FALSE(player.CanReach(player.Item(3)));

    // Three taps in all: open for 0.3 seconds, back for 0.1, then open again to the end. Each one
    // sounds, which makes the 3 counted below.
    player.Tap(Cap);
    player.Wait(0.3f);
    const float swung = Angle(Turn(Cap), shut);
    player.Tap(Cap);
    player.Wait(0.1f);
    EXPECT_LT(Angle(Turn(Cap), shut), swung) << "a tap while it swings turns it back";
    player.Tap(Cap);
    player.Wait(2);
    EXPECT_EQ(TimesHeard("lid-open"), 3);
    EXPECT_EQ(TimesHeard("magic"), 2) << "the key's tap and the end of its vanishing";
    player.Find(3);
}

TEST_F(Stage18EspressoBar, TheMachineBrewsOnceTheScoopIsInAndOnlyOnce) {
    player.Tap(MachineSwitch);
    EXPECT_EQ(TimesHeard("espresso"), 0);
    EXPECT_FALSE(player.CanReach(player.Item(4))) << "the cup is empty";

    player.Tap(GrinderSwitch);
    EXPECT_EQ(TimesHeard("grinder"), 1);
    EXPECT_FALSE(player.CanReach(GrinderSwitch)) << "it is lit while it grinds";
    EXPECT_EQ(ShotZ(), ScoopShotZ);
    player.Tap(MachineSwitch);
    EXPECT_EQ(TimesHeard("espresso"), 0) << "the scoop is not in yet";
    player.Wait(2.5f);
    EXPECT_EQ(TimesHeard("metal-clink"), 1);
    player.Tap(GrinderSwitch);
    EXPECT_EQ(TimesHeard("grinder"), 1) << "the grinder has done its work";

    player.Tap(MachineSwitch);
    EXPECT_EQ(TimesHeard("espresso"), 1);
    EXPECT_FALSE(player.CanReach(MachineSwitch));
    player.Wait(1.2f);
    const Object& coffee = player.Item(4).Child("Coffee");
    // Equality is exact, so the coffee must have finished growing within the 1.2 seconds.
    EXPECT_EQ(coffee.LocalScale(), Vector3(1, 1, 5.9f));
    player.Tap(MachineSwitch);
    EXPECT_EQ(TimesHeard("espresso"), 1);
    player.Find(4);
}

TEST_F(Stage18EspressoBar, ARestartWhileTheKeyOrTheScoopIsGoneBringsItBackToPlayAgain) {
    struct Case {
        const char *Part, *Effect;
        std::function<void()> SendAway;
    };
    // Both cases run in one room, the second after the first's restart. Each wait ends inside the
    // stretch in which the part is gone: 0.7 seconds after the key's tap, 2.4 after the grinder's.
    const Case cases[] = {{Key, KeyEffect,
                           [this] {
                               PullThePortafilter();
                               player.Tap(Key);
                               player.Wait(0.7f);
                           }},
                          {Scoop, ScoopEffect, [this] {
                               player.Tap(GrinderSwitch);
                               player.Wait(2.4f);
                           }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Part);
        const Vector3 rest = player.Part(c.Part).LocalPosition();
        c.SendAway();
        // Stops the test if the timing has shifted and the part is still there, since a restart
        // would then bring nothing back and the checks below would prove nothing.
        ASSERT_FALSE(player.Part(c.Part).IsActive());
        player.Restart();
        EXPECT_TRUE(player.Part(c.Part).IsActive());
        EXPECT_EQ(player.Part(c.Part).LocalPosition(), rest);
        EXPECT_FALSE(player.Part(c.Effect).IsActive());
        EXPECT_EQ(player.Part(c.Effect).LocalPosition(), rest) << "the effect waits where it vanishes";
    }

    // After two restarts both chains are played to their finds, which shows that nothing kept from
    // the earlier rounds blocks them.
    PullThePortafilter();
    player.Tap(Key);
    EXPECT_EQ(ShotZ(), KeyShotZ) << "the shot comes again";
    player.Wait(2);
    player.Tap(Cap);
    player.Wait(1.5f);
    player.Find(3);
    player.Tap(GrinderSwitch);
    EXPECT_EQ(ShotZ(), ScoopShotZ);
    player.Wait(2);
    player.Tap(MachineSwitch);
    player.Wait(1.2f);
    player.Find(4);
}

class Stage18EspressoBarSolved : public Stage18EspressoBar {
protected:
    Stage18EspressoBarSolved() : Stage18EspressoBar({.Save = RecordWithFinds(18, "11111")}) {}
};

TEST_F(Stage18EspressoBarSolved, EveryChainStandsDoneWithoutAShotOrASound) {
    bool shot = false;
    // Looks after each step and remembers, since a shot that begins and ends within one wait would
    // be over before the test could ask for the state.
    player.AfterStep = [&] { shot = shot || player.State() == CurrentState::CameraMove; };
    EXPECT_EQ(player.Part(Key).LocalPosition(), Vector3(0.9187f, 0.179f, 0.4764f));
    EXPECT_EQ(player.Part(Scoop).LocalPosition(), Vector3(-0.4967f, -0.1304f, -0.0875f));
    EXPECT_EQ(player.Part("BlenderBody/Scoop/Coffee").LocalScale(), Vector3(1, 1, 14.5f));
    EXPECT_EQ(player.Part(Portafilter).LocalPosition(), Vector3(-0.211f, -0.372f, 0.0319f));
    EXPECT_LT(Angle(Turn(Cap), {0.3661442f, -0.2686726f, 0.8839505f, 0.1112878f}), 0.01f);
    // At rest each switch shows its Off part, even though its work is done.
    for (const char* path : {GrinderSwitch, MachineSwitch}) EXPECT_TRUE(player.Part(path).IsActive()) << path;
    for (const char* path : {"BlenderBody/BlenderGlass/On", "CoffeemachineBody/On", KeyEffect, ScoopEffect}) {
        EXPECT_FALSE(player.Part(path).IsActive()) << path;
    }

    const Quaternion open = Turn(Cap);
    player.Tap(Cap);
    player.Tap(GrinderSwitch);
    player.Tap(MachineSwitch);
    player.Wait(3);
    EXPECT_LT(Angle(Turn(Cap), open), 0.01f) << "the cap no longer answers";
    for (const char* sound : {"lid-open", "grinder", "espresso", "magic"}) EXPECT_EQ(TimesHeard(sound), 0) << sound;
    EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace Pellmire
