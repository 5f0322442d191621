#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "walkthroughs/Stage30.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::Not;
using namespace Stage30;

constexpr int Stage = 30;
constexpr int HatSlot = 0, FloatSlot = 3, CloverSlot = 4;
const std::string Torch = "Trip_BackPack/Trio_Flashlight", Water = "Trip_Cup/Trip_Water";
constexpr Quaternion FaceOpened{0.4419936f, -0.5519438f, -0.5519437f, -0.4419933f};
constexpr Vector3 KettlePours{0.435f, -0.02f, 0.236f};

class Stage30Camp : public testing::Test {
protected:
    explicit Stage30Camp(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) { player.EnterStage(Stage); }

    Vector3 Local(const std::string& part) { return player.Part(part).LocalPosition(); }
    float FaceToOpen() { return Angle(player.Part(Face).Rotation(), FaceOpened); }
    bool CanTake(int slot) { return player.CanReach(player.Item(slot)); }

    Player player;
};

TEST_F(Stage30Camp, TheTopLidGivesTheHatWhileItIsOpenAndDropsShutAsThePlayerTurnsToTheCompass) {
    EXPECT_FALSE(CanTake(HatSlot));
    player.Tap(Flap(0));
    EXPECT_THAT(player.Sounds, Contains("zip"));
    player.Wait(1);
    EXPECT_TRUE(CanTake(HatSlot));
    player.Tap(Flap(0));
    player.Wait(1);
    EXPECT_FALSE(CanTake(HatSlot));

    player.Tap(Flap(0));
    player.Wait(1);
    LookAtTheCompass(player);
    player.LeaveView();
    player.Wait(1);
    // The lid is shut over the hat, though the hat still takes taps.
    EXPECT_FALSE(CanTake(HatSlot));
    player.Tap(Flap(0));
    player.Wait(1);
    player.Find(HatSlot);
}

// However the view is left, the top lid that dropped shut as the player turned to the compass stands shut, over the
// hat, and a single tap opens it again.
TEST_F(Stage30Camp, AfterTheCompassTheTopLidStandsShutAndOneTapOpensIt) {
    const Quaternion shut = player.Part(Flap(0)).Rotation();
    struct Case {
        const char* Left;
        bool Solved;
    };
    for (const Case test : {Case{"by the exit button", false}, Case{"by itself after the solve", true}}) {
        SCOPED_TRACE(test.Left);
        player.Restart();
        player.Tap(Flap(0));
        player.Wait(1);
        ASSERT_TRUE(CanTake(HatSlot));
        LookAtTheCompass(player);
        if (test.Solved) {
            StopTheNeedle(player, TentDegrees);
            player.WaitFor(CurrentState::Play);
        } else {
            player.LeaveView();
        }
        player.Wait(1.5f);
        EXPECT_LT(Angle(player.Part(Flap(0)).Rotation(), shut), 1);
        EXPECT_FALSE(CanTake(HatSlot));
        player.Tap(Flap(0));
        player.Wait(1);
        EXPECT_GT(Angle(player.Part(Flap(0)).Rotation(), shut), 60);
        EXPECT_TRUE(CanTake(HatSlot));
    }
}

TEST_F(Stage30Camp, ASidePocketPushesItsTorchUpSlowlyAndTakesItBackQuicker) {
    const float inside = Local(Torch).z;
    player.Tap(Flap(2));
    player.Wait(0.5f);
    EXPECT_NEAR(Local(Torch).z, inside + 0.05f, 0.005f);
    player.Wait(1);
    EXPECT_EQ(Local(Torch).z, 0.2162f);
    player.Tap(Flap(2));
    player.Wait(0.5f);
    EXPECT_EQ(Local(Torch).z, inside);
}

