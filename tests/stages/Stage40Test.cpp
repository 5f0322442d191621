#include <gmock/gmock.h>

#include <algorithm>

#include "core/HiddenObject.h"
#include "walkthroughs/Stage40.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::Not;
using namespace Stage40;

constexpr int Stage = 40;
constexpr int SnowManSlot = 2, SnowflakeSlot = 3, EngineSlot = 4;
constexpr float RoomUnit = 18;

/// Where a tile stands in its home cell, in the lid's units, as the room's file lays the board out.
Vector3 Home(int tile) {
    const int column = tile % 4, row = tile / 4;
    const auto c = static_cast<float>(column), r = static_cast<float>(row);
    return {(1.5f - c) * 3.6f / RoomUnit, 0.04651632f, (8.5f + (r - 1.5f) * 3.6f) / RoomUnit};
}

class Stage40Present : public testing::Test {
protected:
    explicit Stage40Present(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    bool Shown(const std::string& part) { return player.Part(part).IsActive(); }
    std::string Crystal(int crystal) { return crystal == 3 ? Snowflake : "PresentMusicBox/" + std::to_string(crystal); }
    /// The tiles that take a tap now.
    std::vector<int> FreeTiles() {
        std::vector<int> free;
        for (int tile = 0; tile < 15; ++tile) {
            if (TakesTaps(player, Tile(tile))) free.push_back(tile);
        }
        return free;
    }
    void ExpectTilesAtHome() {
        for (int tile = 0; tile < 15; ++tile) {
            const Vector3 at = player.Part(Tile(tile)).LocalPosition();
            EXPECT_NEAR(glm::distance(at, Home(tile)), 0, 1e-5f) << "tile " << tile;
        }
    }

    Player player;
};

TEST_F(Stage40Present, OneWindPlaysOnePhraseAndTheKeyRunsDownBeforeTheSecond) {
    OpenMusicBox(player);
    const Quaternion rest = player.Part(Key).LocalRotation();
    const float rest0 = player.Part(Crystal(0)).LocalPosition().y;
    player.Sounds.clear();
    Wind(player, 1);
    EXPECT_THAT(player.Sounds, Contains("ratchet"));
    player.Wait(0.7f);
    EXPECT_TRUE(Shown(Crystal(0))) << "the first phrase begins a second after the wind";
    player.Wait(4);
    EXPECT_GT(player.Part(Crystal(0)).LocalPosition().y, rest0) << "the crystal rises as it plays";
    player.Wait(1.5f);
    EXPECT_FALSE(Shown(Crystal(0)));
    EXPECT_EQ(player.Part(Crystal(0)).LocalPosition().y, rest0);
    // The key ran back past its start during the phrase, so the carol ends there.
    player.Wait(6);
    for (int crystal = 1; crystal < 4; ++crystal) EXPECT_FALSE(Shown(Crystal(crystal))) << crystal;
    EXPECT_THAT(player.Sounds, Contains("musicbox-4"));
    EXPECT_THAT(player.Sounds, Not(Contains("musicbox-10"))) << "that note is the second phrase's";
    // Back at rest exactly, as the room built it, and ready for the next carol.
    EXPECT_EQ(player.Part(Key).LocalRotation(), rest);
    Wind(player, 1);
    player.Wait(0.7f);
    EXPECT_TRUE(Shown(Crystal(0)));
}

TEST_F(Stage40Present, FourWindsLiftTheSnowflakeInTheFourthPhraseAndTakingItLeavesTheView) {
    OpenMusicBox(player);
    Wind(player, 5);
    EXPECT_EQ(std::ranges::count(player.Sounds, "ratchet"), 4) << "a fifth wind is not taken";
    player.WaitUntil([&] { return Shown(Snowflake); }, "the fourth phrase", 17);
    // 15.8 s after the first wind, give or take the winds' own time.
    EXPECT_FALSE(Shown(Crystal(2)));
    player.Find(SnowflakeSlot);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.Wait(1.3f);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle) << "the view stays open a moment";
    player.Wait(0.3f);
    player.WaitFor(CurrentState::Play);

