#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/scene/Camera.h"

#include "walkthroughs/Stage20.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::Not;

constexpr int Stage = 20;
constexpr Quaternion DoorOpenRot{-1.199346e-6f, 0.6755902f, 1.356718e-7f, 0.7372774f};

class Stage20Room : public testing::Test {
protected:
    explicit Stage20Room(PlayerOptions options = {}) : player(std::move(options)) { player.EnterStage(Stage); }

    bool IsOpen(const std::string& door) { return Angle(player.Part(door).Rotation(), DoorOpenRot) < 1; }
    bool IsShut(const std::string& door) { return Angle(player.Part(door).Rotation(), player.Room().Rotation()) < 1; }
    long Count(const std::string& sound) { return std::ranges::count(player.Sounds, sound); }

    Player player;
};

using Stage20Pattern = Stage20Room;

class Stage20Strokes : public Stage20Room, public testing::WithParamInterface<std::string_view> {};

TEST_P(Stage20Strokes, TheNotesStrokeOpensTheFreezerAlsoAsTheEndOfALongerOne) {
    player.Tap("UpperDoor");
    DrawStroke(player, GetParam());
    EXPECT_FALSE(player.Part("UpperDoor/Lock").IsActive());
    EXPECT_TRUE(player.Part("UpperDoor/Pettern/Right").IsActive());
    EXPECT_FALSE(player.Part("UpperDoor/Pettern/Wrong").IsActive());
    EXPECT_EQ(Count("unlock"), 1);
    player.Wait(4);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_TRUE(IsOpen("UpperDoor"));
    player.Find(4);
    // A solved door shuts and opens again on a tap.
    player.Tap("UpperDoor");
    player.Wait(3);
    EXPECT_TRUE(IsShut("UpperDoor"));
    EXPECT_EQ(player.State(), CurrentState::Play);
}

INSTANTIATE_TEST_SUITE_P(Strokes, Stage20Strokes, testing::Values("403752", "1403752", "6403752"));

TEST_F(Stage20Pattern, AWrongStrokeDoesNothingAndALiftedFingerStartsOver) {
    player.Tap("UpperDoor");
    DrawStroke(player, "403751");
    // The first half, then the finger lifted on the board, then the second half.
    DrawStroke(player, "403");
    DrawStroke(player, "752");
    player.Wait(3);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_TRUE(player.Part("UpperDoor/Lock").IsActive());
    EXPECT_THAT(player.Sounds, Not(Contains("unlock")));

    DrawStroke(player, "403752");
    player.Wait(4);
    EXPECT_TRUE(IsOpen("UpperDoor"));
}

TEST_F(Stage20Pattern, OnlyNeighboursJoinedInTheStrokeLightTheirLine) {
    player.Tap("UpperDoor");
    // From the bottom right to the middle left the finger passes between two dots.
    DrawStroke(player, "0483", false);
    const auto lit = [&](const std::string& line) { return player.Part("UpperDoor/Pettern/" + line).IsActive(); };
    EXPECT_TRUE(lit("Line04"));
    EXPECT_TRUE(lit("Line48"));
    EXPECT_EQ(
        std::ranges::count_if(player.Part("UpperDoor/Pettern").Children(),
                              [](const auto& part) { return part->Name().starts_with("Line") && part->IsActive(); }),
        2)
        << "8 and 3 are not neighbours";
    for (const char dot : std::string_view("0483")) {
        EXPECT_FALSE(player.Part(std::string("UpperDoor/Pettern/") + dot).IsActive());
        EXPECT_TRUE(player.Part(std::string("UpperDoor/Pettern/On") + dot).IsActive());
    }
    EXPECT_EQ(Count("pattern-dot"), 4);
    player.Lift();
    EXPECT_TRUE(player.Part("UpperDoor/Pettern/0").IsActive()) << "the finger lifted on the board ends the stroke";
    player.Wait(1.3f);
    EXPECT_FALSE(lit("Line04")) << "and its look goes after a moment";
}

TEST_F(Stage20Pattern, TheDotsTakeTapsOnlyInTheirViewSoThatFromTheRoomTheBoardIsTheDoor) {
    const auto touchable = [&] { return player.Part("UpperDoor/Pettern/4").Get<Collider>().Enabled; };
    EXPECT_FALSE(touchable());
    player.Tap("UpperDoor");
    player.WaitForRest();
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_TRUE(touchable());
    DrawStroke(player, PatternStroke);
    player.Wait(4);
    player.Find(4);
    EXPECT_FALSE(touchable());
}

