#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "walkthroughs/Stage41.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::IsEmpty;
using namespace Stage41;

constexpr int Stage = 41;
constexpr int HeartSlot = 3, SwirlSlot = 4;
constexpr float Released = 0.0933184f, Pressed = 0.0192f;
constexpr Vector3 SwirlDown{-0.4326843f, 1.288f, -1.842f}, SwirlUp{-0.4326843f, 1.827f, -1.842f};
constexpr Vector3 RewardShotPivot{-10.1313f, 0, 0.9638124f}, LampShotPivot{1.132485f, 0, 10.40771f};
const std::string Swirl = "Swirl", Heart = "StreetLamp/SnowMan3/Heart";

std::string Doorbell(int house) {
    return "Button" + std::to_string(house) + "/Button";
}

std::string Windows(int house) {
    return "Cookiehouse" + std::to_string(house) + "/Light";
}

class Stage41Village : public testing::Test {
protected:
    explicit Stage41Village(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    bool Shows(const std::string& part) { return player.Part(part).IsActive(); }
    float Height(const std::string& part) { return player.Part(part).LocalPosition().y; }
    /// The sign each lamp shows, -1 for none; it fails if a lamp shows two.
    int Sign(int lamp) {
        int shown = -1;
        for (int sign = 0; sign < 4; ++sign) {
            if (!Shows(Desk + "/LampPuzzle" + std::to_string(sign) + "_" + std::to_string(lamp))) continue;
            EXPECT_EQ(shown, -1) << "lamp " << lamp;
            shown = sign;
        }
        return shown;
    }
    int SnowManPose() {
        int shown = -1;
        for (int pose = 0; pose < 4; ++pose) {
            if (!Shows("StreetLamp/SnowMan" + std::to_string(pose))) continue;
            EXPECT_EQ(shown, -1);
            shown = pose;
        }
        return shown;
    }
    void ExpectDoorbells(bool pressed) {
        for (int house = 0; house < 5; ++house) {
            EXPECT_EQ(Height(Doorbell(house)), pressed ? Pressed : Released) << "house " << house;
            EXPECT_EQ(Shows(Windows(house)), pressed) << "house " << house;
        }
    }
    /// Opens the desk and sets every lamp to the picture but the last one it names, which it leaves a tap short.
    void AllButOneLamp(int last) {
        player.Tap(Desk);
        player.WaitForRest();
        for (int lamp = 0; lamp < 25; ++lamp) {
            const int taps = TapsBetween(LampStart[lamp], LampPicture[lamp]) - (lamp == last ? 1 : 0);
            for (int tap = 0; tap < taps; ++tap) player.Tap(Lamp(lamp));
        }
    }

    Player player;
};

TEST_F(Stage41Village, TheDoorbellsInTheHousesOrderShowTheChimneyAndRaiseTheSwirl) {
    EXPECT_FALSE(player.CanReach(Swirl));
    player.TapEach(Doorbells, DoorbellOrder);
    EXPECT_THAT(player.Sounds, Contains("doorbell"));
    player.Wait(0.9f);
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Wait(0.2f);
    EXPECT_EQ(player.State(), CurrentState::CameraMove);
    player.Wait(0.8f);
    // A second after the shot began the swirl starts up, at half a unit a second.
    EXPECT_EQ(player.Part(Swirl).LocalPosition(), SwirlDown);
    player.Wait(0.5f);
    EXPECT_GT(Height(Swirl), SwirlDown.y);
    EXPECT_LT(Height(Swirl), SwirlUp.y);
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Rig().Pivot, RewardShotPivot);
    player.Wait(1);
    EXPECT_EQ(player.Part(Swirl).LocalPosition(), SwirlUp);
    ExpectDoorbells(true);
    // The rung bells take no more taps.
    player.Sounds.clear();
    player.Tap(Doorbell(2));
    EXPECT_THAT(player.Sounds, IsEmpty());
    player.Find(SwirlSlot);
}

TEST_F(Stage41Village, AnyOtherOrderLetsEveryBellUpASecondAfterTheFifth) {
    for (const std::string_view order : {"01234", "13402", "43210"}) {
        SCOPED_TRACE(order);
        player.TapEach(Doorbells, order);
        player.Wait(0.9f);
        ExpectDoorbells(true);
        player.Wait(0.2f);
        // The windows go dark at once, the bells rise at a unit a second.
        for (int house = 0; house < 5; ++house) EXPECT_FALSE(Shows(Windows(house)));
        player.Wait(0.2f);
        ExpectDoorbells(false);
        EXPECT_EQ(player.State(), CurrentState::Play);
    }
    RingTheDoorbells(player);
    player.Find(SwirlSlot);
}

TEST_F(Stage41Village, ARungHouseBlinksTwiceAndThenStaysLit) {
    player.Tap(Doorbell(1));
    // Read between the tenths of a second from the press: lit from 0.1 s, dark from 0.4, lit from 0.8, dark from 1,
    // and lit for good from 1.4.
    const std::vector<bool> expected{false, true,  true,  true,  false, false, false, false, true, true,
                                     false, false, false, false, true,  true,  true,  true,  true, true};
    std::vector<bool> seen;
    player.Wait(0.05f);
    for (std::size_t tenth = 0; tenth < expected.size(); ++tenth) {
        seen.push_back(Shows(Windows(1)));
        player.Wait(0.1f);
    }
    EXPECT_EQ(seen, expected);
    // A bell rung again does nothing.
    player.Sounds.clear();
    player.Tap(Doorbell(1));
    EXPECT_THAT(player.Sounds, IsEmpty());
    player.Wait(5);
    EXPECT_TRUE(Shows(Windows(1)));
    EXPECT_EQ(Height(Doorbell(1)), Pressed);
}

