#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "walkthroughs/Stage39.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::IsEmpty;
using namespace Stage39;

constexpr int Stage = 39;
constexpr int MittenSlot = 0, SoldierSlot = 1, ReindeerSlot = 3, StarSlot = 4;
constexpr Vector3 ReindeerOut{0.375322f, 0.143f, -0.08545411f};
const std::string LitStar = "XmasTree/TreeStar";

std::string BellPath(int bell) {
    return "Bell/" + std::to_string(bell);
}

class Stage39Tree : public testing::Test {
protected:
    explicit Stage39Tree(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
        for (int bell = 0; bell < 4; ++bell) bellRest[bell] = player.Part(BellPath(bell)).Rotation();
    }

    bool Shows(const std::string& part) { return player.Part(part).IsActive(); }
    bool LampLit(int lamp) {
        const bool lit = Shows("TreePowerBox/" + std::to_string(lamp));
        EXPECT_NE(lit, Shows("TreePowerBox/Idel" + std::to_string(lamp))) << "lamp " << lamp;
        return lit;
    }
    /// The lamps lit on the bell house's roof, one for each tune rung back.
    int TunesShown() {
        int lit = 0;
        for (int lamp = 0; lamp < 4; ++lamp) lit += Shows("Bell/Lamp" + std::to_string(lamp));
        return lit;
    }
    int LampsLit() {
        int lit = 0;
        for (int lamp = 0; lamp < 4; ++lamp) lit += LampLit(lamp);
        return lit;
    }
    float Swing(int bell) { return Angle(player.Part(BellPath(bell)).Rotation(), bellRest[bell]); }
    /// The bells heard since the sounds were last cleared, one digit a bell.
    std::string BellsHeard() {
        std::string bells;
        for (const std::string& sound : player.Sounds) {
            if (sound.starts_with("xmas-bell-")) bells += sound.back();
        }
        return bells;
    }
    /// Steps until a sound starts, and gives the seconds that took.
    float SecondsUntilASound(float patience = 3) {
        player.Sounds.clear();
        for (float seconds = 0; seconds < patience; seconds += FrameTime) {
            player.Step();
            if (!player.Sounds.empty()) return seconds + FrameTime;
        }
        return patience;
    }
    void OpenThePowerBox() {
        player.Tap(Lid);
        player.WaitForRest();
    }

    Player player;
    std::array<Quaternion, 4> bellRest;
};

TEST_F(Stage39Tree, TheBellsPlayTheFirstTuneASecondApartAndEachSwingPlaysToItsEnd) {
    player.Tap(BellHouse);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.Sounds.clear();
    std::vector<float> rings;
    std::array<float, 4> widest{};
    for (float seconds = FrameTime; seconds < 5; seconds += FrameTime) {
        const std::size_t heard = player.Sounds.size();
        player.Step();
        if (player.Sounds.size() > heard) {
            rings.push_back(seconds);
            // The bell rung glows while it swings, and it alone.
            for (int bell = 0; bell < 4; ++bell) {
                EXPECT_EQ(Shows(BellPath(bell) + "/Glow"), BellsHeard().back() - '0' == bell) << bell;
            }
        }
        for (int bell = 0; bell < 4; ++bell) widest[bell] = std::max(widest[bell], Swing(bell));
    }
    EXPECT_EQ(BellsHeard(), "0123");
    ASSERT_EQ(rings.size(), 4u);
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        EXPECT_NEAR(rings[ring], 1.0f + static_cast<float>(ring), 2 * FrameTime) << ring;
    }
    // The stand holds each bell's flag for one step only, yet every bell swings all the way, and comes to rest.
    for (int bell = 0; bell < 4; ++bell) {
        EXPECT_GT(widest[bell], 10) << bell;
        EXPECT_LT(Swing(bell), 0.01f) << bell;
        EXPECT_FALSE(Shows(BellPath(bell) + "/Glow")) << bell;
    }
}