TEST_F(Stage20Pattern, ALiftedStrokeThatFailsRattlesTheLockAndClears) {
    player.Tap("UpperDoor");
    const Object& lock = player.Part("UpperDoor/Lock");
    const Quaternion rest = lock.LocalRotation();
    DrawStroke(player, "4037", false);
    EXPECT_TRUE(player.Part("UpperDoor/Pettern/On7").IsActive());
    player.Lift();
    player.Wait(0.1f);
    EXPECT_GT(Angle(lock.LocalRotation(), rest), 2) << "it rattles";
    EXPECT_EQ(Count("wrong"), 0) << "a wrong stroke makes no sound";
    // Over, the stroke still shows for a moment in the board's red rim, and its dots already take a finger again.
    EXPECT_TRUE(player.Part("UpperDoor/Pettern/Wrong").IsActive());
    EXPECT_TRUE(player.Part("UpperDoor/Pettern/On7").IsActive());
    EXPECT_TRUE(player.Part("UpperDoor/Pettern/7").IsActive());
    player.Wait(1.2f);
    EXPECT_LT(Angle(lock.LocalRotation(), rest), 0.01f) << "and it comes to rest as it was";
    EXPECT_FALSE(player.Part("UpperDoor/Pettern/On7").IsActive()) << "and the stroke is gone";
    EXPECT_FALSE(player.Part("UpperDoor/Pettern/Wrong").IsActive());
    EXPECT_THAT(player.Sounds, Not(Contains("unlock")));

    // A finger that lifts over nothing leaves the stroke standing, and the lock still.
    DrawStroke(player, "40", false);
    player.MoveTo({540, 1850}, 6);
    player.Lift();
    player.Wait(0.1f);
    EXPECT_LT(Angle(lock.LocalRotation(), rest), 0.01f);
    EXPECT_TRUE(player.Part("UpperDoor/Pettern/On0").IsActive());
}

TEST_F(Stage20Pattern, ADotLightsUnderAFingerThatHasNotMovedAndATapOnItRattlesTheLock) {
    player.Tap("UpperDoor");
    player.WaitForRest();
    const Object& lock = player.Part("UpperDoor/Lock");
    const Quaternion rest = lock.LocalRotation();
    player.TouchDown(player.Aim("UpperDoor/Pettern/4"));
    player.Step();
    EXPECT_TRUE(player.Part("UpperDoor/Pettern/On4").IsActive());
    player.Lift();
    player.Wait(0.1f);
    EXPECT_GT(Angle(lock.LocalRotation(), rest), 2);
    EXPECT_TRUE(player.Part("UpperDoor/Pettern/Wrong").IsActive());
    // Dot after dot, the taps never make a stroke: each lifts on its own, and each new one clears the failed one
    // before it from sight at once.
    for (const char* dot : {"0", "3"}) player.Tap(std::string("UpperDoor/Pettern/") + dot);
    player.Wait(0.1f);
    EXPECT_FALSE(player.Part("UpperDoor/Pettern/Line03").IsActive());
    EXPECT_FALSE(player.Part("UpperDoor/Pettern/On4").IsActive());
    EXPECT_FALSE(player.Part("UpperDoor/Pettern/On0").IsActive());
    EXPECT_TRUE(player.Part("UpperDoor/Pettern/On3").IsActive());
}

TEST_F(Stage20Room, ATapOnTheNotesIsATapOnTheLowerDoor) {
    player.Aim("LowerDoor");
    const CameraPose before = InputManager::instance->CurrentPose();
    // The first note stands at the top left of the six, at about a quarter of their width and a sixth of their height.
    const Camera& camera = *InputManager::instance->MainCamera;
    const Object& notes = player.Part("LowerDoor/Notes");
    Vector2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vertex& vertex : notes.Get<Model>().Shape->Vertices) {
        const Vector3 seen = camera.WorldToScreenPoint(TransformPoint(notes.WorldMatrix(), vertex.Position));
        low = glm::min(low, Vector2(seen));
        high = glm::max(high, Vector2(seen));
    }
    const Vector2 onFirst{glm::mix(low.x, high.x, 0.25f), glm::mix(high.y, low.y, 0.17f)};
    const std::optional<RaycastHit> hit = Raycast(player.GetScene(), camera.ScreenPointToRay(onFirst));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target, &player.Part("LowerDoor")) << hit->Target->Path();
    player.TapAt(onFirst);
    player.Wait(3);
    EXPECT_TRUE(IsOpen("LowerDoor"));
    EXPECT_EQ(Count("fridge-door"), 1);
    // The camera stays where the player left it.
    EXPECT_EQ(player.State(), CurrentState::Play);
    const CameraPose after = InputManager::instance->CurrentPose();
    EXPECT_LT(Angle(after.Rotation, before.Rotation), 0.01f);
    EXPECT_FLOAT_EQ(after.Z, before.Z);
}

