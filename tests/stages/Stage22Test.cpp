/*
 * Plays stage 22 through a simulated player and checks its candle puzzle, its jam-and-bread puzzle
 * and a cup that lifts off a lemon. The fixture enters the stage in its constructor, so each test
 * starts in the room and opens the cake or tray view before using what is inside. Tests act
 * through taps and waits, then judge the outcome from positions, scales, active parts, sounds and
 * score. The waits are part of the checks: too short a wait reads a movement half done, too long a
 * one misses the moment under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/scene/Camera.h"
#include "support/Player.h"
#include "support/Sight.h"
#include "walkthroughs/Stage22.h"

namespace Pellmire {
namespace {

constexpr const char* Cake = "TeatableCake";
constexpr const char* Tray = "BreadTray";
constexpr const char* Lid = "TeatableCake/Gift/Top";
constexpr const char* Loaf = "BreadTray/MainBread";
/// Where the lid stands once the box is open, and the cup once it is up.
constexpr Vector3 LidOpen{-0.0265f, 0, 0.1206f};
constexpr Vector3 CupUp{0.1591f, 0.4f, 0.2273f};

class Stage22Table : public testing::Test {
protected:
    explicit Stage22Table(PlayerOptions options = {}) : player(std::move(options)) { player.EnterStage(22); }

    auto TimesHeard(const std::string& sound) const { return std::ranges::count(player.Sounds, sound); }
    Object& Part(const std::string& path) { return player.Part(path); }

    // The wait gives the view time to open before a test goes on to tap candles.
    void EnterCake() {
        player.Tap(Cake);
        player.Wait(1.2f);
    }
    void EnterTray() {
        player.Tap(Tray);
        player.Wait(1.2f);
    }
    /// Taps each jar in turn, each once its knife has spread the one before.
    void Spread(std::string_view jars) {
        for (const char jar : jars) {
            player.Tap(std::string(Tray) + "/" + std::string(1, jar));
            player.Wait(1.1f);
        }
        // Together with the wait in the loop, checks run 1.6 seconds after the last jar's tap.
        player.Wait(0.5f);
    }
    // The position is compared exactly, so a lid still moving counts as shut. The item inside must
    // be solid too, so a lid in place is not enough.
    bool GiftIsOpen() { return Part(Lid).LocalPosition() == LidOpen && Sight::IsSolid(player.Item(3)); }
    // A flame's size tells whether it burns: 0 is out, and anything above 0 counts as lit, even
    // while it is still growing.
    float Flame(int candle) { return Part(std::string(Cake) + "/" + std::to_string(candle) + "/Fire").LocalScale().x; }
    float Mark(int sum) { return Part(std::string(Tray) + "/Bread/" + std::to_string(sum)).LocalScale().x; }
    /// The sums whose marks show at all.
    std::string Marks() {
        std::string shown;
        for (int sum = 1; sum <= 16; ++sum) {
            // Mark 8 is left out, so its path is never looked up. Each sum is followed by a space:
            // jars 1 and 2 read as "3 ".
            if (sum != 8 && Mark(sum) > 0) shown += std::to_string(sum) + " ";
        }
        return shown;
    }
    // Both halves of the swap are required: the jam bread shown and the plain slice gone.
    bool IsSolved() { return Part("BreadTray/JamBread").IsActive() && !Part("BreadTray/Bread").IsActive(); }

    Player player;
};

// Each digit in Taps is one tap on that candle, and a repeated digit puts it out again: "77" ends
// with none burning. "127" goes from 1 to 1 and 2 to all three, so it is never exactly 1 and 7.
struct CandleCase {
    const char* Taps;
    bool Opens;
};

class Stage22Candles : public Stage22Table, public testing::WithParamInterface<CandleCase> {};

TEST_P(Stage22Candles, OnlyTheCandlesOfTheCardsDateOpenTheGift) {
    EnterCake();
    Stage22::LightCandles(player, GetParam().Taps);
    player.Wait(3);
    EXPECT_EQ(GiftIsOpen(), GetParam().Opens);
    // An opened gift also closes the view by itself, while a wrong set keeps the player in the
    // puzzle.
    EXPECT_EQ(player.State(), GetParam().Opens ? CurrentState::Play : CurrentState::InPuzzle);
}

INSTANTIATE_TEST_SUITE_P(Taps, Stage22Candles,
                         testing::Values(CandleCase{"17", true}, CandleCase{"71", true},
                                         // Blowing out the last wrong candle also completes the set.
                                         CandleCase{"1737", true}, CandleCase{"1", false}, CandleCase{"127", false},
                                         CandleCase{"77", false}, CandleCase{"0123456789", false}));

TEST_F(Stage22Table, ACandleLitWhileTheRightSetWaitsGoesOnBurningInTheOpenedRoom) {
    EnterCake();
    // The set is right after the second tap; candle 3 is lit before the gift opens and must
    // neither stop the opening nor be put out by it.
    Stage22::LightCandles(player, "173");
    player.Wait(3);
    EXPECT_TRUE(GiftIsOpen());
    EXPECT_GT(Flame(3), 0);
    EXPECT_FALSE(Sight::IsSolid(Part(Cake))) << "a solved cake opens its view no more";
}

TEST_F(Stage22Table, LeavingTheCakeKeepsItsCandlesBurning) {
    EnterCake();
    Stage22::LightCandles(player, "12");
    player.LeaveView();
    EXPECT_GT(Flame(1), 0);
    EXPECT_GT(Flame(2), 0);
    EnterCake();
    // Candle 2 still burns from the first visit, so this tap blows it out; with 7 lit, 1 and 7
    // remain. Had leaving cleared the candles, 2 and 7 would burn and the gift would stay shut.
    Stage22::LightCandles(player, "27");
    player.Wait(3);
    EXPECT_TRUE(GiftIsOpen());
}

TEST_F(Stage22Table, EveryCandleHopsAtItsTapAndTwoThatAreNotTheDateSoundWrong) {
    EnterCake();
    Object& three = Part(std::string(Cake) + "/3");
    const Vector3 rest = three.LocalPosition();
    player.Tap(three);
    player.Wait(0.15f);
    EXPECT_GT(three.LocalPosition().y, rest.y) << "a lit candle hops";
    EXPECT_GT(Flame(3), 0);
    EXPECT_EQ(TimesHeard("match"), 1);
    player.Wait(0.5f);
    EXPECT_EQ(three.LocalPosition(), rest) << "and lands where it stood";
    EXPECT_EQ(TimesHeard("wrong"), 0) << "one candle may yet become the date";

    Stage22::LightCandles(player, "7");
    EXPECT_EQ(TimesHeard("wrong"), 1) << "3 and 7 are not the date";
    player.Tap(three);
    player.Wait(0.15f);
    EXPECT_GT(three.LocalPosition().y, rest.y) << "a candle blown out hops too";
    // Candle 3 is out by now and 7 still burns, so lighting 1 completes the date.
    Stage22::LightCandles(player, "1");
    EXPECT_EQ(TimesHeard("wrong"), 1) << "the date itself is not wrong";
    player.Wait(3);
    EXPECT_TRUE(GiftIsOpen());
}

TEST_F(Stage22Table, TheCupStaysUpThreeSecondsFromTheLastTapAndSoundsOnlyWhenItRises) {
    Object& cup = Part("Cup");
    player.Tap(cup);
    EXPECT_EQ(TimesHeard("china-clink"), 1);
    player.Wait(2);
    player.Tap(cup);
    EXPECT_EQ(TimesHeard("china-clink"), 1) << "a cup that is up rises no more";
    // About four seconds after the first tap but two after the second, so a cup timed from the
    // first would already have left its top position.
    player.Wait(2);
    EXPECT_EQ(cup.LocalPosition(), CupUp) << "its time started again at the second tap";
    player.Wait(1.2f);
    EXPECT_EQ(TimesHeard("china-clink"), 2) << "it sounds as it sinks";
    EXPECT_NE(cup.LocalPosition(), CupUp);
    player.Tap(cup);
    EXPECT_EQ(TimesHeard("china-clink"), 3) << "a sinking cup rises again";
}

TEST_F(Stage22Table, TheLemonUnderTheLiftedCupTakesATapWhereverItShows) {
    Object& cup = Part("Cup");
    Object& lemon = player.Item(2);
    player.Tap(cup);
    player.Aim(lemon);
    ASSERT_EQ(cup.LocalPosition(), CupUp);
    const Camera& camera = *InputManager::instance->MainCamera;
    const Vector3 middle = lemon.Get<Model>().Shape->Box().Centre();
    int shown = 0;
    // Each vertex is projected to the screen and a ray is cast back through that spot. If
    // something else is hit clearly nearer, the point is hidden and skipped; otherwise the lemon
    // itself must be hit.
    for (const Vertex& vertex : lemon.Get<Model>().Shape->Vertices) {
        // A little inside its skin, so that the saucer that it lies on is not what a ray meets there.
        const Vector3 point = TransformPoint(lemon.WorldMatrix(), Lerp(vertex.Position, middle, 0.1f));
        const Ray ray = camera.ScreenPointToRay(Vector2(camera.WorldToScreenPoint(point)));
        const std::optional<RaycastHit> hit = Raycast(player.GetScene(), ray);
        const float distance = glm::distance(ray.Origin, point);
        if (hit && hit->Target != &lemon && hit->Distance < distance * 0.99f) continue;  // hidden behind another
        ++shown;
        ASSERT_TRUE(hit && hit->Target == &lemon) << "a tap on the lemon where it shows misses it";
    }
    // Without this, a lemon hidden at every vertex would pass with nothing checked.
    EXPECT_GT(shown, 50);
}

class Stage22Jams : public Stage22Table, public testing::WithParamInterface<const char*> {};

// Jars add up by their digits: 1 + 4 + 9 = 14, reached by way of 5 or 13 depending on the order.
TEST_P(Stage22Jams, TheRedBlueAndWhiteJamsInAnyOrderMakeTheJamBread) {
    EnterTray();
    Spread(GetParam());
    EXPECT_TRUE(IsSolved());
    EXPECT_FALSE(Sight::IsSolid(Part(Tray)));
    player.Tap(player.Item(4));
    player.Wait(0.5f);
    EXPECT_EQ(player.Score(), "00001");
}

INSTANTIATE_TEST_SUITE_P(Orders, Stage22Jams, testing::Values("149", "941", "419"));

TEST_F(Stage22Table, AWrongSumLeavesItsOwnMarkAndSpendsItsJarsUntilTheLoafWipes) {
    const auto height = [this](const char* jar) { return Part(std::string(Tray) + "/" + jar).LocalPosition().y; };
    const float down = height("1");
    EnterTray();
    Spread("12");
    EXPECT_EQ(Marks(), "3 ");
    EXPECT_EQ(Mark(3), 1);
    EXPECT_FALSE(player.CanReach("BreadTray/1")) << "a jar counts once until the wipe";
    EXPECT_GT(height("1"), down) << "and stands lifted meanwhile";
    // Jar 4 has not been used, so it serves as the resting height.
    EXPECT_GT(height("2"), height("4"));
    player.Tap(Loaf);
    player.Wait(3.5f);
    EXPECT_EQ(Marks(), "");
    EXPECT_EQ(TimesHeard("cloth"), 1);
    EXPECT_EQ(height("1"), down);
    Spread("149");
    EXPECT_TRUE(IsSolved()) << "the wipe starts the sum again";
    player.Wait(1);
    // Jar 2 was not used after the wipe, so it gives the height the other three must return to.
    for (const char* jar : {"1", "4", "9"}) {
        EXPECT_EQ(height(jar), height("2")) << "the solved bread's jars are put down";
    }
}

TEST_F(Stage22Table, LeavingTheBreadUnsolvedWipesTheSliceAtOnce) {
    EnterTray();
    Spread("94");
    EXPECT_EQ(Marks(), "13 ");
    player.LeaveView();
    // No wait comes before this check, so the mark must vanish with the leaving itself. The next
    // three jars must then count from zero: on top of 13 they would make 27.
    EXPECT_EQ(Marks(), "");
    EnterTray();
    Spread("149");
    EXPECT_TRUE(IsSolved());
}

TEST_F(Stage22Table, TheJamBreadTappedInTheRoomIsReportedOnce) {
    EnterTray();
    Spread("149");
    player.LeaveView();
    player.Wait(1);
    player.Tap(player.Item(4));
    player.Wait(1);
    EXPECT_EQ(TimesHeard("find"), 1);
    EXPECT_EQ(player.Score(), "00001");
}

TEST_F(Stage22Table, ARestartWhileTheCandlesAreJudgedLeavesTheGiftShut) {
    EnterCake();
    Stage22::LightCandles(player, Stage22::Candles);
    // The restart follows the taps with no wait, while the opening is still pending. The four
    // seconds after it outlast the three in which a gift opens in the other tests.
    player.Restart();
    player.Wait(4);
    EXPECT_FALSE(GiftIsOpen());
    EXPECT_TRUE(Sight::IsSolid(Part(Cake)));
    EXPECT_EQ(Flame(1), 0);
}

class Stage22TableSolved : public Stage22Table {
protected:
    // The save goes in through the base constructor, which enters the stage, so the room is built
    // with all five finds already made.
    Stage22TableSolved() : Stage22Table({.Save = RecordWithFinds(22, "11111")}) {}
};

TEST_F(Stage22TableSolved, TheGiftStandsOpenItsCandlesBurnAndNeitherViewOpens) {
    player.Wait(1);
    EXPECT_EQ(Part(Lid).LocalPosition(), LidOpen);
    for (int candle = 0; candle < 10; ++candle) {
        EXPECT_EQ(Flame(candle) > 0, candle == 1 || candle == 7) << candle;
    }
    EXPECT_FALSE(Sight::IsSolid(Part(Cake)));
    EXPECT_FALSE(Sight::IsSolid(Part(Tray)));
    EXPECT_EQ(Marks(), "");
    // Passes if the jam bread is inactive or if item 4 stands at exactly (1000, 0, 0); it fails
    // only when the bread is active and the item is elsewhere.
    EXPECT_FALSE(Part("BreadTray/JamBread").IsActive() && player.Item(4).LocalPosition() != Vector3(1000, 0, 0));
}

}  // namespace
}  // namespace Pellmire
