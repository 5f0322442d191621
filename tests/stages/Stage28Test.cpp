/*
 * Plays stage 28 through a simulated player: taps, waits and finds go in, and part positions,
 * rotations, sounds and the camera state are read back. The shared fixture enters the stage before
 * each test and counts camera flights as it goes. A derived fixture enters with finds already in
 * the save, so the same helpers check what a return visit restores.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/HiddenObject.h"
#include "walkthroughs/Stage28.h"

namespace Pellmire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Stage = 28;
const char* const Sphere = "Trip_Globe/Trip_Sphere";
const char* const Box = "Trip_Globeplane/Trip_GlobeplaneBox";
const char* const KeyHole = "Trip_Globeplane/Trip_GlobeplaneBox/Trip_KeyHole";

class Stage28Globe : public testing::Test {
protected:
    // The hook is set before the stage is entered, so flights during entry count too. It counts
    // only the change into CameraMove: the states Play, CameraMove, CameraMove, Play add one to
    // shots, however many steps the flight lasts.
    explicit Stage28Globe(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.AfterStep = [this] {
            const bool moving = player.State() == CurrentState::CameraMove;
            if (moving && !wasMoving) ++shots;
            wasMoving = moving;
        };
        player.EnterStage(Stage);
    }

    /// How far the globe turns in the given time.
    float TurnIn(float seconds) {
        // Angle gives the shorter way round, so the result is true only for less than half a turn;
        // at 20 degrees a second that is under nine seconds.
        const Quaternion before = player.Part(Sphere).Rotation();
        player.Wait(seconds);
        return Angle(before, player.Part(Sphere).Rotation());
    }

    /// The sounds heard of these, in order.
    std::vector<std::string> Filtered(std::initializer_list<std::string_view> names) const {
        // Repeats are kept, so a sound played twice shows up twice, while unrelated sounds cannot
        // upset an exact comparison.
        std::vector<std::string> heard;
        for (const std::string& sound : player.Sounds) {
            if (std::ranges::find(names, sound) != names.end()) heard.push_back(sound);
        }
        return heard;
    }

    Player player;
    int shots = 0;
    bool wasMoving = false;
};

TEST_F(Stage28Globe, ATapStopsTheGlobeAndItStartsAgainFromRestTwoSecondsLater) {
    // At 3 degrees a second each second, the globe needs about 6.7 s from rest to reach 20, so 8 s
    // is enough.
    player.Wait(8);
    // Up to speed: 20 degrees a second.
    EXPECT_NEAR(TurnIn(0.5f), 10, 0.3f);
    player.Tap(Sphere);
    EXPECT_EQ(TurnIn(1), 0);
    // A tap while it stands changes nothing: it still starts two seconds after the first.
    player.Tap(Sphere);
    // This ends about 1.9 s after the first tap; the short wait below goes just past the two
    // seconds.
    EXPECT_EQ(TurnIn(0.9f), 0);
    player.Wait(0.2f);
    // It gathers speed again from rest, 3 degrees a second each second.
    EXPECT_LT(TurnIn(1), 2.5f);
    // With the start about 0.1 s back, the first second covers some 1.8 degrees and this one some
    // 4.8. Had the second tap begun the pause anew, this second would stay near 1.8.
    EXPECT_GT(TurnIn(1), 4);
}

TEST_F(Stage28Globe, ThePostcardCanBeTappedOnlyWhileTheNearHalfOfTheMapIsOpen) {
    EXPECT_FALSE(player.CanReach(player.Item(4)));
    player.Tap("Trip_MapC/1");
    player.Wait(1);
    EXPECT_FALSE(player.CanReach(player.Item(4)));
    player.Tap(Stage28::Map0);
    player.Wait(1);
    EXPECT_TRUE(player.CanReach(player.Item(4)));
    player.Tap(Stage28::Map0);
    player.Wait(1);
    EXPECT_FALSE(player.CanReach(player.Item(4)));
    EXPECT_EQ(std::ranges::count(player.Sounds, "map-unfold"), 3);
}

TEST_F(Stage28Globe, TheKeyOpensTheDrawerOnceWithOneShotOfIt) {
    player.Tap(Stage28::Wing0);
    player.Wait(1.5f);
    player.Sounds.clear();
    player.Tap(Stage28::Key);
    player.Wait(0.5f);
    // Taps on the key are ignored once it is on its way.
    player.Tap(Stage28::Key);
    player.Wait(5);
    EXPECT_EQ(player.Part(Box).LocalPosition(), Vector3(-1.907349e-08f, -0.113f, 0.1469f));
    // The effect's sound as the key vanishes, the key's as it goes in, the drawer's as it slides out.
    EXPECT_THAT(Filtered({"puff", "key-lock", "drawer-roll"}), ElementsAre("puff", "puff", "key-lock", "drawer-roll"));
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Find(3);
}

TEST_F(Stage28Globe, AKeyLeftHalfwayIsBackUnderTheWingOnTheNextVisit) {
    const Vector3 rest = player.Part(Stage28::Key).LocalPosition();
    player.Tap(Stage28::Wing0);
    player.Wait(1.5f);
    player.Tap(Stage28::Key);
    // Gone in its puff, not yet at the keyhole.
    player.Wait(0.8f);
    EXPECT_FALSE(player.Part(Stage28::Key).IsActive());
    player.Leave();
    player.EnterStage(Stage);
    EXPECT_TRUE(player.Part(Stage28::Key).IsActive());
    EXPECT_EQ(player.Part(Stage28::Key).LocalPosition(), rest);
    EXPECT_FALSE(player.Part("Trip_Globeplane/Trip_GlobeplaneBox/Trip_KeyHole/Effect").IsActive());
    Stage28::OpenTheDrawer(player);
    player.Find(3);
}

class Stage28Return : public Stage28Globe {
protected:
    // The record has one digit per slot, counted from 0, so the objects in slots 3 and 4 are
    // already found.
    Stage28Return() : Stage28Globe(RecordWithFinds(Stage, "00011")) {}
};

TEST_F(Stage28Return, WithTheCoinsFoundTheDrawerIsOutTheKeyTurnedAndBothWingsAndMapHalvesOpen) {
    EXPECT_EQ(player.Part(Box).LocalPosition(), Vector3(-1.907349e-08f, -0.113f, 0.1469f));
    EXPECT_LT(Angle(player.Part(KeyHole).Rotation(), {-0.3007058f, 0, -0.9537171f, 0}), 0.1f);
    EXPECT_TRUE(player.Part(Stage28::Key).IsActive());
    EXPECT_LT(Angle(player.Part(Stage28::Wing0).Rotation(), {-0.22616f, -0.2027717f, -0.7869154f, -0.5371217f}), 0.1f);
    EXPECT_LT(Angle(player.Part(Stage28::Map0).Rotation(), {-0.4304596f, -0.5963677f, -0.5609856f, 0.3799283f}), 0.1f);
    EXPECT_EQ(player.Item(3).LocalPosition(), HiddenObject::ParkingPosition);
    player.Sounds.clear();
    player.Tap(Stage28::Key);
    player.Wait(5);
    EXPECT_THAT(Filtered({"puff", "key-lock", "drawer-roll"}), IsEmpty());
    EXPECT_EQ(shots, 0);
}

TEST_F(Stage28Return, ARestartClosesEverythingAndTheKeyWorksAgain) {
    player.Restart();
    player.WaitFor(CurrentState::Play);
    EXPECT_FALSE(player.CanReach(player.Item(4)));
    EXPECT_FALSE(player.CanReach(player.Item(3)));
    Stage28::OpenTheDrawer(player);
    // The count is never reset, so a flight on entry or during the restart would also break this.
    EXPECT_EQ(shots, 1);
    player.Find(3);
}

}  // namespace
}  // namespace Pellmire
