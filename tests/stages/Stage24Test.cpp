/*
 * Plays a piano stage by simulated taps: keys sink, light up and send up notes, and one gold note
 * can be caught while it rises. The tests open the piano view, press keys, and then check
 * positions, active flags, sounds and the score at chosen moments of the rise. Timing carries most
 * of the meaning, since half a second after a tap the note is still up and a second after it is
 * gone. The derived fixture begins with the gold note already found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/HiddenObject.h"
#include "support/Player.h"
#include "support/Sight.h"
#include "walkthroughs/Stage24.h"

namespace Pellmire {
namespace {

using Stage24::GoldKey;
using Stage24::Key;

constexpr float NoteStartZ = 0.06f;
// Shut and open differ in y alone, by 0.0249, and the tests compare all three coordinates exactly.
constexpr Vector3 CaseShut{0.2665208f, -0.0599f, -0.0158f};
constexpr Vector3 CaseOpen{0.2665208f, -0.0848f, -0.0158f};

std::string Note(int key) {
    return "Piano/Note" + std::to_string(key);
}

class Stage24Piano : public testing::Test {
protected:
    explicit Stage24Piano(PlayerOptions options = {}) : player(std::move(options)) { player.EnterStage(24); }

    // Whole names are compared, so key 1 does not count the sounds of keys 10 and 11. The count
    // covers everything since the list was last cleared.
    auto TimesHeard(int key) const { return std::ranges::count(player.Sounds, "piano-" + std::to_string(key)); }
    Object& Part(const std::string& path) { return player.Part(path); }
    bool Rises(int key) { return Part(Note(key)).IsActive(); }
    bool CanBeTapped(Object& object) { return player.CanReach(object); }

    Player player;
};

TEST_F(Stage24Piano, EveryKeyGoesDownAndBackUpAndSendsUpItsNote) {
    Stage24::OpenThePiano(player);
    for (const int key : {0, 7, 8, 11}) {
        SCOPED_TRACE(key);
        const Vector3 rest = Part(Key(key)).LocalPosition();
        player.Tap(Key(key));
        EXPECT_EQ(TimesHeard(key), 1);
        EXPECT_TRUE(Rises(key));
        player.Wait(0.1f);
        EXPECT_LT(Part(Key(key)).LocalPosition().z, rest.z);
        // A tenth of a second in, both movements are under way: the key is below its rest and the
        // note above its start.
        EXPECT_GT(Part(Note(key)).LocalPosition().z, NoteStartZ);
        player.Wait(1);
        EXPECT_EQ(Part(Key(key)).LocalPosition(), rest);
        EXPECT_FALSE(Rises(key));
        EXPECT_EQ(Part(Note(key)).LocalPosition().z, NoteStartZ);
    }
    // Its note rises over it.
    EXPECT_EQ(Part(Note(5)).LocalPosition().x, Part(Key(5)).LocalPosition().x);
}

TEST_F(Stage24Piano, TheGoldNoteIsCaughtWhileItRisesAndThenItsKeyIsSilent) {
    Stage24::PlayTheGoldKey(player);
    player.Find(4);
    // The score has one digit for each slot, so a find in slot 4 sets the last one.
    EXPECT_EQ(player.Score(), "00001");

    player.Sounds.clear();
    player.Tap(Key(GoldKey));
    EXPECT_EQ(TimesHeard(GoldKey), 0);
    EXPECT_FALSE(CanBeTapped(player.Item(4)));
    player.Tap(Key(GoldKey + 1));
    EXPECT_EQ(TimesHeard(GoldKey + 1), 1);
    EXPECT_TRUE(Rises(GoldKey + 1));
}

TEST_F(Stage24Piano, TheCaughtNoteStaysWhereFindsAreKeptWhenTheViewIsLeft) {
    Stage24::PlayTheGoldKey(player);
    player.Find(4);
    player.LeaveView();
    EXPECT_EQ(player.Item(4).LocalPosition(), HiddenObject::ParkingPosition);
    Stage24::OpenThePiano(player);
    EXPECT_EQ(player.Item(4).LocalPosition(), HiddenObject::ParkingPosition);
}

// A player sees the notes, then taps where they were: by then they have risen by most of their height.
TEST_F(Stage24Piano, ATapWhereTheGoldNoteShowedEarlierInItsRiseCatchesIt) {
    for (const float lag : {0.3f, 0.6f}) {
        SCOPED_TRACE(lag);
        Stage24::PlayTheGoldKey(player);
        const Vector2 seen = player.Aim(player.Item(4));
        player.Wait(lag);
        // Guards the test itself: were the rise over after the lag, the tap below would prove
        // nothing.
        ASSERT_TRUE(Rises(GoldKey));
        player.TapAt(seen);
        player.Wait(0.3f);
        EXPECT_EQ(player.Score(), "00001");
        player.LeaveView();
        // The second lag needs the gold note unfound again, or its key would stay silent.
        player.Restart();
    }
}

TEST_F(Stage24Piano, OnceTheGoldNoteHasRisenItsPathTakesNoTap) {
    Stage24::PlayTheGoldKey(player);
    const Vector2 seen = player.Aim(player.Item(4));
    // The same tap as in the test before, but a full second later, when the rise has ended.
    player.Wait(1);
    player.TapAt(seen);
    player.Wait(0.3f);
    EXPECT_EQ(player.Score(), "00000");
}

TEST_F(Stage24Piano, APressedKeyLightsUntilItsNoteHasRisen) {
    Stage24::OpenThePiano(player);
    player.Tap(Key(9));
    EXPECT_TRUE(Part(Key(9) + "/Lit").IsActive());
    player.Wait(0.5f);
    EXPECT_TRUE(Part(Key(9) + "/Lit").IsActive());
    player.Wait(0.5f);
    EXPECT_FALSE(Part(Key(9) + "/Lit").IsActive());
    player.Tap(Key(2));
    // No wait comes between the tap and leaving, so the light can't have gone out by itself.
    player.LeaveView();
    EXPECT_FALSE(Part(Key(2) + "/Lit").IsActive());
}

TEST_F(Stage24Piano, ANoteThatHasRisenCanNoLongerBeCaught) {
    Stage24::PlayTheGoldKey(player);
    player.Wait(1);
    EXPECT_FALSE(Sight::IsSolid(player.Item(4)));
    EXPECT_EQ(player.Score(), "00000");
}

TEST_F(Stage24Piano, TheBrokenKeyIsFoundFromInsideTheView) {
    Stage24::OpenThePiano(player);
    ASSERT_EQ(player.State(), CurrentState::InPuzzle);
    player.Find(0);
    EXPECT_EQ(player.Score(), "10000");
}

TEST_F(Stage24Piano, LeavingTheViewPutsEveryRisingNoteAway) {
    Stage24::OpenThePiano(player);
    // With no pause between the taps, all four notes are still rising when the view is left.
    player.TapEach("Piano/Key#", "0123", 0);
    player.LeaveView();
    for (int key = 0; key < 4; ++key) {
        EXPECT_FALSE(Rises(key)) << key;
        EXPECT_EQ(Part(Note(key)).LocalPosition().z, NoteStartZ) << key;
    }
    // The keys take no taps from the room.
    player.Sounds.clear();
    EXPECT_FALSE(Sight::IsSolid(Part(Key(0))));
}

TEST_F(Stage24Piano, TheCabinetDoorSlidesOpenAndShutAndStaysSoThroughTheView) {
    player.Tap("Case");
    player.Wait(1);
    EXPECT_EQ(Part("Case").LocalPosition(), CaseOpen);
    Stage24::OpenThePiano(player);
    player.LeaveView();
    EXPECT_EQ(Part("Case").LocalPosition(), CaseOpen);
    player.Tap("Case");
    player.Wait(1);
    EXPECT_EQ(Part("Case").LocalPosition(), CaseShut);
    // One slide for opening and one for shutting; going into the view and out again adds none.
    EXPECT_EQ(std::ranges::count(player.Sounds, "wood-slide"), 2);
}

class Stage24Found : public Stage24Piano {
protected:
    // The last of the five characters is slot 4, the gold note.
    Stage24Found() : Stage24Piano({.Save = RecordWithFinds(24, "00001")}) {}
};

TEST_F(Stage24Found, WithTheGoldNoteFoundItsKeyIsSilentFromTheStart) {
    Stage24::OpenThePiano(player);
    player.Tap(Key(GoldKey));
    EXPECT_EQ(TimesHeard(GoldKey), 0);
    EXPECT_FALSE(Rises(GoldKey));
}

TEST_F(Stage24Found, ARestartMakesItPlayAgain) {
    // A restart forgets the find, so the key that the saved record had silenced sounds again.
    player.Restart();
    Stage24::PlayTheGoldKey(player);
    EXPECT_EQ(TimesHeard(GoldKey), 1);
    player.Find(4);
}

}  // namespace
}  // namespace Pellmire