using Stage20Padlock = Stage20Room;

/// In the frame of the padlock's body, the lowest and highest points of a ring's mesh, or of its white prints alone.
std::pair<float, float> Heights(const Object& ring, const Mesh& mesh, bool printsOnly = false) {
    const Matrix toBody = Inverse(ring.Parent()->WorldMatrix()) * ring.WorldMatrix();
    std::pair<float, float> span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const Vertex& vertex : mesh.Vertices) {
        if (printsOnly && std::ranges::any_of(vertex.Rgb, [](std::uint8_t channel) { return channel < 200; })) continue;
        const float y = TransformPoint(toBody, vertex.Position).y;
        span = {std::min(span.first, y), std::max(span.second, y)};
    }
    return span;
}

TEST_F(Stage20Padlock, EachRingsDigitsLieOnTheBandThatTakesItsTaps) {
    // A ring's rims are rounded over this share of its height; a digit out on a rim reads as one of the next ring.
    constexpr float RimShare = 0.15f;
    std::vector<std::pair<float, float>> bands;
    for (int ring = 0; ring < 4; ++ring) {
        SCOPED_TRACE(ring);
        const Object& part = player.Part("Locker/Body/" + std::to_string(ring));
        const Mesh& looks = *part.Get<Model>().Shape;
        const auto [bottom, top] = Heights(part, looks);
        const auto [lowest, highest] = Heights(part, looks, true);
        const float rim = RimShare * (top - bottom);
        EXPECT_GE(lowest, bottom + rim) << "its digits and marks lie on the flat of its face";
        EXPECT_LE(highest, top - rim);
        const auto band = Heights(part, *part.Get<Collider>().Shape);
        EXPECT_TRUE(band.first <= bottom && band.second >= top) << "the band that takes its taps holds all of it";
        if (!bands.empty()) {
            EXPECT_NEAR(band.second, bands.back().first, 0.01f * (top - bottom))
                << "and meets the band above: no tap falls between";
        }
        bands.push_back(band);
    }
}

TEST_F(Stage20Padlock, FromTheRoomATapOnTheRingsGoesIntoTheirView) {
    const Object& ring = player.Part("Locker/Body/1");
    EXPECT_FALSE(ring.Get<Collider>().Enabled) << "the rings take taps only in their view";
    // The backboard behind the padlock takes the tap instead.
    player.Aim("RefrigeratorBody/RefrigeratorBackboard");
    const Vector3 onScreen = InputManager::instance->MainCamera->WorldToScreenPoint(ring.Position());
    player.TapAt({onScreen.x, onScreen.y});
    player.WaitForRest();
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_TRUE(ring.Get<Collider>().Enabled);
}

TEST_F(Stage20Padlock, TheCansCountsDropItAndTheBackboardSlidesAway) {
    SetPadlock(player, PadlockTaps);
    // The second that it waits before it drops shows at once, with a click.
    EXPECT_TRUE(player.Part("Locker/Body/Set").IsActive());
    EXPECT_EQ(Count("latch"), 1);
    EXPECT_EQ(Count("padlock-open"), 0);
    // Set, the rings take no more taps.
    player.TapEach("Locker/Body/#", "00", 0.2f);
    EXPECT_EQ(Count("dial-click"), static_cast<long>(PadlockTaps.size()));
    player.Wait(3.5f);
    EXPECT_EQ(Count("padlock-open"), 1);
    EXPECT_FALSE(player.Part("Locker").IsActive());
    player.Wait(3);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_FALSE(player.Part("RefrigeratorBody/RefrigeratorBackboard").IsActive());
    EXPECT_EQ(Count("panel-slide"), 1);
    player.Find(3);
}

