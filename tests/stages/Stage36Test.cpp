#include <gmock/gmock.h>

#include <array>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "engine/physics/Trigger.h"
#include "puzzles/arcade/ElectricWire.h"
#include "walkthroughs/Stage36.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::Not;
using namespace Stage36;

constexpr int Stage = 36;
constexpr int TokenSlot = 1;
/// The tile just above the source, through which all power goes, and the top left one, which leads to lamp 0 alone.
constexpr int TrunkTile = 32, CornerTile = 0;

class Stage36Machine : public testing::Test {
protected:
    explicit Stage36Machine(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    ElectricWire& Wire(const std::string& path) { return player.Part(path).Get<ElectricWire>(); }
    ElectricWire& TileWire(int tile) { return Wire(Tile(tile)); }
    bool Lit(int lamp) { return player.Part("PacGamePuzzle/Light" + std::to_string(lamp) + "/On").IsActive(); }
    std::array<bool, 3> Lamps() { return {Lit(0), Lit(1), Lit(2)}; }
    bool Running() { return player.Part(RunningScreen).IsActive(); }
    /// The solution with one tap fewer on a tile.
    static std::array<int, 36> ShortOf(int tile) {
        std::array<int, 36> taps = Solution;
        --taps[tile];
        return taps;
    }

    Player player;
};

TEST_F(Stage36Machine, TheBoardIsDarkAsBuiltAndPowerReachesTheLampsOnlyAlongTouchingTiles) {
    OpenTheBoard(player);
    player.Wait(2);
    EXPECT_EQ(Lamps(), (std::array{false, false, false}));

    // All but the last tap on the way to lamp 0: the other two lamps light, and the machine waits.
    TurnTiles(player, ShortOf(CornerTile));
    player.Wait(1.5f);
    EXPECT_EQ(Lamps(), (std::array{false, true, true}));
    EXPECT_TRUE(TileWire(TrunkTile).ElectricOn);

    // Turned off the path, the trunk cuts everything beyond it off: it all stays dark once the drop is over.
    player.Tap(Tile(TrunkTile));
    EXPECT_FALSE(TileWire(TrunkTile).ElectricOn);
    player.Wait(ElectricWire::DropSeconds + 1);
    EXPECT_EQ(Lamps(), (std::array{false, false, false}));
    EXPECT_FALSE(TileWire(CornerTile + 1).ElectricOn);
    EXPECT_TRUE(Wire("PacGamePuzzle/Source").ElectricOn);

    // Round to where it was, and on to the last tap: the machine runs.
    TurnTiles(player, [] {
        std::array<int, 36> taps{};
        taps[TrunkTile] = 3;
        taps[CornerTile] = 1;
        return taps;
    }());
    EXPECT_FALSE(Running());
    player.WaitUntil([&] { return Running(); }, "the game to run");
    EXPECT_EQ(Lamps(), (std::array{true, true, true}));
}

TEST_F(Stage36Machine, AMendedBoardThatIsRestartedHasToBeMendedAgain) {
    MendTheBoard(player);
    player.Restart();
    EXPECT_FALSE(Running());
    // The door opens on the board as the room built it, and nothing lights up by itself.
    OpenTheBoard(player);
    player.Wait(4);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_EQ(Lamps(), (std::array{false, false, false}));
    for (int tile = 0; tile < 36; ++tile) EXPECT_EQ(TileWire(tile).Degrees(), 0) << "tile " << tile;
    TurnTiles(player, Solution);
    player.WaitUntil([&] { return Running(); }, "the game to run again");
}

TEST_F(Stage36Machine, TheMachineIsFramedOnlyOnceTheCameraIsBackFromTheBoard) {
    OpenTheBoard(player);
    std::vector<CurrentState> states;
    player.AfterStep = [&] {
        if (states.empty() || states.back() != player.State()) states.push_back(player.State());
    };
    TurnTiles(player, Solution);
    player.WaitUntil([&] { return Running(); }, "the game to run");
    player.WaitForRest();
    player.AfterStep = {};
    EXPECT_EQ(states,
              (std::vector{CurrentState::InPuzzle, CurrentState::Play, CurrentState::CameraMove, CurrentState::Play}));
    EXPECT_FALSE(InputManager::instance->CameraOutPuzzle);
    EXPECT_TRUE(player.CanPress("GamePanel/Pause"));
    // The door stays open, and no longer leads to the board.
    EXPECT_FALSE(player.CanReach(Door));
}

TEST_F(Stage36Machine, TheFlashlightTurnsUpOnlyOnceTheMachineRunsAndTheCameraStands) {
    constexpr int FlashlightSlot = 3;
    const Object& flashlight = player.Part(Door + "/Flashlight");
    EXPECT_FALSE(player.CanReach(flashlight));
    OpenTheBoard(player);
    EXPECT_FALSE(flashlight.IsActive()) << "the board's view shows no flashlight that it would not take";
    TurnTiles(player, Solution);
    player.WaitUntil([&] { return Running(); }, "the game to run");
    // It shows as the camera stands after the machine's shot, and the first tap there takes it.
    player.WaitUntil([&] { return flashlight.IsActive(); }, "the flashlight to show");
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_FALSE(InputManager::instance->HasHeldShot());
    player.Find(FlashlightSlot);
}

TEST_F(Stage36Machine, AButtonSinksAtAPressAndGlowsOnAWhileAfterItHasComeUp) {
    const std::string button = Board + "/Button4";
    const Object& dome = player.Part(button);
    const float rest = dome.LocalPosition().y;
    const auto lit = [&](const std::string& path) { return player.Part(path + "/Lit").IsActive(); };
    player.Tap(button);
    player.Wait(0.1f);
    EXPECT_LT(dome.LocalPosition().y, rest);
    EXPECT_TRUE(lit(button));
    EXPECT_FALSE(lit(Board + "/Button3"));
    player.Wait(0.6f);
    EXPECT_EQ(dome.LocalPosition().y, rest);
    EXPECT_TRUE(lit(button));
    player.Wait(1);
    EXPECT_FALSE(lit(button));
}

TEST_F(Stage36Machine, TilesTurnByQuartersAndComeBackToNoughtPastTheLastOne) {
    OpenTheBoard(player);
    ElectricWire& wire = TileWire(CornerTile);
    for (int quarter = 1; quarter <= 4; ++quarter) {
        player.Tap(Tile(CornerTile));
        player.Wait(0.7f);
        EXPECT_EQ(wire.Degrees(), static_cast<float>(quarter % 4) * 90) << quarter << " taps";
    }
    EXPECT_EQ(player.Part(Tile(CornerTile)).LocalRotation(), Quaternion());

    // A tap that sends a tile back to nought early in its turn from the second quarter to the third stops it there.
    player.Tap(Tile(CornerTile));
    player.Tap(Tile(CornerTile));
    player.Wait(1.2f);
    ASSERT_EQ(wire.Degrees(), 180);
    player.Tap(Tile(CornerTile));
    player.Tap(Tile(CornerTile));
    ASSERT_LE(wire.Degrees(), 200);
    player.Step();
    EXPECT_EQ(wire.NowRotate, 0);
    EXPECT_EQ(wire.Degrees(), 0);
    EXPECT_FALSE(wire.Rotate);
}

TEST_F(Stage36Machine, ADropCutShortWhenTheRoomIsHiddenLeavesNoTileOutOfTouch) {
    OpenTheBoard(player);
    player.Tap(Tile(CornerTile));
    // Hidden during the drop, as when the stage is left at once: the tiles' routines end with their triggers off.
    Object& room = player.Room();
    room.SetActive(false);
    player.Step();
    room.SetActive(true);
    EXPECT_FALSE(TileWire(TrunkTile)._Collider->Enabled);
    player.LeaveView();
    player.Restart();
    for (int tile = 0; tile < 36; ++tile) EXPECT_TRUE(TileWire(tile)._Collider->Enabled) << "tile " << tile;
    OpenTheBoard(player);
    TurnTiles(player, Solution);
    player.WaitUntil([&] { return Running(); }, "the game to run");
}

TEST_F(Stage36Machine, TheBoardLiftsOnlyOnceBothLeversAreUp) {
    const Quaternion shut = player.Part(Board).Rotation();
    player.Tap(Board);
    player.Tap(Latch(0));
    player.Tap(Board);
    player.Wait(1.5f);
    EXPECT_LT(Angle(player.Part(Board).Rotation(), shut), 0.01f);

    player.Sounds.clear();
    player.Tap(Latch(0));
    EXPECT_THAT(player.Sounds, Not(Contains("latch")));
    player.Tap(Latch(1));
    player.Tap(Board);
    EXPECT_THAT(player.Sounds, Contains("lid-open"));
    player.Wait(2);
    EXPECT_GT(Angle(player.Part(Board).Rotation(), shut), 40);
}

TEST_F(Stage36Machine, AFoundTokenIsNeverDrawnBackAndTheButtonStillClicks) {
    player.Tap(CoinReturn);
    player.Wait(1.2f);
    player.Find(TokenSlot);
    player.Wait(5);
    EXPECT_EQ(player.Item(TokenSlot).LocalPosition(), HiddenObject::ParkingPosition);
    player.Sounds.clear();
    player.Tap(CoinReturn);
    EXPECT_THAT(player.Sounds, Contains("gamecab-coin-return"));
}

class Stage36TokenFound : public Stage36Machine {
protected:
    Stage36TokenFound() : Stage36Machine(RecordWithFinds(Stage, "01000")) {}
};

TEST_F(Stage36TokenFound, TheButtonDoesNothingOnceTheTokenWasFoundBefore) {
    player.Tap(CoinReturn);
    player.Wait(2);
    EXPECT_THAT(player.Sounds, Not(Contains("gamecab-coin-return")));
    EXPECT_EQ(player.Item(TokenSlot).LocalPosition(), HiddenObject::ParkingPosition);
}

class Stage36BoardMended : public Stage36Machine {
protected:
    Stage36BoardMended() : Stage36Machine(RecordWithFinds(Stage, "00001")) {}
};

TEST_F(Stage36BoardMended, AVisitAfterTheMendFindsTheMachineRunningAndTheDoorOpen) {
    EXPECT_TRUE(Running());
    EXPECT_EQ(Lamps(), (std::array{true, true, true}));
    EXPECT_FALSE(player.CanReach(Door));
    player.Find(3);
}

}  // namespace
}  // namespace Pellmire
