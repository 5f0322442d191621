// The key that vanishes, turns up at its lock, slides in and turns, on a tiny room with sound.

#include <gtest/gtest.h>

#include "app/ConfiguredSettings.h"
#include "core/SoundClip.h"
#include "core/SoundManager.h"
#include "engine/ContentFixture.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "puzzles/mechanisms/KeyTeleport.h"
#include "services/MultiplayManager.h"
#include "support/Listening.h"
#include "support/ScriptedServices.h"
#include "support/TestHost.h"

namespace Pellmire {
namespace {

// The key lies at the world's origin, ten units in front of its lock, which may turn with the key in it.
constexpr const char* LockScene = R"(
MultiplayManager:
SoundManager: {BGM: [music/meadow, music/harbour, music/attic]}
parts:
  - name: Lock
    at: [0, 0, 10]
    parts:
      - {name: Key, at: [0, 0, -10], turn: [0, 0, 90], SoundClip: unlock, box: [0.5, 2, 0.2]}
      - {name: Effect, at: [0, 0, -10], hidden: true, SoundClip: magic}
  - {name: Drawer, at: [20, 0, 0], turn: 90}
  - {name: Puff, hidden: true, SoundClip: magic}
)";

// Both places are measured from the key's parent. The slide from -3 to -1 covers two units, which
// takes two seconds at a speed of 1.
constexpr Vector3 AtLock{0, 0, -3}, InLock{0, 0, -1};

// The members are built in the order they are declared, and that order matters: Build runs while
// lock is being initialised and uses the services, assets, mixer, registry, resources and scene
// above it, and key and effect are then looked up in the finished lock. The constructor's body
// comes last and starts recording sounds, leaving out music so that a test sees just those of the
// chain.
class KeyTeleportTest : public testing::Test {
protected:
    KeyTeleportTest() {
        mixer.OnPlay = [this](const std::string& sound) {
            if (!sound.starts_with("music/")) played.push_back(sound);
        };
    }

    /// The key turns by itself, or in a keyhole that holds it.
    KeyTeleport Chain(Object* turner = nullptr) {
        return {.Jump = {.Part = key, .Effect = effect, .Target = AtLock},
                .AtLock = Quaternion::Euler({0, 90, 0}),
                .Home = InLock,
                .Speed = 1,
                .Turned = Quaternion::Euler({0, 90, 120}),
                .Turner = turner ? turner : &key};
    }

    // The components are registered and the scene text stored before the scene is built, because
    // building it looks up both by name.
    Object& Build() {
        registry.AddComponent<MultiplayManager>("MultiplayManager", services.GetPlatform());
        registry.AddComponent<SoundManager>("SoundManager", mixer);
        registry.AddComponent<SoundClip>("SoundClip");
        assets.Put("Lock.yaml", LockScene);
        resources.Build("Lock", scene.Root());
        return scene.Find("Lock");
    }

    /// One step of the chain, with the sounds that it started; true if the key turned in it.
    bool Step(KeyTeleport& chain) {
        const bool turned = chain.Step();
        // The mixer moves on by one frame with each step, so a sound is in the played list before
        // the next check looks for it.
        Listen(mixer, FrameTime);
        return turned;
    }