TEST_F(Stage20Padlock, WhileTheBodyDropsAndTurnsEachRingKeepsItsDigit) {
    const auto rings = [&] {
        std::vector<Quaternion> turns;
        for (int ring = 0; ring < 4; ++ring) {
            turns.push_back(player.Part("Locker/Body/" + std::to_string(ring)).Rotation());
        }
        return turns;
    };
    SetPadlock(player, PadlockTaps);
    // Set and settled, just before the body lets go.
    player.Wait(0.9f);
    const std::vector<Quaternion> set = rings();
    const Quaternion bodyAtRest = player.Part("Locker/Body").Rotation();
    player.Wait(1.8f);
    ASSERT_GT(Angle(bodyAtRest, player.Part("Locker/Body").Rotation()), 30.0f) << "the body has turned";
    const std::vector<Quaternion> turning = rings();
    for (int ring = 0; ring < 4; ++ring) EXPECT_LT(Angle(set[ring], turning[ring]), 3.0f) << ring;
}

TEST_F(Stage20Padlock, ASolvedPadlockClosesOnlyItsOwnView) {
    SetPadlock(player, PadlockTaps);
    // Out of the padlock's view before it opens, and into the pattern's.
    player.LeaveView();
    // Two quick swipes along the turning strip bring the front round in time.
    for (int swipe = 0; swipe < 2; ++swipe) {
        player.TouchDown({90, 200});
        player.MoveTo({990, 200}, 4);
        player.Lift();
    }
    player.Tap("UpperDoor");
    ASSERT_TRUE(player.Part("Locker").IsActive()) << "in the pattern's view before the padlock opens";
    player.Wait(5);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle) << "the pattern's view stays open";
    EXPECT_FALSE(player.Part("Locker").IsActive());
    DrawStroke(player, "403752");
    player.Wait(4);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_TRUE(IsOpen("UpperDoor"));
    // The lower door takes taps again, and so both objects behind the doors can be had.
    player.Tap("LowerDoor");
    player.Find(1);
    player.Find(3);
    player.Find(4);
}

TEST_F(Stage20Padlock, ARestartWhileItOpensLeavesItLocked) {
    SetPadlock(player, PadlockTaps);
    player.Restart();
    player.Wait(6);
    EXPECT_THAT(player.Sounds, Not(Contains("panel-slide")));
    EXPECT_TRUE(player.Part("Locker").IsActive());
    EXPECT_TRUE(player.Part("RefrigeratorBody/RefrigeratorBackboard").IsActive());
    player.Tap("RefrigeratorBody/RefrigeratorBackboard");
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

TEST_F(Stage20Room, TheLowerDoorDoesNotShutOverADrawerThatIsOut) {
    OpenLowerDoor(player);
    player.Tap("RefrigeratorBody/Drawer0");
    player.Wait(1);
    player.Tap("LowerDoor");
    // It swings part of the way, knocks on the drawer and swings back open.
    player.Wait(0.3f);
    EXPECT_GT(Angle(player.Part("LowerDoor").Rotation(), DoorOpenRot), 5);
    EXPECT_FALSE(IsShut("LowerDoor"));
    player.Wait(2);
    EXPECT_TRUE(IsOpen("LowerDoor"));
    EXPECT_EQ(Count("fridge-door"), 2) << "it sounds also when it stays open";
    player.Tap("RefrigeratorBody/Drawer0");
    player.Wait(1);
    player.Tap("LowerDoor");
    player.Wait(3);
    EXPECT_TRUE(IsShut("LowerDoor"));
}

class Stage20Found : public Stage20Room {
protected:
    Stage20Found() : Stage20Room({.Save = RecordWithFinds(Stage, "00011")}) {}
};

TEST_F(Stage20Found, SolvedLocksStaySolved) {
    EXPECT_FALSE(player.Part("Locker").IsActive());
    EXPECT_FALSE(player.Part("RefrigeratorBody/RefrigeratorBackboard").IsActive());
    EXPECT_TRUE(player.Part("UpperDoor/Open").IsActive());
    EXPECT_TRUE(IsShut("UpperDoor"));
    player.Tap("UpperDoor");
    player.Wait(3);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_TRUE(IsOpen("UpperDoor"));

    // A restart puts both locks back.
    player.Restart();
    player.Wait(3);
    EXPECT_TRUE(player.Part("Locker").IsActive());
    EXPECT_TRUE(player.Part("UpperDoor/Lock").IsActive());
    EXPECT_TRUE(IsShut("UpperDoor"));
    player.Tap("UpperDoor");
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

}  // namespace
}  // namespace Pellmire