TEST_F(Stage39Tree, AWrongTuneIsPlayedAgainInSilenceAndARightOneLightsABellBeforeTheNext) {
    player.Tap(BellHouse);
    // A bell tapped while the stand still plays does not count.
    player.Wait(1.5f);
    player.Tap(BellPath(3));
    player.Wait(TuneSeconds(0));

    player.Sounds.clear();
    Ring(player, "0132");
    EXPECT_EQ(BellsHeard(), "0132");
    EXPECT_EQ(player.Sounds.size(), 4u);
    EXPECT_EQ(TunesShown(), 0) << "a wrong tune lights no lamp on the roof";
    player.Sounds.clear();
    player.Wait(TuneSeconds(0) + 0.2f);
    EXPECT_EQ(BellsHeard(), "0123");

    // A fifth tap in a turn of four goes unheard.
    player.Sounds.clear();
    Ring(player, "01230");
    EXPECT_EQ(BellsHeard(), "0123");
    EXPECT_THAT(player.Sounds, Contains("star-chime"));
    EXPECT_TRUE(Shows(BellPath(3) + "/Light"));
    for (int bell = 0; bell < 3; ++bell) EXPECT_FALSE(Shows(BellPath(bell) + "/Light")) << bell;
    EXPECT_EQ(TunesShown(), 1);
    player.Sounds.clear();
    player.Wait(TuneSeconds(1) + 0.2f);
    EXPECT_EQ(BellsHeard(), "1302");
}

TEST_F(Stage39Tree, TheLastTuneWaitsTwoSecondsAndLetsTheReindeerOutOfTheFloor) {
    EXPECT_FALSE(player.CanReach(player.Item(ReindeerSlot)));
    ListenToTheBells(player);
    for (int tune = 0; tune < 3; ++tune) {
        Ring(player, Tunes[tune]);
        if (tune < 2) player.Wait(TuneSeconds(tune + 1) + 0.2f);
    }
    EXPECT_NEAR(SecondsUntilASound(), 2, 0.1f + 2 * FrameTime);
    player.Wait(TuneSeconds(3) - 2 + 0.2f);
    Ring(player, Tunes[3]);

    // The reindeer springs up within a fifth of a second, and the camera comes back out by itself.
    player.Wait(0.2f);
    EXPECT_EQ(player.Item(ReindeerSlot).LocalPosition(), ReindeerOut);
    EXPECT_THAT(player.Sounds, Contains("magic"));
    player.WaitFor(CurrentState::Play);
    for (int bell = 0; bell < 4; ++bell) EXPECT_TRUE(Shows(BellPath(bell) + "/Light")) << bell;
    EXPECT_EQ(TunesShown(), 4);
    // The bell house takes no more taps.
    EXPECT_FALSE(player.CanReach(BellHouse));
    player.Find(ReindeerSlot);
}

