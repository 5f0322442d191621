#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/scene/Camera.h"
#include "support/Sight.h"
#include "walkthroughs/Stage31.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::Not;
using namespace Stage31;

constexpr int Stage = 31;
constexpr int CrabSlot = 0, WatchSlot = 1, GlobeSlot = 2, ShellSlot = 4;
constexpr Quaternion LidOpened{0.06898583f, 0.9087441f, 0.1665465f, -0.376414f};
constexpr Quaternion BarOpened{-0.8424677f, 0.1570747f, 0.3489615f, 0.3792118f};
/// A wheel at 0, in the world.
constexpr Quaternion WheelAtZero{-0.2705981f, -0.2705979f, 0.6532823f, 0.6532807f};

class Stage31Suitcase : public testing::Test {
protected:
    explicit Stage31Suitcase(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    bool TakesTaps(const std::string& part) { return player.Part(part).Get<Collider>().Enabled; }
    bool ItemTakesTaps(int slot) { return player.Item(slot).Get<Collider>().Enabled; }
    /// Whether the part or anything on it takes taps.
    bool AnyOfItTakesTaps(const std::string& path) {
        std::vector<const Object*> parts{&player.Part(path)};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (const auto& child : parts[i]->Children()) parts.push_back(child.get());
            const auto* collider = parts[i]->TryGet<Collider>();
            if (collider != nullptr && collider->Enabled) return true;
        }
        return false;
    }
    Vector3 Local(const std::string& part) { return player.Part(part).LocalPosition(); }
    float ToOpen(const std::string& part, Quaternion opened) { return Angle(player.Part(part).Rotation(), opened); }
    bool LidIsOpen() { return ToOpen(Lid(), LidOpened) < 1; }
    bool LidIsShut() { return ToOpen(Lid(), LidOpened) > 100; }
    static std::string Lid() { return "Trip_Carrier/Trip_CarrierDoor"; }
    /// The latch glows as open.
    bool ShowsOpen(int lock) { return player.Part(Latch(lock) + "/Opened").IsShown(); }
    /// How far a wheel stands from its 0, in degrees.
    float WheelDegrees(int lock, int wheel) { return Angle(player.Part(Wheel(lock, wheel)).Rotation(), WheelAtZero); }

    Player player;
};

TEST_F(Stage31Suitcase, ALatchOpensOnTheTapThatCompletesItsCodeInAnyOrderOfWheels) {
    struct Case {
        int Lock;
        /// Wheels in the order in which they are tapped, and how often.
        std::vector<std::pair<int, int>> Taps;
    };
    for (const Case& test : {Case{0, {{2, 5}, {0, 5}, {1, 4}}}, Case{1, {{1, 1}, {2, 4}, {0, 7}}}}) {
        SCOPED_TRACE(test.Lock);
        player.Restart();
        LookAtLatch(player, test.Lock);
        int left = 0;
        for (const auto& [wheel, taps] : test.Taps) left += taps;
        for (const auto& [wheel, taps] : test.Taps) {
            for (int tap = 0; tap < taps; ++tap) {
                EXPECT_GT(ToOpen(Bar(test.Lock), BarOpened), 30) << left << " taps to go";
                EXPECT_FALSE(ShowsOpen(test.Lock)) << left << " taps to go";
                player.Sounds.clear();
                player.Tap(Wheel(test.Lock, wheel));
                --left;
            }
        }
        EXPECT_THAT(player.Sounds, Contains("brass-clasp"));
        EXPECT_TRUE(ShowsOpen(test.Lock));
        EXPECT_TRUE(player.Part(Latch(test.Lock) + "/Sparkle").IsShown()) << "sparkles while the view is still open";
        player.Wait(0.9f);
        EXPECT_EQ(player.State(), CurrentState::InPuzzle) << "the view waits a second";
        EXPECT_LT(ToOpen(Bar(test.Lock), BarOpened), 1);
        player.WaitFor(CurrentState::Play);

        // One latch leaves the lid shut, and is not entered again.
        player.Wait(3);
        EXPECT_TRUE(LidIsShut());
        EXPECT_FALSE(player.CanReach(Latch(test.Lock)));
    }
}

TEST_F(Stage31Suitcase, AWheelGoesRoundFromNineToZero) {
    LookAtLatch(player, 1);
    TurnWheels(player, 1, {0, 9, 0});
    player.Wait(2);
    EXPECT_NEAR(WheelDegrees(1, 1), 36, 0.5f);
    EXPECT_THAT(player.Sounds, Contains("dial-click"));
    TurnWheels(player, 1, {0, 1, 0});
    player.Wait(2);
    EXPECT_LT(WheelDegrees(1, 1), 0.5f);
}

