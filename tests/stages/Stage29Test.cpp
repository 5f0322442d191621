/*
 * Plays stage 29 through a simulated player, covering an instant camera that ejects a print, a
 * digital camera that pages through pictures, and a classic camera with rings, a lens cap and a
 * viewfinder. The fixture enters the stage and offers readings of positions, visibility and
 * angles; the tests act through the walkthrough helpers and compare those readings at chosen
 * moments. A derived fixture starts with finds in the save to check the state they leave behind.
 */
#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "walkthroughs/Stage29.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::IsEmpty;
using namespace Stage29;

constexpr int Stage = 29;
constexpr int PhotoSlot = 0, PictureSlot = 1, LensSlot = 3, MoonSlot = 4;
const std::string Photo = "Trip_Polarloid/PolarloidPhoto", Card = "Trip_DigitalCamera/MemoryCard";
const std::string Housing = "Trip_ClassicCamera/Trip_ClassicView";
constexpr Vector3 PhotoOut{-0.002854157f, -0.1533f, -0.05268506f};
constexpr Quaternion LensCapOpened{0.6826363f, -0.184413f, -0.1844127f, -0.6826358f};
// Notches of 30 degrees, twelve to a turn, and a ring is right at 0. The taps each ring needs are
// what is left to 12: from 6, 3, 11 and 8 that makes 6, 9, 1 and 4, the counts given to TurnRings
// below.
constexpr std::array<int, 4> RingStart{6, 3, 11, 8};

class Stage29Cameras : public testing::Test {
protected:
    explicit Stage29Cameras(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    Vector3 Local(const std::string& part) { return player.Part(part).LocalPosition(); }
    bool Shows(const std::string& part) { return player.Part(part).IsActive(); }
    /// Which of the screen's pictures shows, or -1; it fails if more than one does.
    int Picture() {
        int shown = -1;
        for (int picture = 0; picture < 3; ++picture) {
            if (!Shows("Trip_DigitalCamera/Photo" + std::to_string(picture))) continue;
            // At a second visible picture, shown is no longer -1, so this reports the clash and
            // the loop carries on.
            EXPECT_EQ(shown, -1);
            shown = picture;
        }
        return shown;
    }
    /// How far each ring stands from its notch 0, in degrees.
    float RingDegrees(int ring) {
        const Object& camera = player.Part("Trip_ClassicCamera");
        // The camera's own rotation serves as notch 0. Angle takes the shorter way round, so a
        // ring at notch 11 reads 30 degrees, not 330, which is why the expected start values are
        // folded with 360 - notch.
        return Angle(camera.Rotation(), player.Part(Ring(ring)).Rotation());
    }
    float LensCapToOpen() { return Angle(player.Part(LensCap).Rotation(), LensCapOpened); }
    void ExpectRingsAtStart() {
        for (int ring = 0; ring < 4; ++ring) {
            const float notch = static_cast<float>(RingStart[ring]) * 30;
            EXPECT_NEAR(RingDegrees(ring), std::min(notch, 360 - notch), 0.05f) << "ring " << ring;
        }
    }

    Player player;
};

TEST_F(Stage29Cameras, TheShutterPushesThePrintOutOnceAndAfterwardsOnlyClicks) {
    const Vector3 inside = Local(Photo);
    player.Tap(Shutter);
    EXPECT_THAT(player.Sounds, Contains("shutter"));
    EXPECT_THAT(player.Sounds, Contains("photo-eject"));
    player.Wait(0.45f);
    // The eject sound comes with the press, but the print has not moved yet at 0.45 s; by about
    // 1.15 s it is fully out.
    EXPECT_EQ(Local(Photo), inside);
    player.Wait(0.7f);
    EXPECT_EQ(Local(Photo), PhotoOut);

    // The shutter rests until three seconds after the press.
    player.Sounds.clear();
    player.Tap(Shutter);
    EXPECT_THAT(player.Sounds, IsEmpty());
    player.Wait(2);
    // About 3.15 s after the first press (0.45 + 0.7 + 2), so the shutter answers again.
    player.Tap(Shutter);
    EXPECT_THAT(player.Sounds, Contains("shutter"));
    player.Find(PhotoSlot);
}

TEST_F(Stage29Cameras, AFoundPrintStaysFoundWhenTheShutterIsPressedAgain) {
    player.Tap(Shutter);
    player.Wait(1.2f);
    player.Find(PhotoSlot);
    player.Wait(3);
    // Some 4.2 s after the first press the shutter is past its rest, so this press counts. The
    // wait that follows is longer than the first ejection took, which would give a moving print
    // time to leave its parking place.
    player.Tap(Shutter);
    player.Wait(2);
    EXPECT_EQ(Local(Photo), HiddenObject::ParkingPosition);
}

TEST_F(Stage29Cameras, TheArrowsPageThroughThreePicturesEitherWay) {
    struct Case {
        std::string Button;
        std::vector<int> Pictures;
    };
    // From the blank screen either arrow shows picture 0 first; only then do the directions
    // differ, and Back wraps from 0 to 2. The restart before each case must blank the screen
    // again, or the sequence would start elsewhere.
    for (const Case& test : {Case{Forward, {0, 1, 2, 0}}, Case{Back, {0, 2, 1, 0}}}) {
        SCOPED_TRACE(test.Button);
        player.Restart();
        EXPECT_EQ(Picture(), -1);
        std::vector<int> shown;
        for (std::size_t press = 0; press < test.Pictures.size(); ++press) {
            player.Tap(test.Button);
            shown.push_back(Picture());
        }
        EXPECT_EQ(shown, test.Pictures);
        EXPECT_FALSE(Shows("Trip_DigitalCamera/Trip_DiCaPhotoIcon"));
        EXPECT_THAT(player.Sounds, Contains("camera-beep"));
    }
}

TEST_F(Stage29Cameras, AFoundPictureIsNotShownAgain) {
    for (int press = 0; press < 3; ++press) player.Tap(Forward);
    player.Find(PictureSlot);
    for (int press = 0; press < 3; ++press) player.Tap(Forward);
    // The found picture keeps its place in the cycle: three presses go 0, 1, then an empty screen
    // where picture 2 was, and the next press wraps to 0.
    EXPECT_EQ(Picture(), -1);
    player.Tap(Forward);
    EXPECT_EQ(Picture(), 0);
}

TEST_F(Stage29Cameras, ARingTurnsOneNotchForwardInHalfASecondAndStopsOnIt) {
    // Ring 2 stands a notch short of 0, so one tap takes it forward through a full turn.
    ExpectRingsAtStart();
    player.Tap(Ring(2));
    EXPECT_THAT(player.Sounds, Contains("dial-click"));
    // A degree a step: halfway through the notch after about a quarter of a second.
    player.Wait(0.25f);
    EXPECT_NEAR(RingDegrees(2), 15, 3);
    player.Wait(0.5f);
    EXPECT_LT(RingDegrees(2), 0.05f);
    player.Wait(1);
    // The extra second shows that the ring rests on its notch and does not creep on.
    EXPECT_LT(RingDegrees(2), 0.05f);
    // One ring right is not enough.
    EXPECT_GT(LensCapToOpen(), 90);
}

TEST_F(Stage29Cameras, TheRightRingsShowTheLensAndOpenItsCap) {
    TurnRings(player, {6, 9, 1, 4});
    // Just over the half second a notch takes, so the last ring has settled and the flight to the
    // lens has begun.
    player.Wait(0.55f);
    EXPECT_EQ(player.State(), CurrentState::CameraMove);
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Rig().Pivot, Vector3(6.581975f, 0, -6.952304f));
    EXPECT_EQ(player.Rig().Z, -145);
    EXPECT_THAT(player.Sounds, Contains("lid-open"));
    player.Wait(1.5f);
    EXPECT_LT(LensCapToOpen(), 1);
    // Solved rings take no more taps.
    player.Sounds.clear();
    player.Tap(Ring(0));
    EXPECT_THAT(player.Sounds, IsEmpty());
    player.Find(LensSlot);
}