TEST_F(Stage39Tree, TheMittenIsTakenInsideTheBellView) {
    player.Tap(BellHouse);
    player.WaitForRest();
    player.Find(MittenSlot);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

TEST_F(Stage39Tree, AStockingLiftsItsToyForEightSecondsAndTakesNoTapMeanwhile) {
    for (const int stocking : {0, 2}) {
        SCOPED_TRACE(stocking);
        const std::string toy = Stocking(stocking) + "/Toy";
        const Vector3 rest = player.Part(toy).LocalPosition();
        player.Tap(Stocking(stocking));
        EXPECT_THAT(player.Sounds, Contains("cloth"));
        player.Wait(0.5f);
        EXPECT_EQ(player.Part(toy).LocalPosition(), rest + Vector3(0, 0.4f, 0));
        player.Sounds.clear();
        player.Tap(Stocking(stocking));
        EXPECT_THAT(player.Sounds, IsEmpty());
        player.Wait(7);
        EXPECT_EQ(player.Part(toy).LocalPosition(), rest + Vector3(0, 0.4f, 0)) << "still up, for a slow tap";
        player.WaitUntil([&] { return player.Part(toy).LocalPosition().y < rest.y + 0.4f; }, "the toy to sink");
        player.Wait(0.45f);
        EXPECT_EQ(player.Part(toy).LocalPosition(), rest);
    }
}

TEST_F(Stage39Tree, TheSoldierCanStillBeTakenLongAfterHisStockingWasTapped) {
    player.Tap(Stocking(1));
    player.Wait(6.5f);
    player.Find(SoldierSlot);
    EXPECT_EQ(player.Score()[SoldierSlot], '1');
}

TEST_F(Stage39Tree, AFoundSoldierStaysFoundWhenItsStockingIsTappedAgain) {
    player.Tap(Stocking(1));
    player.Find(SoldierSlot);
    player.Wait(8.5f);
    player.Tap(Stocking(1));
    player.Wait(1);
    EXPECT_EQ(player.Item(SoldierSlot).LocalPosition(), HiddenObject::ParkingPosition);
}

TEST_F(Stage39Tree, AWrongButtonStartsTheOrderAgainAndTheRightOrderLightsTheTree) {
    OpenThePowerBox();
    // Before any press, only a ring blinks: no lamp lights.
    for (float waited = 0; waited < 1.2f; waited += FrameTime) {
        player.Step();
        ASSERT_EQ(LampsLit(), 0);
    }
    player.TapEach(Buttons, "231");
    EXPECT_EQ(LampsLit(), 3);
    player.Sounds.clear();
    player.TapEach(Buttons, "2");
    EXPECT_THAT(player.Sounds, Contains("wrong"));
    EXPECT_EQ(LampsLit(), 0);
    for (int button = 0; button < 4; ++button) {
        EXPECT_FALSE(Shows("TreePowerBox/Button" + std::to_string(button) + "/On")) << button;
    }
    // The ring round lamp 0 blinks for the first button again, and the lamp itself stays dark.
    player.WaitUntil([&] { return Shows("TreePowerBox/Next0"); }, "lamp 0's ring to blink", 0.6f);
    EXPECT_EQ(LampsLit(), 0);

    player.TapEach(Buttons, "2310");
    EXPECT_EQ(LampsLit(), 4);
    EXPECT_FALSE(Shows(LitStar));
    player.Wait(1.05f);
    EXPECT_THAT(player.Sounds, Contains("tree-lights"));
    player.WaitFor(CurrentState::Play);
    // The lights flicker on and off before they stay lit, with the star on top.
    player.Wait(0.2f);
    EXPECT_TRUE(Shows(LitStar));
    player.Wait(0.4f);
    EXPECT_FALSE(Shows(LitStar));
    player.Wait(1);
    EXPECT_TRUE(Shows(LitStar));
    EXPECT_TRUE(Shows("XmasTree/Line1"));
    EXPECT_FALSE(Shows("XmasTree/Line0"));
    // The camera has turned to the tree, with the box in front of it.
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Rig().Pivot, Vector3(-5, 0, 8));
    // The box does not open again.
    EXPECT_FALSE(player.CanReach(Lid));
    player.Find(StarSlot);
}

TEST_F(Stage39Tree, AStarFoundWhileTheLightsFlickerIsNotShownAgain) {
    OpenThePowerBox();
    player.TapEach(Buttons, "2310");
    player.WaitFor(CurrentState::Play);
    player.Wait(0.2f);
    ASSERT_TRUE(Shows(LitStar));
    // As the core's own tap on it would.
    player.Item(StarSlot).Get<HiddenObject>().HiddenObjectTouch();
    player.Wait(2);
    EXPECT_EQ(player.Score()[StarSlot], '1');
    EXPECT_FALSE(Shows(LitStar));
    EXPECT_TRUE(Shows("XmasTree/Line1"));
}

class Stage39Found : public Stage39Tree {
protected:
    Stage39Found() : Stage39Tree(RecordWithFinds(Stage, "00011")) {}
};

TEST_F(Stage39Found, FoundObjectsLeaveTheBellsLitAndTheTreeLitAndNeitherPuzzleOpens) {
    for (int bell = 0; bell < 4; ++bell) EXPECT_TRUE(Shows(BellPath(bell) + "/Light")) << bell;
    EXPECT_EQ(TunesShown(), 4);
    EXPECT_EQ(LampsLit(), 4);
    EXPECT_TRUE(Shows("XmasTree/Line1"));
    EXPECT_FALSE(Shows("XmasTree/Star"));
    EXPECT_FALSE(player.CanReach(BellHouse));
    EXPECT_FALSE(player.CanReach(Lid));
}

}  // namespace
}  // namespace Pellmire