TEST_F(Stage31Suitcase, TheExitKeepsTheDigitsAndLetsEitherLatchBeEnteredAgain) {
    LookAtLatch(player, 0);
    TurnWheels(player, 0, {5, 0, 0});
    player.LeaveView();
    LookAtLatch(player, 1);
    player.LeaveView();
    LookAtLatch(player, 0);
    TurnWheels(player, 0, {0, 4, 5});
    player.Wait(1.1f);
    player.WaitFor(CurrentState::Play);
    EXPECT_LT(ToOpen(Bar(0), BarOpened), 1);
}

TEST_F(Stage31Suitcase, TheLidLiftsTwoAndAHalfSecondsAfterTheSecondLatch) {
    OpenLatch(player, 0);
    LookAtLatch(player, 1);
    TurnWheels(player, 1, {7, 1, 4});
    player.Sounds.clear();
    player.Wait(2.4f);
    EXPECT_THAT(player.Sounds, Not(Contains("suitcase-lid")));
    EXPECT_TRUE(LidIsShut());
    player.Wait(0.2f);
    EXPECT_THAT(player.Sounds, Contains("suitcase-lid"));
    player.Wait(2);
    EXPECT_TRUE(LidIsOpen());
    EXPECT_FALSE(player.CanReach(Latch(0)));
    player.Find(GlobeSlot);
}

TEST_F(Stage31Suitcase, ThePailOverTheCrabShowsItWhileItIsUpAndTheOthersHideNothing) {
    const Vector3 rest = Local(Pail(3));
    player.Tap(Pail(3));
    EXPECT_THAT(player.Sounds, Contains("pail-lift"));
    EXPECT_FALSE(TakesTaps(Pail(3))) << "a lifted pail takes no second tap";
    player.Wait(0.4f);
    EXPECT_EQ(Local(Pail(3)), rest + Vector3(0, 0, 0.4f));
    player.WaitUntil([&] { return Local(Pail(3)) == rest; }, "the pail to come down");
    EXPECT_TRUE(TakesTaps(Pail(3)));

    for (int pail = 0; pail < 3; ++pail) player.Tap(Pail(pail));
    for (int step = 0; step < 90; ++step) {
        player.Step();
        ASSERT_FALSE(ItemTakesTaps(CrabSlot));
    }
}

TEST_F(Stage31Suitcase, AFoundCrabStaysFoundWhenItsPailIsLiftedAgain) {
    LiftAndLook(player, {Pail(3)}, CrabSlot);
    player.Find(CrabSlot);
    player.WaitUntil([&] { return TakesTaps(Pail(3)); }, "the pail to come down");
    player.Tap(Pail(3));
    player.Wait(1);
    EXPECT_EQ(player.Item(CrabSlot).LocalPosition(), HiddenObject::ParkingPosition);
    player.Leave();
    player.EnterStage(Stage);
    EXPECT_TRUE(LidIsShut()) << "the crab alone does not open the case";
}

TEST_F(Stage31Suitcase, ARestartPutsTheCupsAndPailsDownAndShutsTheCaseAgain) {
    OpenTheCase(player);
    player.Tap(RedCup(0));
    player.Tap(RedCup(1));
    player.Tap(PlainCup(2));
    player.Tap(Pail(1));
    player.Restart();
    // The wheels turn back to 0 of themselves.
    player.Wait(2);
    EXPECT_TRUE(LidIsShut());
    EXPECT_GT(ToOpen(Bar(0), BarOpened), 30);
    EXPECT_FALSE(ShowsOpen(0));
    EXPECT_LT(WheelDegrees(0, 0), 0.5f);
    for (const std::string& part : {RedCup(0), PlainCup(2), Pail(1)}) EXPECT_TRUE(TakesTaps(part)) << part;
    EXPECT_FALSE(TakesTaps(RedCup(1)));
    OpenTheCase(player);
    EXPECT_TRUE(LidIsOpen());
}

class Stage31Open : public Stage31Suitcase {
protected:
    Stage31Open() : Stage31Suitcase(RecordWithFinds(Stage, "00100")) {}
};

/// A row that a tap lifts, and the object that it uncovers: the pail over the crab, the red cups over the watch and the
/// blue ones over the shell.
struct Uncovering {
    std::vector<std::string> Row;
    int Slot;
};

std::vector<Uncovering> Uncoverings() {
    return {
        {{Pail(3)}, CrabSlot}, {{RedCup(0), RedCup(1), RedCup(2)}, WatchSlot}, {{BlueCup(0), BlueCup(1)}, ShellSlot}};
}