    TestHost host;
    BuildSettings settings = ConfiguredSettings();
    ScriptedServices services{host, settings};
    Assets assets{"assets"};
    Mixer mixer{assets};
    Registry registry;
    Resources resources{assets, registry};
    Scene scene{resources, Screen{}, 1};
    Object& lock = Build();
    Object& key = lock.Child("Key");
    Object& effect = lock.Child("Effect");
    std::vector<std::string> played;
};

TEST_F(KeyTeleportTest, TheKeyIsGoneForASecondThenSlidesInAndTurnsOnce) {
    KeyTeleport chain = Chain();
    const Quaternion rest = key.Rotation();
    chain.Start();
    chain.Start();
    Listen(mixer, FrameTime);
    EXPECT_EQ(played, std::vector<std::string>{"magic"}) << "a second tap while it runs is not heard";

    int gone = 0, effectAtRest = 0, effectAtLock = 0, turns = 0, steps = 0;
    // The limit of 600 steps is ten seconds, twice what the chain needs, so a chain that gets
    // stuck fails the checks below and does not hang the test.
    for (; steps < 600 && !chain.InLock; ++steps) {
        turns += Step(chain);
        gone += !key.IsActive();
        if (effect.IsActive()) {
            // Comparisons are added up as 0 or 1, which counts the frames the effect spends at
            // each of its two places.
            effectAtRest += effect.LocalPosition() == Vector3(0, 0, -10);
            effectAtLock += effect.LocalPosition() == AtLock;
        }
        if (key.LocalPosition() == AtLock) {
            EXPECT_LT(Angle(key.Rotation(), chain.AtLock), 0.01f);
        }
        // The third sound is the key's own, after one magic sound for vanishing and one for
        // turning up.
        if (played.size() == 3 && key.LocalPosition() != InLock) ADD_FAILURE() << "the key sounds before it is in";
    }
    EXPECT_EQ(turns, 1);
    EXPECT_NEAR(gone, 61, 1) << "hidden from half a second into vanishing to half a second into turning up";
    EXPECT_NEAR(effectAtRest, 60, 1);
    EXPECT_NEAR(effectAtLock, 60, 1);
    // A second each to vanish and to turn up, two to slide two units, and one to turn.
    EXPECT_NEAR(steps, 60 * 5, 5);
    EXPECT_EQ(played, (std::vector<std::string>{"magic", "magic", "unlock"}));

    EXPECT_EQ(key.LocalPosition(), InLock);
    // The turn is 120 degrees, so the key must be within 12 degrees of its end when it counts as
    // being in the lock.
    EXPECT_LT(Angle(key.Rotation(), chain.Turned), Angle(chain.AtLock, chain.Turned) / 10)
        << "it has turned most of the way";
    EXPECT_FALSE(effect.IsActive());
    EXPECT_FALSE(Step(chain)) << "it turned once";
    chain.Start();
    EXPECT_FALSE(chain.IsMoving()) << "nor does it go again";
    EXPECT_GT(Angle(rest, key.Rotation()), 1);
}

TEST_F(KeyTeleportTest, AResetBringsBackAKeyThatIsGoneAndItCanGoAgain) {
    KeyTeleport chain = Chain();
    const Vector3 rest = key.LocalPosition();
    const Quaternion restRotation = key.Rotation();
    // The counts stop the chain in different parts. At 60 steps a second, 40 is during the
    // vanishing and 80 during the turning up, both with the key hidden, and 200 is in the middle
    // of the slide. Each round starts the chain again, so it also tests the reset before it.
    for (const int steps : {40, 80, 200}) {
        SCOPED_TRACE(steps);
        chain.Start();
        for (int i = 0; i < steps; ++i) Step(chain);
        chain.Reset();
        EXPECT_TRUE(chain.IsWaiting());
        EXPECT_TRUE(key.IsActive());
        EXPECT_EQ(key.LocalPosition(), rest);
        EXPECT_LT(Angle(key.Rotation(), restRotation), 0.01f);
        EXPECT_FALSE(effect.IsActive());
        EXPECT_EQ(effect.LocalPosition(), rest) << "the effect waits where the key vanishes";
        for (int i = 0; i < 100; ++i) EXPECT_FALSE(Step(chain)) << "nothing left over moves it";
        EXPECT_EQ(key.LocalPosition(), rest);
    }
    chain.Start();
    int turns = 0;
    for (int i = 0; i < 600; ++i) turns += Step(chain);
    EXPECT_EQ(turns, 1);
}

TEST_F(KeyTeleportTest, AKeyholeTurnsWithTheKeyInItAndBothComeBack) {
    KeyTeleport chain = Chain(&lock);
    const Quaternion lockRest = lock.Rotation(), keyRest = key.Rotation();
    // SetTurned puts everything in its final place without any steps. The second call must change
    // nothing; adding the turn again would carry the key too far.
    chain.SetTurned();
    chain.SetTurned();
    EXPECT_TRUE(chain.InLock);
    EXPECT_FALSE(chain.IsWaiting());
    EXPECT_EQ(key.LocalPosition(), InLock);
    EXPECT_LT(Angle(lock.Rotation(), chain.Turned), 0.01f);
    // The key is a child of the lock, so its rotation in the world is the lock's rotation times
    // its own, which stays at AtLock.
    EXPECT_LT(Angle(key.Rotation(), chain.Turned * chain.AtLock), 0.01f) << "the key turned with it, however often";

    chain.Reset();
    EXPECT_LT(Angle(lock.Rotation(), lockRest), 0.01f);
    EXPECT_LT(Angle(key.Rotation(), keyRest), 0.01f);
    chain.Start();
    for (int i = 0; i < 600; ++i) Step(chain);
    // The tolerance is wider than after SetTurned because a turn made in steps may end a little
    // short.
    EXPECT_LT(Angle(lock.Rotation(), chain.Turned), 10);
}

TEST_F(KeyTeleportTest, AStageCanMoveTheKeyToAnotherParentBetweenThePartsAndTheEffectFollowsIt) {
    Object& drawer = scene.Find("Drawer");
    Object& puff = scene.Find("Puff");
    // The chain is written out here because its effect is Puff, which stands outside the lock and
    // so does not move along with the key by itself.
    KeyTeleport chain{.Jump = {.Part = key, .Effect = puff, .Target = AtLock, .EffectFollowsPart = true},
                      .AtLock = Quaternion::Euler({0, 90, 0}),
                      .Home = InLock,
                      .Speed = 1,
                      .Turned = Quaternion::Euler({0, 90, 120})};
    // World positions are compared, since the puff and the key have different parents.
    const auto nearKey = [&] { return puff.IsActive() && IsNear(puff.Position(), key.Position(), 1e-3f); };
    int withTheKey = 0;
    // The chain and the drawer are passed as parameters and not captured. A coroutine goes on
    // using its lambda's captures after this statement has destroyed the lambda, whereas reference
    // parameters stay good for as long as the two objects live.
    Sequence run = [](KeyTeleport& chain, Object& drawer) -> Sequence {
        co_await chain.Vanishing();
        // The key is hidden at this point, so the change of parent is not seen. From here on
        // AtLock and InLock are measured from the drawer.
        chain.Jump.Part.SetParent(drawer);
        co_await chain.TurningUp();
        co_await chain.SlidingIn();
        co_await chain.Turning();
    }(chain, drawer);
    for (int i = 0; i < 600 && run.IsRunning(); ++i) {
        run.Step();
        withTheKey += nearKey();
    }
    // Sixty steps of vanishing and sixty of turning up make the 120.
    EXPECT_NEAR(withTheKey, 120, 2) << "at the key where it vanishes, and where it turns up in the drawer";
    EXPECT_TRUE(IsNear(key.Position(), drawer.Position() + drawer.Rotation() * InLock, 1e-3f));

    // The key goes back to the lock first, so that the local place the reset restores is again the
    // one it started from.
    key.SetParent(lock);
    chain.Reset();
    EXPECT_TRUE(IsNear(puff.Position(), key.Position(), 1e-3f)) << "it waits at the key";
    EXPECT_FALSE(puff.IsActive());
}

}  // namespace
}  // namespace Pellmire