TEST_F(Stage30Camp, TheKettlePoursOnceUntilTheMugIsFullAndThenGoesBack) {
    const Vector3 stove = Local(Kettle);
    EXPECT_FALSE(CanTake(FloatSlot));
    player.Tap(Kettle);
    player.Wait(0.9f);
    EXPECT_THAT(player.Sounds, Not(Contains("water-pour")));
    EXPECT_EQ(Local(Kettle), KettlePours);
    player.Wait(0.2f);
    EXPECT_THAT(player.Sounds, Contains("water-pour"));
    // The water stands at three times its height, exactly, and the float has come up with it.
    player.Wait(2.5f);
    EXPECT_EQ(player.Part(Water).LocalScale(), Vector3(1, 1, 3));
    player.Wait(1);
    EXPECT_EQ(Local(Kettle), stove);
    EXPECT_TRUE(CanTake(FloatSlot));

    player.Sounds.clear();
    player.Tap(Kettle);
    player.Wait(1.5f);
    EXPECT_EQ(Local(Kettle), stove);
    EXPECT_THAT(player.Sounds, Not(Contains("water-pour")));
    player.Find(FloatSlot);
}

TEST_F(Stage30Camp, OnlyANeedleHeldStrictlyInsideTheTentsSectorOpensTheCompass) {
    struct Case {
        float Degrees;
        bool Opens;
    };
    for (const Case test : {Case{110, false}, Case{117, true}, Case{123, true}, Case{130, false}, Case{300, false}}) {
        SCOPED_TRACE(test.Degrees);
        player.Restart();
        LookAtTheCompass(player);
        StopTheNeedle(player, test.Degrees);
        player.Wait(1.1f);
        EXPECT_EQ(player.State(), CurrentState::InPuzzle);
        player.Wait(0.5f);
        if (test.Opens) {
            EXPECT_THAT(player.Sounds, Contains("clock-face"));
            // The view closes by itself 1.5 s after the check, with the face swung aside.
            player.WaitFor(CurrentState::Play, 1.5f);
            EXPECT_LT(FaceToOpen(), 0.5f);
            EXPECT_TRUE(CanTake(CloverSlot));
        } else {
            EXPECT_EQ(player.State(), CurrentState::InPuzzle);
            EXPECT_GT(FaceToOpen(), 120);
            player.LeaveView();
            EXPECT_FALSE(CanTake(CloverSlot));
        }
    }
}

TEST_F(Stage30Camp, OnASlowScreenEveryTurnShowsTheNeedleInTheRedMarkAndAFingerStopsItWhereItWasSeen) {
    // A phone at seven frames a second draws the needle once every eight steps, 13.3 degrees apart. Wherever in such a
    // frame the needle set off, one turn shows it inside the mark on the rim at least once, and a finger put down in
    // the next frame holds it there and opens the compass.
    constexpr int StepsAFrame = 8, FramesATurn = 27;
    constexpr float MarkFrom = 112.5f, MarkTo = 127.5f;
    const auto inMark = [](float degrees) { return MarkFrom < degrees && degrees < MarkTo; };
    for (int offset = 0; offset < StepsAFrame; ++offset) {
        SCOPED_TRACE(offset);
        player.Restart();
        LookAtTheCompass(player);
        const Vector2 point = player.Aim(Compass);
        for (int step = 0; step < offset; ++step) player.Step();
        float seen = NeedleDegrees(player);
        for (int frame = 0; frame < FramesATurn && !inMark(seen); ++frame) {
            for (int step = 0; step < StepsAFrame; ++step) player.Step();
            seen = NeedleDegrees(player);
        }
        ASSERT_TRUE(inMark(seen)) << seen;
        player.TouchDown(point);
        player.Hold(0.5f);
        EXPECT_NEAR(NeedleDegrees(player), seen, 0.01f);
        player.Lift();
        player.WaitFor(CurrentState::Play);
        EXPECT_TRUE(CanTake(CloverSlot));
    }
}