    // The music box plays again, but the snowflake, once found, stays where the find put it.
    OpenMusicBox(player);
    Wind(player, 4);
    for (float waited = 0; waited < 21; waited += 0.5f) {
        player.Wait(0.5f);
        ASSERT_FALSE(Shown(Snowflake));
        ASSERT_EQ(player.Item(SnowflakeSlot).LocalPosition(), HiddenObject::ParkingPosition);
    }
}

TEST_F(Stage40Present, TheSnowflakeStaysUpAfterItsPhraseUntilTheViewIsLeft) {
    OpenMusicBox(player);
    Wind(player, 4);
    player.WaitUntil([&] { return Shown(Snowflake); }, "the fourth phrase", 17);
    // Long past the end of its phrase, and of the key's run, it still waits to be taken.
    player.Wait(12);
    ASSERT_TRUE(Shown(Snowflake));
    EXPECT_EQ(player.Score(), "00000");
    // Leaving and coming back settles the box: it is put away, and a fresh carol starts from its first phrase.
    player.LeaveView();
    EXPECT_FALSE(Shown(Snowflake));
    OpenMusicBox(player);
    Wind(player, 1);
    player.Wait(0.7f);
    EXPECT_TRUE(Shown(Crystal(0)));
    EXPECT_FALSE(Shown(Snowflake));
}

TEST_F(Stage40Present, UnhurriedWindsStillPlayTheWholeCarol) {
    OpenMusicBox(player);
    for (int wind = 0; wind < 4; ++wind) {
        player.Tap(Key);
        player.Wait(2.5f);
    }
    player.WaitUntil([&] { return Shown(Snowflake); }, "the fourth phrase", 12);
}

TEST_F(Stage40Present, TheSnowflakeCanBeTakenLongAfterItsPhrase) {
    PlayTheCarol(player);
    player.Wait(10);
    player.Find(SnowflakeSlot);
}

TEST_F(Stage40Present, ALidStaysUpForAMomentAndOnlyThenShowsItsPiece) {
    const std::string lid = Lid(0);
    const float shut = player.Part(lid).LocalPosition().y;
    EXPECT_FALSE(TakesTaps(player, Piece(0)));
    EXPECT_TRUE(TakesTaps(player, Piece(FreePiece))) << "the carrot on the sled is free";
    player.Tap(lid);
    player.Wait(0.45f);
    EXPECT_FLOAT_EQ(player.Part(lid).LocalPosition().y, shut + 0.4f);
    EXPECT_TRUE(TakesTaps(player, Piece(0)));
    player.Sounds.clear();
    player.Tap(lid);
    EXPECT_THAT(player.Sounds, Not(Contains("gift-lid"))) << "a lid that is up takes no tap";
    // Up long enough to see the piece and tap it, then it drops, and the piece is out of reach again.
    player.Wait(7.5f);
    EXPECT_TRUE(TakesTaps(player, Piece(0)));
    player.WaitUntil([&] { return !TakesTaps(player, Piece(0)); }, "the lid to drop", 0.6f);
    player.Wait(0.5f);
    EXPECT_EQ(player.Part(lid).LocalPosition().y, shut);
}

TEST_F(Stage40Present, EachPieceFliesOnceToTheSnowmanWhoCanBeTakenWithAllFour) {
    SendPiece(player, FreePiece);
    EXPECT_TRUE(Shown("SnowMan/Body/1"));
    EXPECT_FALSE(Shown(Piece(FreePiece)));
    for (const int box : PresentsWithPieces) {
        player.Tap(Lid(box));
        player.WaitUntil([&] { return TakesTaps(player, Piece(box)); }, "the lid to be up", 1);
        player.Tap(Piece(box));
        int shots = 0;
        for (int step = 0; step < 150; ++step) {
            const CurrentState before = player.State();
            player.Step();
            shots += before != CurrentState::CameraMove && player.State() == CurrentState::CameraMove;
        }
        EXPECT_EQ(shots, 1) << "box " << box;
        player.WaitFor(CurrentState::Play);
        // A snowman who still lacks a piece cannot be taken.
        EXPECT_EQ(player.Item(SnowManSlot).Get<Collider>().Enabled, box == PresentsWithPieces.back());
    }
    player.Find(SnowManSlot);
}