// The crab, the watch and the shell each take taps for as long as the pail or cup over them is seen up, and not before
// it has risen or once it is back down; a cup hovering above keeps none of those taps.
TEST_F(Stage31Open, WhatALiftedRowUncoversTakesTapsForAsLongAsItIsUp) {
    for (const Uncovering& test : Uncoverings()) {
        SCOPED_TRACE(test.Slot);
        const std::string& last = test.Row.back();
        const Vector3 rest = Local(last);
        for (const std::string& part : test.Row) player.Tap(part);
        ASSERT_FALSE(ItemTakesTaps(test.Slot)) << "the tap itself uncovers nothing yet";
        float first = -1, until = -1, time = 0;
        while (time < 5) {
            player.Step();
            time += FrameTime;
            // How far up the pail or cup is, as a share of its travel: a third of the way it is clear of the object.
            const float up = glm::distance(Local(last), rest) / 0.4f;
            if (ItemTakesTaps(test.Slot)) {
                if (first < 0) first = time;
                until = time;
                ASSERT_GT(up, 0.3f) << "it takes taps under the cup at " << time;
                // A lifted pail or cup hovers over it, and a tap aimed at it from above must not stop there.
                ASSERT_FALSE(AnyOfItTakesTaps(last)) << "the lifted cup keeps taps from it at " << time;
            } else if (first >= 0) {
                ASSERT_LT(up, 0.35f) << "it is in plain sight but takes no taps at " << time;
            }
        }
        EXPECT_LT(first, 0.1f);
        EXPECT_GT(until, 3);
        EXPECT_EQ(Local(last), rest);
        EXPECT_FALSE(ItemTakesTaps(test.Slot));
    }
}

// A finger that has found the uncovered object a while after the lift: the tap lands where it is drawn on the screen,
// and takes it rather than lifting its pail or cup again.
TEST_F(Stage31Open, ATapOnWhatIsUncoveredTakesItTwoSecondsAfterTheLift) {
    for (const Uncovering& test : Uncoverings()) {
        SCOPED_TRACE(test.Slot);
        for (const std::string& part : test.Row) player.Tap(part);
        player.Wait(2);
        player.Sounds.clear();
        const Camera& camera = *InputManager::instance->MainCamera;
        const Vector3 middle = Sight(camera, player.Item(test.Slot)).Centre();
        player.TapAt(Vector2(camera.WorldToScreenPoint(middle)));
        player.Wait(1);
        EXPECT_EQ(player.Score()[test.Slot], '1');
        EXPECT_TRUE(player.Sounds.empty() || player.Sounds.front() != "pail-lift");
    }
}

// Seen from where the stage starts, with the pail or the row of cups up: nearly all that they uncover shows, over the
// case's walls, and a tap on any of it that shows reaches it. The watch and the shell once lay behind the front wall,
// and taps on the crab's legs fell through to the sand.
TEST_F(Stage31Open, WhatALiftedRowUncoversShowsFromTheStartAndTakesATapWhereverItShows) {
    for (const Uncovering& test : Uncoverings()) {
        SCOPED_TRACE(test.Slot);
        for (const std::string& part : test.Row) player.Tap(part);
        player.Wait(1);
        const Camera& camera = *InputManager::instance->MainCamera;
        const Object& item = player.Item(test.Slot);
        const Vector3 eye = camera.Owner().Position();
        int facing = 0, reached = 0;
        for (const Vertex& vertex : item.Get<Model>().Shape->Vertices) {
            const Vector3 point = TransformPoint(item.WorldMatrix(), vertex.Position);
            const Vector3 normal = item.Rotation() * Vector3(vertex.Normal[0], vertex.Normal[1], vertex.Normal[2]);
            if (glm::dot(normal, eye - point) <= 0) continue;
            ++facing;
            const Ray ray = camera.ScreenPointToRay(Vector2(camera.WorldToScreenPoint(point)));
            const std::optional<RaycastHit> hit = Raycast(player.GetScene(), ray);
            if (hit && hit->Target == &item) {
                ++reached;
            } else {
                // Whatever takes the tap instead must stand in front of the point and hide it.
                ASSERT_TRUE(hit && hit->Distance < glm::distance(point, ray.Origin) - 0.05f)
                    << "a tap on it at " << point.x << ", " << point.y << ", " << point.z << " passes by to "
                    << (hit ? hit->Target->Path() : "nothing");
            }
        }
        EXPECT_GT(reached, facing * 4 / 5) << "of its " << facing << " points that face the camera";
        player.Wait(4);
    }
}