// The lens is never taken here, so solving the rings alone leaves nothing behind; compare
// Stage29Found, where the found lens keeps them solved.
TEST_F(Stage29Cameras, ARestartPutsSolvedRingsBackWhileTheLensIsUnfound) {
    TurnRings(player, {6, 9, 1, 4});
    player.Wait(4);
    player.Restart();
    ExpectRingsAtStart();
    EXPECT_GT(LensCapToOpen(), 90);
    // The same for a new visit.
    OpenTheLens(player);
    player.Leave();
    player.EnterStage(Stage);
    ExpectRingsAtStart();
}

TEST_F(Stage29Cameras, TheMoonIsTakenOnlyThroughTheViewfinderAndOnlyTheExitLeavesIt) {
    EXPECT_FALSE(player.CanReach(player.Item(MoonSlot)));
    LookThrough(player);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_FALSE(Shows(Housing));
    // Neither time nor the find below closes this view; only LeaveView returns to Play and brings
    // the housing back.
    player.Wait(3);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.Find(MoonSlot);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.LeaveView();
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_TRUE(Shows(Housing));
}

TEST_F(Stage29Cameras, RingsSolvedThroughTheViewfinderShowTheLensOnceThePlayerIsBackOut) {
    // Ring 1 gets 8 of its 9 taps and stands at notch 11, so the single tap made inside the view
    // completes the set.
    TurnRings(player, {6, 8, 1, 4});
    LookThrough(player);
    player.Tap(Ring(1));
    // Far longer than the 0.55 s after which the flight starts in normal play, so its absence here
    // means it is being held back.
    player.Wait(2);
    // The shot waits, and the view keeps its exit.
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_EQ(player.Rig().Z, -30);
    // Out of the view, the camera flies on to the lens.
    player.LeaveView();
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Rig().Z, -145);
    EXPECT_LT(LensCapToOpen(), 1);
    player.Find(LensSlot);
}

class Stage29Found : public Stage29Cameras {
protected:
    // Slots 0 to 3 are found and only the moon in slot 4 is left.
    Stage29Found() : Stage29Cameras(RecordWithFinds(Stage, "11110")) {}
};

TEST_F(Stage29Found, FoundObjectsLeaveTheirCapsOpenAndTheRingsSolved) {
    // Checked straight after entry with no wait, so the cap and rings must be placed in their
    // final state, not animated into it.
    EXPECT_LT(LensCapToOpen(), 0.05f);
    for (int ring = 0; ring < 4; ++ring) EXPECT_LT(RingDegrees(ring), 0.05f) << "ring " << ring;
    player.Sounds.clear();
    player.Tap(Shutter);
    player.Tap(Ring(1));
    EXPECT_THAT(player.Sounds, IsEmpty());
    EXPECT_EQ(Local(Photo), HiddenObject::ParkingPosition);
}

}  // namespace
}  // namespace Pellmire