TEST_F(Stage40Present, AnUndressedSnowmanRocksAndPuffsAtATapAndIsNotTaken) {
    const std::string body = "SnowMan/Body";
    const Quaternion rest = player.Part(body).LocalRotation();
    player.Sounds.clear();
    player.Tap(body);
    EXPECT_THAT(player.Sounds, Contains("puff"));
    // Still rocking a second later, when a player looks again, and then at rest.
    float widest = 0;
    for (float waited = 0; waited < 1.2f; waited += FrameTime) {
        player.Step();
        if (waited > 0.9f) widest = std::max(widest, Angle(player.Part(body).LocalRotation(), rest));
    }
    EXPECT_GT(widest, 1);
    player.Wait(0.6f);
    EXPECT_EQ(player.Part(body).LocalRotation(), rest);
    EXPECT_EQ(player.Score(), "00000");
    // Dressed, he no longer rocks: the tap takes him.
    DressTheSnowman(player);
    EXPECT_FALSE(TakesTaps(player, body));
    player.Find(SnowManSlot);
}

TEST_F(Stage40Present, TheEngineInTheOpenPresentIsTakenFromTheMusicBoxView) {
    SolveTheBoard(player);
    OpenMusicBox(player);
    player.Find(EngineSlot);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

TEST_F(Stage40Present, OnlyTheTilesBesideTheGapSlideAndOnlyInTheView) {
    EXPECT_THAT(FreeTiles(), testing::IsEmpty());
    OpenBoard(player);
    EXPECT_THAT(FreeTiles(), testing::ElementsAre(4, 5, 8, 10));
    Slide(player, 4);
    EXPECT_THAT(FreeTiles(), testing::ElementsAre(0, 2, 4, 6));
    // The reset lays the board out afresh, even with a tile on its way.
    player.Tap(Tile(2));
    player.Tap(ResetButton);
    player.Wait(0.5f);
    EXPECT_THAT(FreeTiles(), testing::ElementsAre(4, 5, 8, 10));
    player.LeaveView();
    EXPECT_THAT(FreeTiles(), testing::IsEmpty());
    OpenBoard(player);
    for (const int tile : Solution) Slide(player, tile);
    ExpectTilesAtHome();
}

TEST_F(Stage40Present, TheSolvedBoardOpensThePresentAndIsNotEnteredAgain) {
    OpenBoard(player);
    for (const int tile : Solution) Slide(player, tile);
    EXPECT_FALSE(player.Item(EngineSlot).Get<Collider>().Enabled);
    player.Wait(3.2f);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_THAT(player.Sounds, Contains("latch"));
    EXPECT_THAT(player.Sounds, Contains("flap-clack"));
    player.Wait(0.5f);
    player.WaitFor(CurrentState::Play);
    player.Tap(Board);
    player.Wait(1);
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Find(EngineSlot);
}

class Stage40Found : public Stage40Present {
protected:
    Stage40Found() : Stage40Present(RecordWithFinds(Stage, "00111")) {}
};

TEST_F(Stage40Found, AReturnWithTheEngineFoundFindsThePresentOpenAndARestartShutsIt) {
    ExpectTilesAtHome();
    EXPECT_THAT(FreeTiles(), testing::IsEmpty());
    EXPECT_FALSE(TakesTaps(player, Board));
    EXPECT_FALSE(TakesTaps(player, MusicBox)) << "the music box has given its snowflake";
    EXPECT_FALSE(Shown(Piece(0)));

    player.Restart();
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Score(), "00000");
    EXPECT_TRUE(TakesTaps(player, Board));
    EXPECT_TRUE(TakesTaps(player, MusicBox));
    EXPECT_TRUE(Shown(Piece(0)));
    EXPECT_FALSE(Shown("SnowMan/Body/0"));
    OpenBoard(player);
    EXPECT_THAT(FreeTiles(), testing::ElementsAre(4, 5, 8, 10));
}

}  // namespace
}  // namespace Pellmire