TEST_F(Stage30Camp, AShortPressOnlyPausesTheNeedleAndTheNextHoldIsCheckedAgain) {
    LookAtTheCompass(player);
    StopTheNeedle(player, TentDegrees, 0.2f);
    const float released = NeedleDegrees(player);
    // It goes on round as the finger comes up.
    EXPECT_NEAR(released, TentDegrees - 3, 1.5f);
    player.Wait(0.5f);
    EXPECT_GT(std::abs(NeedleDegrees(player) - released), 40);
    EXPECT_GT(FaceToOpen(), 120);

    // A hold in the wrong place gives nothing, and the player may try again at once.
    StopTheNeedle(player, 200);
    player.Wait(2);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_GT(FaceToOpen(), 120);
    StopTheNeedle(player, TentDegrees);
    player.WaitFor(CurrentState::Play);
    player.Find(CloverSlot);
}

// Held off the tent, the needle simply stays where the finger stopped it, without a sound, however long the hold; it
// goes round again once the finger is up.
TEST_F(Stage30Camp, ANeedleHeldOffTheTentStaysStillAndSilentUntilTheFingerLifts) {
    LookAtTheCompass(player);
    const Vector2 point = player.Aim(Compass);
    player.WaitUntil([&] { return std::abs(NeedleDegrees(player) - 200) < 1.5f; }, "the needle to come round", 8);
    player.TouchDown(point);
    const float stopped = NeedleDegrees(player);
    player.Sounds.clear();
    for (const float hold : {0.25f, 0.15f, 1.0f}) {
        player.Hold(hold);
        EXPECT_EQ(NeedleDegrees(player), stopped);
    }
    EXPECT_THAT(player.Sounds, testing::IsEmpty());
    player.Lift();
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_GT(FaceToOpen(), 120);
    player.Wait(0.5f);
    EXPECT_GT(std::abs(NeedleDegrees(player) - stopped), 40);
}

TEST_F(Stage30Camp, LeavingTheViewRightAfterTheSolveStillSwingsTheFaceAsideFromTheClover) {
    LookAtTheCompass(player);
    StopTheNeedle(player, TentDegrees);
    player.LeaveView();
    player.Wait(2);
    EXPECT_LT(FaceToOpen(), 0.5f);
    EXPECT_TRUE(CanTake(CloverSlot));

    // Left unfound, the compass is shut again on the next visit, and can be solved again.
    player.Leave();
    player.EnterStage(Stage);
    EXPECT_GT(FaceToOpen(), 120);
    EXPECT_EQ(NeedleDegrees(player), 0);
    EXPECT_FALSE(CanTake(CloverSlot));
    OpenTheCompass(player);
    player.Find(CloverSlot);
}

TEST_F(Stage30Camp, WhatIsFoundStaysWhereTheFindPutItWhateverThePocketsAndTheKettleDo) {
    player.Tap(Flap(0));
    player.Wait(1);
    player.Find(HatSlot);
    FillTheMug(player);
    player.Find(FloatSlot);
    player.Tap(Flap(0));
    player.Tap(Flap(0));
    player.Tap(Kettle);
    player.Wait(3);
    EXPECT_EQ(player.Item(HatSlot).LocalPosition(), HiddenObject::ParkingPosition);
    EXPECT_EQ(player.Item(FloatSlot).LocalPosition(), HiddenObject::ParkingPosition);
    EXPECT_EQ(player.Part(Water).LocalScale(), Vector3(1, 1, 3));
}

class Stage30Found : public Stage30Camp {
protected:
    Stage30Found() : Stage30Camp(RecordWithFinds(Stage, "00011")) {}
};

TEST_F(Stage30Found, AFoundCloverLeavesTheCompassOpenAndAFoundFloatTheMugFull) {
    EXPECT_LT(FaceToOpen(), 0.05f);
    EXPECT_NEAR(NeedleDegrees(player), TentDegrees, 0.01f);
    EXPECT_EQ(player.Part(Water).LocalScale(), Vector3(1, 1, 3));
    EXPECT_FALSE(player.CanReach(Compass));
    player.Sounds.clear();
    player.Tap(Kettle);
    player.Wait(1.5f);
    EXPECT_THAT(player.Sounds, Not(Contains("water-pour")));
}

}  // namespace
}  // namespace Pellmire