TEST_F(Stage41Village, ARoofStaysUpEightSecondsFromTheTapThatLiftedIt) {
    const float rest = Height(Roof(2));
    player.Tap(Roof(2));
    EXPECT_THAT(player.Sounds, Contains("roof-lift"));
    player.Wait(0.6f);
    EXPECT_EQ(Height(Roof(2)), rest + 0.5f);
    player.Sounds.clear();
    player.Tap(Roof(2));
    EXPECT_THAT(player.Sounds, IsEmpty());
    // Long enough to see what is under it and tap it.
    player.Wait(7.2f);
    EXPECT_EQ(Height(Roof(2)), rest + 0.5f);
    player.Wait(0.3f);
    EXPECT_LT(Height(Roof(2)), rest + 0.5f);
    player.Wait(1);
    EXPECT_EQ(Height(Roof(2)), rest);
}

TEST_F(Stage41Village, ALampGoesRoundNoneAndTheFourSignsAndTheDeskNeedsThemAll) {
    for (int lamp = 0; lamp < 25; ++lamp) EXPECT_EQ(Sign(lamp), LampStart[lamp]) << "lamp " << lamp;
    // A preset lamp may be turned away and back; the last lamp set solves it.
    player.Tap(Desk);
    player.WaitForRest();
    std::vector<int> signs;
    for (int tap = 0; tap < 5; ++tap) {
        player.Tap(Lamp(0));
        signs.push_back(Sign(0));
    }
    EXPECT_EQ(signs, (std::vector<int>{1, 2, 3, -1, 0}));
    EXPECT_THAT(player.Sounds, Contains("glass-tap"));
    player.LeaveView();
    AllButOneLamp(23);
    player.Wait(1);
    EXPECT_FALSE(Shows(Desk + "/Light/On"));
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.Tap(Lamp(23));
    EXPECT_EQ(Sign(23), 3);
    player.Wait(0.55f);
    EXPECT_TRUE(Shows(Desk + "/Light/On"));
    EXPECT_THAT(player.Sounds, Contains("star-chime"));
}

TEST_F(Stage41Village, TheSolvedDeskShowsTheLampOnceTheCameraIsOutAndTheSnowmanWakes) {
    AllButOneLamp(7);
    player.Tap(Lamp(7));
    // Out of the view a second after the last lamp, and on to the lamp once the flight back is over.
    player.Wait(1.05f);
    EXPECT_TRUE(InputManager::instance->CameraOutPuzzle);
    player.WaitUntil([] { return !InputManager::instance->CameraOutPuzzle; }, "the flight back");
    player.WaitFor(CurrentState::CameraMove);
    EXPECT_FALSE(InputManager::instance->CameraOutPuzzle);
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Rig().Pivot, LampShotPivot);
    EXPECT_TRUE(Shows("StreetLamp/Lamp1"));
    EXPECT_FALSE(Shows("StreetLamp/Lamp0"));
    EXPECT_TRUE(Shows("StreetLamp/LampLight"));
    EXPECT_THAT(player.Sounds, Contains("street-lamp"));
    EXPECT_FALSE(player.CanReach(Heart));
    player.Wait(3.1f);
    EXPECT_EQ(SnowManPose(), 3);
    // The solved desk opens no more.
    EXPECT_FALSE(player.CanReach(Desk));
    player.Find(HeartSlot);
}

TEST_F(Stage41Village, BellsRungJustBeforeTheDeskIsOpenedShowTheChimneyOnlyOnceThePlayerIsOut) {
    player.TapEach(Doorbells, DoorbellOrder);
    player.Tap(Desk);
    player.Wait(2.5f);
    // The shot waits, and the view keeps its exit.
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_EQ(player.Rig().Z, -20);
    // Out of the view, the camera flies on to the chimney.
    player.LeaveView();
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_EQ(player.Rig().Pivot, RewardShotPivot);
    EXPECT_FALSE(InputManager::instance->CameraOutPuzzle);
    player.Wait(1.2f);
    player.Find(SwirlSlot);
}

TEST_F(Stage41Village, ATakenSwirlIsNeverDrawnBackOutOfItsParking) {
    RingTheDoorbells(player);
    player.Find(SwirlSlot);
    player.Wait(30);
    EXPECT_EQ(player.Part(Swirl).LocalPosition(), HiddenObject::ParkingPosition);
}

class Stage41Found : public Stage41Village {
protected:
    Stage41Found() : Stage41Village(RecordWithFinds(Stage, "00011")) {}
};

TEST_F(Stage41Found, FoundObjectsLeaveTheLampLitAndTheBellsRungAndTheirMechanismsRefuseTaps) {
    ExpectDoorbells(true);
    EXPECT_TRUE(Shows("StreetLamp/Lamp1"));
    EXPECT_TRUE(Shows("StreetLamp/LampLight"));
    EXPECT_EQ(SnowManPose(), 3);
    player.Sounds.clear();
    player.Tap(Doorbell(3));
    EXPECT_THAT(player.Sounds, IsEmpty());
    EXPECT_FALSE(player.CanReach(Desk));
    player.Wait(30);
    EXPECT_EQ(player.Part(Swirl).LocalPosition(), HiddenObject::ParkingPosition);

    // A restart puts it all back to the start.
    player.Restart();
    player.WaitFor(CurrentState::Play);
    ExpectDoorbells(false);
    EXPECT_EQ(player.Part(Swirl).LocalPosition(), SwirlDown);
    EXPECT_TRUE(Shows("StreetLamp/Lamp0"));
    EXPECT_EQ(SnowManPose(), 0);
    for (int lamp = 0; lamp < 25; ++lamp) EXPECT_EQ(Sign(lamp), LampStart[lamp]) << "lamp " << lamp;
}

}  // namespace
}  // namespace Pellmire