// A finger that comes down on the lowest point that shows of the uncovered object just before its time runs out: the
// tap counts only when the finger lifts, and the pail or cup must not have sunk over it by then.
TEST_F(Stage31Open, ATapBegunJustBeforeTheTimeRunsOutStillTakesWhatIsUncovered) {
    for (const Uncovering& test : Uncoverings()) {
        SCOPED_TRACE(test.Slot);
        for (const std::string& part : test.Row) player.Tap(part);
        player.Wait(2.8f);
        const Camera& camera = *InputManager::instance->MainCamera;
        const Object& item = player.Item(test.Slot);
        std::optional<Vector2> lowest;
        for (const Vertex& vertex : item.Get<Model>().Shape->Vertices) {
            const Vector2 point(camera.WorldToScreenPoint(TransformPoint(item.WorldMatrix(), vertex.Position)));
            const std::optional<RaycastHit> hit = Raycast(player.GetScene(), camera.ScreenPointToRay(point));
            if (hit && hit->Target == &item && (!lowest || point.y < lowest->y)) lowest = point;
        }
        ASSERT_TRUE(lowest) << "nothing of it takes a tap";
        player.TouchDown(*lowest);
        player.Hold(0.6f);
        player.Lift();
        player.Wait(1);
        EXPECT_EQ(player.Score()[test.Slot], '1');
        player.Wait(1);
    }
}

TEST_F(Stage31Open, EachCupTakesOnlyTheTapsOnItsOwnShape) {
    // Boxes in the cup's own frame: the looks of it and of its parts, and what takes its taps.
    const auto inCup = [](const Object& cup, const Object& part, const Bounds& box) {
        Bounds moved;
        const Matrix toCup = glm::inverse(cup.WorldMatrix()) * part.WorldMatrix();
        for (int corner = 0; corner < 8; ++corner) moved.Add(TransformPoint(toCup, box.Corner(corner)));
        return moved;
    };
    for (const std::string& path : {PlainCup(0), PlainCup(1), PlainCup(2), PlainCup(3), RedCup(0), RedCup(1), RedCup(2),
                                    BlueCup(0), BlueCup(1)}) {
        SCOPED_TRACE(path);
        const Object& cup = player.Part(path);
        Bounds drawn, taken;
        std::vector<const Object*> parts{&cup};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Object& part = *parts[i];
            for (const auto& child : part.Children()) parts.push_back(child.get());
            if (const auto* model = part.TryGet<Model>()) drawn.Add(inCup(cup, part, model->Shape->Box()));
            if (const auto* collider = part.TryGet<Collider>()) taken.Add(inCup(cup, part, collider->Shape->Box()));
        }
        // Cup sizes here are in room units, 25 to the cup's own.
        constexpr float Slack = 0.002f;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(taken.Min, drawn.Min - Slack)) &&
                    glm::all(glm::lessThanEqual(taken.Max, drawn.Max + Slack)))
            << "what takes its taps reaches past the cup";
    }
}

TEST_F(Stage31Open, AnObjectFoundInsideOpensTheCaseAtOnceWithTheWheelsAtZero) {
    EXPECT_TRUE(LidIsOpen());
    EXPECT_LT(ToOpen(Bar(0), BarOpened), 0.01f);
    EXPECT_LT(ToOpen(Bar(1), BarOpened), 0.01f);
    EXPECT_TRUE(ShowsOpen(0) && ShowsOpen(1));
    for (int wheel = 0; wheel < 3; ++wheel) EXPECT_LT(WheelDegrees(1, wheel), 0.01f);
    player.Restart();
    EXPECT_TRUE(LidIsShut());
    EXPECT_GT(ToOpen(Bar(1), BarOpened), 30);
}

TEST_F(Stage31Open, TheRedCupsGoUpOnlyInTheirOrderAndComeDownTogether) {
    EXPECT_FALSE(TakesTaps(RedCup(1)));
    EXPECT_FALSE(player.CanReach(player.Item(WatchSlot)));
    const Vector3 rest = Local(RedCup(0));
    player.Tap(RedCup(0));
    EXPECT_FALSE(TakesTaps(RedCup(2)));
    player.Tap(RedCup(1));
    player.Wait(3);
    EXPECT_EQ(Local(RedCup(0)), rest - Vector3(0, 0, 0.4f)) << "the first two wait for the third";
    EXPECT_FALSE(ItemTakesTaps(WatchSlot));

    player.Tap(RedCup(2));
    player.WaitUntil([&] { return Local(RedCup(0)) == rest; }, "the cups to come down");
    EXPECT_TRUE(TakesTaps(RedCup(0)));
    EXPECT_FALSE(TakesTaps(RedCup(1)));
    EXPECT_FALSE(TakesTaps(RedCup(2)));
}

}  // namespace
}  // namespace Pellmire
