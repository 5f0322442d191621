#include <gmock/gmock.h>

#include <algorithm>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/scene/Camera.h"
#include "walkthroughs/Stage38.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::IsEmpty;
using namespace Stage38;

constexpr int Stage = 38;
constexpr int CardSlot = 1, BoxSlot = 3, PrizeSlot = 4;
const std::string Stars = Stage38::Screen + "/Star", Digit = Stage38::Screen + "/Combo/";

class Stage38DanceMachine : public testing::Test {
protected:
    explicit Stage38DanceMachine(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    bool Shows(const std::string& part) { return player.Part(part).IsActive(); }
    /// The stars on show: 0 to 3.
    int StarsShown() {
        if (!Shows(Stars)) return 0;
        for (int star = 2; star >= 0; --star) {
            if (Shows(Stars + "/" + std::to_string(star))) return star + 1;
        }
        return 0;
    }
    /// The combo's digits that are switched on, tens first.
    std::vector<std::string> Digits() {
        std::vector<std::string> shown;
        for (int tens = 1; tens <= 5; ++tens) {
            if (Shows(Digit + "0" + std::to_string(tens))) shown.push_back("0" + std::to_string(tens));
        }
        for (int units = 0; units <= 9; ++units) {
            if (Shows(Digit + "" + std::to_string(units))) shown.push_back(std::to_string(units));
        }
        return shown;
    }

    Player player;
};

TEST_F(Stage38DanceMachine, MoreThanFifteenEarnsThreeStarsAndThePrize) {
    // Each arrow left to rise past the top is a fail and no hit: 51 arrows with 17 left score 17, with 18 left 15.
    struct Case {
        int Misses;
        int Stars;
    };
    for (const Case& test : {Case{17, 3}, Case{18, 2}, Case{51, 0}}) {
        SCOPED_TRACE(test.Misses);
        player.Restart();
        StandAtTheScreen(player);
        PlayUntilTheResult(player, test.Misses);
        player.Wait(1.6f + 1.0f);
        EXPECT_EQ(StarsShown(), test.Stars);
        const bool won = test.Stars == 3;
        EXPECT_EQ(player.Item(PrizeSlot).IsShown(), won);
        player.Wait(2);
        // A loss clears the stars and offers the game again; a win keeps its stars and its prize on show.
        EXPECT_EQ(StarsShown(), won ? 3 : 0);
        EXPECT_EQ(Shows(StartButton), !won);
        if (won) player.Find(PrizeSlot);
        if (player.State() == CurrentState::InPuzzle) player.LeaveView();
    }
}

TEST_F(Stage38DanceMachine, AGameLaunchesFiftyOneArrowsAndCountsTheRunOfPerfectSteps) {
    StandAtTheScreen(player);
    player.Tap(StartButton);
    player.Wait(2.6f);
    EXPECT_THAT(Digits(), testing::ElementsAre("0"));
    player.LeaveView();
    StandAtTheScreen(player);
    // Every arrow met: the run ends at 51, tens first.
    PlayUntilTheResult(player);
    EXPECT_THAT(Digits(), testing::ElementsAre("05", "1"));
    player.Wait(4);
    EXPECT_EQ(StarsShown(), 3);
}

TEST_F(Stage38DanceMachine, LeavingDuringTheResultKeepsALostGameLost) {
    StandAtTheScreen(player);
    PlayUntilTheResult(player, 20);
    player.LeaveView();
    player.Wait(5);
    EXPECT_EQ(StarsShown(), 0);
    EXPECT_FALSE(player.Item(PrizeSlot).IsShown());
    // Seen from the room, the result offers no start button; the screen takes the player back to a game.
    EXPECT_FALSE(Shows(StartButton));
    StandAtTheScreen(player);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_TRUE(Shows(StartButton));
}

TEST_F(Stage38DanceMachine, AGamePlayedAgainAfterALossShowsItsCombo) {
    StandAtTheScreen(player);
    PlayAGame(player, 40);
    ASSERT_TRUE(Shows(StartButton));
    EXPECT_FALSE(Shows(Stage38::Screen + "/Combo"));
    player.Tap(StartButton);
    EXPECT_TRUE(Shows(Stage38::Screen + "/Combo"));
    player.Wait(2.6f);
    EXPECT_THAT(Digits(), testing::ElementsAre("0"));
}

TEST_F(Stage38DanceMachine, EveryPressShowsOnItsMarkWhetherItMetItsArrow) {
    StandAtTheScreen(player);
    player.Tap(StartButton);
    std::array<Vector2, 5> panels{};
    for (int lane = 0; lane < 5; ++lane) panels[lane] = player.Aim(Panel(lane));
    player.WaitUntil([&] { return Shows(Stage38::Screen + "/Combo/PumpCombo"); }, "the game to begin");
    const auto height = [&](int lane) { return player.Part(Arrow(lane)).LocalPosition().y; };
    const auto mark = [&](int lane, const std::string& look) {
        return Shows(Stage38::Screen + "/Click" + std::to_string(lane)) &&
               Shows(Stage38::Screen + "/Click" + std::to_string(lane) + "/" + look);
    };
    const auto waitForLane = [&](auto&& ready) {
        for (int step = 0; step < 60 * 20; ++step) {
            for (int lane = 0; lane < 5; ++lane) {
                if (ready(lane)) return lane;
            }
            player.Step();
        }
        throw PlayerError("no lane came ready");
    };

    // Met in the band: a gold star, no cross. The flash swells flat by the time passed, from 1 to 1.2, and goes out
    // a fifth of a second after the press.
    int lane = waitForLane([&](int l) { return height(l) > MetFrom + 0.02f && height(l) < MetTo - 0.02f; });
    player.TapAt(panels[lane]);
    EXPECT_TRUE(mark(lane, "Hit"));
    EXPECT_FALSE(mark(lane, "Miss"));
    // The tap itself takes a few steps, during which the flash has begun to swell.
    const Object& flash = player.Part(Stage38::Screen + "/Click" + std::to_string(lane));
    const float tapped = flash.LocalScale().x;
    ASSERT_GT(tapped, 1);
    ASSERT_LT(tapped, 1.1f);
    player.Wait(0.05f);
    EXPECT_TRUE(mark(lane, "Hit"));
    EXPECT_NEAR(flash.LocalScale().x, tapped + 0.05f, 0.005f);
    EXPECT_NEAR(flash.LocalScale().y, tapped + 0.05f, 0.005f);
    EXPECT_EQ(flash.LocalScale().z, 1);
    player.Wait(1.2f - tapped - 0.05f + 0.02f);
    EXPECT_FALSE(flash.IsActive());

    // Pressed with no arrow in the lane: a cross.
    lane = waitForLane([&](int l) { return height(l) == 0.106f; });
    player.TapAt(panels[lane]);
    EXPECT_TRUE(mark(lane, "Miss"));
    EXPECT_FALSE(mark(lane, "Hit"));

    // Let through past the top, with no press at all: a cross too.
    lane = waitForLane([&](int l) { return height(l) > 1.0f; });
    player.WaitUntil([&] { return height(lane) < MetFrom; }, "the arrow to go past the top");
    EXPECT_TRUE(mark(lane, "Miss"));
}

TEST_F(Stage38DanceMachine, AnArrowPressedAsItIsSeenOnItsMarkIsMetOnASlowScreenToo) {
    // What the player goes by is the picture, and a slow phone draws one only every few steps: each lane's first
    // arrow is pressed on the step after the first picture that shows its looks at the middle of the ring that marks
    // its lane. At eight steps a picture an arrow rises a seventh of the band between two of them.
    for (const int stepsAFrame : {1, 4, 8}) {
        SCOPED_TRACE(stepsAFrame);
        player.Restart();
        StandAtTheScreen(player);
        player.Tap(StartButton);
        std::array<Vector2, 5> panels{};
        for (int lane = 0; lane < 5; ++lane) panels[lane] = player.Aim(Panel(lane));
        const auto seenAt = [](const Object& part) {
            const Vector3 centre = TransformPoint(part.WorldMatrix(), part.Get<Model>().Shape->Box().Centre());
            return InputManager::instance->MainCamera->WorldToScreenPoint(centre).y;
        };
        std::array<bool, 5> pressed{};
        for (int frame = 0; frame < 60 * 40 && std::ranges::count(pressed, true) < 5; ++frame) {
            for (int step = 0; step < stepsAFrame; ++step) player.Step();
            for (int lane = 0; lane < 5; ++lane) {
                const std::string click = Stage38::Screen + "/Click" + std::to_string(lane);
                const Object& arrow = player.Part(Arrow(lane));
                if (pressed[lane] || arrow.LocalPosition().y <= 0.2f) continue;
                if (seenAt(arrow) < seenAt(player.Part(click))) continue;
                SCOPED_TRACE(lane);
                pressed[lane] = true;
                player.TapAt(panels[lane]);
                EXPECT_TRUE(Shows(click + "/Hit"));
                break;
            }
        }
        EXPECT_THAT(pressed, testing::Each(true));
        player.LeaveView();
    }
}

TEST_F(Stage38DanceMachine, TheStoodUpPadStandsClearOfTheOpenFrontDoor) {
    // With the door swung open and the box pulled out, nothing pokes through the pad: whatever a ray meets before it
    // is past the pad's front is one of the panels, over the whole pad, the gaps between its panels too.
    SendTheKey(player);
    player.Tap(MoneyBox);
    player.Wait(1);
    StandAtTheScreen(player);
    player.Tap(StartButton);
    const Camera& camera = *InputManager::instance->MainCamera;
    const Object& pad = player.Part(Pad);
    std::vector<const Object*> panels;
    for (int lane = 0; lane < 5; ++lane) panels.push_back(&player.Part(Panel(lane)));
    // Spots over the face of the pad's body, under its panels and clear of its round edge, a grid of 30 by 20.
    const Bounds body = pad.Get<Model>().Shape->Box();
    const float thickness = glm::distance(TransformPoint(pad.WorldMatrix(), body.Corner(0)),
                                          TransformPoint(pad.WorldMatrix(), body.Corner(2)));
    for (float u = 0.05f; u < 0.96f; u += 0.9f / 30) {
        for (float v = 0.05f; v < 0.96f; v += 0.9f / 20) {
            const Vector3 local{glm::mix(body.Min.x, body.Max.x, u), body.Max.y, glm::mix(body.Min.z, body.Max.z, v)};
            const Vector3 spot = TransformPoint(pad.WorldMatrix(), local);
            const Vector3 seen = camera.WorldToScreenPoint(spot);
            const Ray ray = camera.ScreenPointToRay({seen.x, seen.y});
            const std::optional<RaycastHit> hit = Raycast(player.GetScene(), ray);
            if (!hit || hit->Distance > glm::distance(ray.Origin, spot) + thickness) continue;
            EXPECT_THAT(panels, Contains(hit->Target)) << u << " " << v << ": " << hit->Target->Name();
        }
    }
}

TEST_F(Stage38DanceMachine, AWrongColourCombinationOpensNothing) {
    player.Tap(Lock);
    player.WaitForRest();
    TurnWheels(player, {1, 1, 2});
    player.Wait(3);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_TRUE(Shows(Lock));
    player.Sounds.clear();
    // The wheel at its fourth colour turns on to its first, forwards, and the lock opens on that tap.
    TurnWheels(player, {3, 0, 0});
    EXPECT_THAT(player.Sounds, Contains("dial-click"));
    player.Wait(3);
    player.WaitForRest();
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_FALSE(Shows(Lock));
}

TEST_F(Stage38DanceMachine, AFoundCardStaysFoundWhateverIsPressed) {
    player.Tap(CardButton);
    EXPECT_THAT(player.Sounds, Contains("button-press"));
    player.Wait(1);
    player.Find(CardSlot);
    player.Wait(1);
    player.Sounds.clear();
    player.Tap(CardButton);
    player.Wait(2);
    EXPECT_THAT(player.Sounds, IsEmpty());
    EXPECT_EQ(player.Item(CardSlot).LocalPosition(), HiddenObject::ParkingPosition);
}

class Stage38Found : public Stage38DanceMachine {
protected:
    Stage38Found() : Stage38DanceMachine(RecordWithFinds(Stage, "01010")) {}
};

TEST_F(Stage38Found, AFoundMoneyBoxLeavesTheKeyTurnedAndTheDoorOpen) {
    EXPECT_EQ(player.Item(CardSlot).LocalPosition(), HiddenObject::ParkingPosition);
    EXPECT_EQ(player.Item(BoxSlot).LocalPosition(), HiddenObject::ParkingPosition);
    player.Sounds.clear();
    player.Tap(Key);
    player.Wait(2);
    EXPECT_THAT(player.Sounds, IsEmpty());
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_NE(player.Rig().Z, -50);
}

TEST_F(Stage38DanceMachine, AStartButtonSwellsOnTheScreenUntilThePlayerStandsBeforeIt) {
    const std::string cue = Stage38::Screen + "/StartCue";
    ASSERT_TRUE(Shows(cue));
    float largest = 0;
    for (int step = 0; step < 120; ++step) {
        player.Step();
        largest = std::max(largest, player.Part(cue).LocalScale().x);
    }
    EXPECT_GT(largest, 1.1f);
    StandAtTheScreen(player);
    EXPECT_FALSE(Shows(cue));
    EXPECT_TRUE(Shows(StartButton));
    player.LeaveView();
    player.WaitForRest();
    EXPECT_TRUE(Shows(cue));
}

TEST_F(Stage38DanceMachine, TheLockedDoorsAnswerATap) {
    // The front door shakes while its key still lies on the back, and stands as it was built after.
    const Object& frontDoor = player.Part("PumpMachine/PumpFDoor");
    const Quaternion shut = frontDoor.LocalRotation();
    player.TapAt(player.Aim(frontDoor));
    float shaken = 0;
    for (int step = 0; step < 40; ++step) {
        player.Step();
        shaken = std::max(shaken, Angle(frontDoor.LocalRotation(), shut));
    }
    EXPECT_GT(shaken, 1);
    EXPECT_LT(Angle(frontDoor.LocalRotation(), shut), 0.01f);

    // The service door leads to its lock.
    player.Tap(BackDoor);
    player.WaitForRest();
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_TRUE(player.CanReach(Wheel(0)));
}

}  // namespace
}  // namespace Pellmire
