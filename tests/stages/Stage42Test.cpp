#include <gmock/gmock.h>

#include <set>

#include "core/InputManager.h"
#include "walkthroughs/Stage42.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::Not;
using namespace Stage42;

constexpr int Stage = 42;
constexpr int HatSlot = 2, BottleSlot = 3, ShoeSlot = 4;

/// Where the side panel stands open, in the sleigh; and the back panel dropped open, in the world.
constexpr Vector3 Panel0Open{0.4611f, 0.5056f, 0.6294f};
constexpr Quaternion Panel2Open{0.6532816f, 0.6532815f, 0.2705979f, 0.2705982f};
/// Tile 2 of the fir panel turns half a turn between its faces; this is its right one.
constexpr Quaternion Panel0Tile2Right{0.3826834f, -1.377354e-07f, -0.9238796f, -9.738987e-09f};
/// The back tiles' faces: square with the room, or half a turn about its upright.
constexpr Quaternion BackRight{0, 0.9238796f, 0, 0.3826834f};
constexpr Quaternion BackWrong{1.210078e-07f, 0.3826834f, 5.012306e-08f, -0.9238796f};

class Stage42Sleigh : public testing::Test {
protected:
    explicit Stage42Sleigh(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    Object& Get(const std::string& path) { return player.Part(path); }
    bool FlyingOut() const { return InputManager::instance->CameraOutPuzzle; }
    /// Which back tiles show their star, to within a degree.
    std::set<int> BackStars() {
        std::set<int> stars;
        for (int tile = 0; tile < 8; ++tile) {
            const Quaternion rotation = Get(Tile(2, tile)).Rotation();
            if (Angle(rotation, BackRight) < 1) {
                stars.insert(tile);
            } else {
                EXPECT_LT(Angle(rotation, BackWrong), 1) << "tile " << tile << " stands between its faces";
            }
        }
        return stars;
    }

    Player player;
};

TEST_F(Stage42Sleigh, TheFirPanelIsSolvedByTurningTilesOneTwoAndThreeAndSlidesOpenOnTime) {
    const Vector3 shut = Get(Panel(0)).LocalPosition();
    LookAt(player, 0);
    // Each tap waits 0.8 s after it, past the 0.7 s lock, which ends with the test.
    TurnTiles(player, 0, "123");
    player.Wait(0.8f);
    EXPECT_FALSE(FlyingOut());
    player.Wait(0.2f);
    EXPECT_TRUE(FlyingOut()) << "the view ends a second after the test";

    player.Wait(1.3f);
    EXPECT_EQ(Get(Panel(0)).LocalPosition(), shut);
    EXPECT_THAT(player.Sounds, Not(Contains("panel-slide")));
    player.Wait(0.4f);
    EXPECT_NE(Get(Panel(0)).LocalPosition(), shut);
    EXPECT_THAT(player.Sounds, Contains("panel-slide"));
    player.Wait(1.5f);
    EXPECT_EQ(Get(Panel(0)).LocalPosition(), Panel0Open);
    // Its half-turned tile came round the whole way.
    EXPECT_LT(Angle(Get(Tile(0, 2)).Rotation(), Panel0Tile2Right), 0.1f);
    player.Find(HatSlot);
}

TEST_F(Stage42Sleigh, ATapDuringThePanelsLockIsIgnoredAndSilent) {
    LookAt(player, 1);
    player.Tap(Tile(1, 1));
    player.Sounds.clear();
    player.Tap(Tile(1, 3));
    EXPECT_THAT(player.Sounds, Not(Contains("sleigh-tile")));
    player.Wait(TapPause);
    // Had the refused tap counted, tile 3 would be turned back by this one, and the panel would stay shut.
    TurnTiles(player, 1, "34");
    player.Wait(1.2f);
    player.WaitForRest();
    player.Wait(3);
    player.Find(BottleSlot);
}

TEST_F(Stage42Sleigh, ABackTileTurnsItsGroupAndTheButtonTurnsAllBack) {
    LookAt(player, 2);
    TurnTiles(player, 2, "0");
    EXPECT_EQ(BackStars(), (std::set{0, 3, 6}));
    TurnTiles(player, 2, "25");
    EXPECT_EQ(BackStars(), (std::set{0, 3, 4, 6, 7}));

    player.Sounds.clear();
    player.Tap(Reset);
    EXPECT_THAT(player.Sounds, Contains("button-press"));
    // The button locks the panel too.
    player.Tap(Tile(2, 1));
    player.Wait(TapPause);
    EXPECT_EQ(BackStars(), std::set<int>{});

    TurnTiles(player, 2, "76543210");
    EXPECT_EQ(BackStars().size(), 8U);
    player.Wait(1.2f);
    player.WaitForRest();
    player.Wait(3);
    EXPECT_LT(Angle(Get(Panel(2)).Rotation(), Panel2Open), 1);
    player.Find(ShoeSlot);
}

TEST_F(Stage42Sleigh, TheResetTurnsTheTilesBackFasterThanATap) {
    LookAt(player, 2);
    TurnTiles(player, 2, "0");
    player.Tap(Tile(2, 0));
    player.Wait(0.2f);
    const float tapped = Angle(Get(Tile(2, 0)).Rotation(), BackWrong);
    player.Wait(TapPause);
    TurnTiles(player, 2, "0");
    player.Tap(Reset);
    player.Wait(0.2f);
    EXPECT_LT(Angle(Get(Tile(2, 0)).Rotation(), BackWrong), tapped * 0.75f);
}

class Stage42SleighWithTwoFinds : public Stage42Sleigh {
protected:
    Stage42SleighWithTwoFinds() : Stage42Sleigh(RecordWithFinds(Stage, "00101")) {}
};

TEST_F(Stage42SleighWithTwoFinds, OpensTheirPanelsAtOnceAndLeavesTheOtherAtItsStart) {
    EXPECT_EQ(Get(Panel(0)).LocalPosition(), Panel0Open);
    EXPECT_LT(Angle(Get(Panel(2)).Rotation(), Panel2Open), 0.1f);
    EXPECT_FALSE(player.CanReach(Panel(0)));
    // The candle panel is shut, and still wants tiles 1, 3 and 4.
    LookAt(player, 1);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    TurnTiles(player, 1, "134");
    player.Wait(1.2f);
    player.WaitForRest();
    player.Wait(3);
    player.Find(BottleSlot);
}

}  // namespace
}  // namespace Pellmire
