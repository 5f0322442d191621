/*
 * Plays the copier stage: printing the sheet in the feeder, the jam that follows, scanning the
 * hand, and the trays and papers around it. The lid decides between the two jobs: shut, a tap on
 * the sheet prints; open, a tap on the hand scans. A print ends in a jam, which holds back the
 * scan until item 3 is taken from behind the side lid. Jam and ClearTheJam lead through that path
 * and belong in this order. Tests that compare the whole sound list clear it first.
 */
#include <gmock/gmock.h>

#include "core/InputManager.h"
#include "engine/scene/Camera.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int Stage = 15;

class Stage15Printer : public testing::Test {
protected:
    explicit Stage15Printer(PlayerOptions options = {}) : player(std::move(options)) { player.EnterStage(Stage); }

    bool Shows(const std::string& page) { return player.Part("Screen/" + page).IsActive(); }

    /// Where the part's origin is on the screen.
    Vector2 OnScreen(const std::string& path) {
        return Vector2(InputManager::instance->MainCamera->WorldToScreenPoint(player.Part(path).Position()));
    }

    /// Prints the sheet, which jams the copier.
    void Jam() {
        // Needs the lid shut and the sheet not yet printed; otherwise the tap starts no print.
        player.Tap("Scaner/Paper");
        player.Wait(3);
        // A failed ASSERT in a helper ends the helper and not the test, which then goes on and may
        // fail at later checks as well.
        ASSERT_TRUE(Shows("CopyMWarring"));
    }

    /// Opens the side lid and takes the jammed sheet.
    void ClearTheJam() {
        player.Tap("Door4");
        player.Wait(2);
        // Finding item 3 ends the jam: the screen goes back from CopyMWarring to CopyMPrint right
        // after it.
        player.Find(3);
    }

    Player player;
};

TEST_F(Stage15Printer, TheSideLidIsLockedUntilThePrintJamsAndTheJamIsAnnouncedOnce) {
    const Quaternion shut = player.Part("Door4").Rotation();
    player.Sounds.clear();
    player.Tap("Door4");
    player.Wait(1);
    EXPECT_EQ(player.Part("Door4").Rotation(), shut);
    EXPECT_THAT(player.Sounds, ElementsAre());

    Jam();
    EXPECT_FALSE(Shows("CopyMPrint"));
    EXPECT_FALSE(Shows("CopyMLoading"));
    player.Tap("Door4");
    player.Wait(2);
    EXPECT_NE(player.Part("Door4").Rotation(), shut);
    // The whole list in order: the tap on the locked lid added nothing, the alarm came once, and
    // "latch" belongs to the tap that opened the lid.
    EXPECT_THAT(player.Sounds, ElementsAre("paper-feed", "jam-alarm", "latch"));

    player.Find(3);
    EXPECT_TRUE(Shows("CopyMPrint"));
    EXPECT_FALSE(Shows("CopyMWarring"));
}

TEST_F(Stage15Printer, TheRingRoundTheHandBreathesOnlyWhileATapOnTheHandWouldScanIt) {
    const Object& glow = player.Part("CopyMachine/HandScan/Glow");
    EXPECT_FALSE(glow.IsActive());
    player.Tap("Scaner");
    player.Wait(1.5f);
    ASSERT_TRUE(glow.IsActive());
    const Vector3 size = glow.LocalScale();
    player.Wait(0.3f);
    // Two sizes taken 0.3 seconds apart tell a breathing glow from one that is merely on.
    EXPECT_NE(glow.LocalScale(), size);

    // Shut again, the glass is in print mode; a jam holds the scan too.
    player.Tap("Scaner");
    player.Wait(1.5f);
    EXPECT_FALSE(glow.IsActive());
    Jam();
    // Opens the lid during the jam, so that the jam alone keeps the glow off; ClearTheJam then
    // brings it back with no further tap on the lid.
    player.Tap("Scaner");
    player.Wait(1.5f);
    EXPECT_FALSE(glow.IsActive());
    ClearTheJam();
    EXPECT_TRUE(glow.IsActive());
    player.Tap("CopyMachine/HandScan");
    player.Wait(0.1f);
    EXPECT_FALSE(glow.IsActive());
}

TEST_F(Stage15Printer, TheFrameRoundTheSheetBreathesOnlyWhileATapOnTheSheetWouldPrintIt) {
    const Object& glow = player.Part("Scaner/Paper/Glow");
    ASSERT_TRUE(glow.IsActive());
    const Vector3 size = glow.LocalScale();
    player.Wait(0.3f);
    EXPECT_NE(glow.LocalScale(), size);
    // Open for a scan, the lid would not print it.
    player.Tap("Scaner");
    player.Wait(1.5f);
    EXPECT_FALSE(glow.IsActive());
    player.Tap("Scaner");
    player.Wait(1.5f);
    EXPECT_TRUE(glow.IsActive());
    player.Tap("Scaner/Paper");
    player.Wait(0.1f);
    EXPECT_FALSE(glow.IsActive());
    // The sheet that jammed stays in the feeder, and a tap on it would not print it again.
    player.Wait(5);
    EXPECT_FALSE(glow.IsActive());
}

TEST_F(Stage15Printer, TheSheetInTheFeederStartsNoPrintOnceTheJamIsCleared) {
    Jam();
    ClearTheJam();
    player.Sounds.clear();
    player.Tap("Scaner/Paper");
    player.Wait(2);
    EXPECT_FALSE(Shows("CopyMLoading"));
    EXPECT_FALSE(Shows("CopyMWarring"));
    EXPECT_THAT(player.Sounds, ElementsAre());

    // So the scanner still answers.
    player.Tap("Scaner");
    player.Wait(1.5f);
    player.Tap("CopyMachine/HandScan");
    player.Wait(4);
    player.Find(4);
}

TEST_F(Stage15Printer, AScanRunsTheLampToTheFrontAndTheCameraFollowsTheCopyOutToTheTray) {
    const Object& lamp = player.Part("CopyMachine/ScanLight");
    const Object& glow = player.Part("CopyMachine/CopyGlow");
    player.Tap("Scaner");
    player.Wait(1.5f);
    EXPECT_FALSE(lamp.IsActive());
    player.Tap("CopyMachine/HandScan");
    // Close over the glass, from where the tray under the scanner is out of sight.
    player.Pan({0, -300});
    player.Pinch(600);
    player.Wait(0.3f);
    ASSERT_TRUE(lamp.IsActive());
    const float back = lamp.LocalPosition().z;
    player.Wait(1);
    EXPECT_GT(lamp.LocalPosition().z, back);
    EXPECT_FALSE(glow.IsActive());

    player.Wait(4);
    EXPECT_FALSE(lamp.IsActive());
    EXPECT_TRUE(glow.IsActive());
    const CameraPose shown = player.Rig();
    player.Aim("ScannedSheet");
    // Aim may move the camera to get its target in sight. An unchanged rig therefore shows that
    // the camera had already brought the copy into view.
    EXPECT_EQ(player.Rig(), shown) << "the copy must be in sight where the camera has taken the player";
    player.Find(4);
    player.Wait(0.1f);
    EXPECT_FALSE(glow.IsActive());
}

TEST_F(Stage15Printer, AScanWaitsThroughAJamAndEndsOnceTheJamIsCleared) {
    // All from one stand, so that the print starts before the scan can end.
    player.Tap("Scaner");
    player.Wait(2);
    // The points are gathered in a dry run, with the lid open for the hand and shut for the sheet,
    // because aiming later could move the camera and spoil the timing.
    const Vector2 hand = player.Aim("CopyMachine/HandScan");
    const CameraPose stand = player.Rig();
    const Vector2 openLid = player.Aim("Scaner");
    player.TapAt(openLid);
    player.Wait(2);
    const Vector2 sheet = player.Aim("Scaner/Paper");
    const Vector2 shutLid = player.Aim("Scaner");
    ASSERT_EQ(player.Rig(), stand) << "the sheet, the lid and the hand must be in sight together";
    player.TapAt(shutLid);
    player.Wait(2);
    // The scan starts here and the lid shuts right after it. The print follows 1.5 seconds later,
    // while the scan is still running.
    player.TapAt(hand);
    player.TapAt(openLid);
    player.Wait(1.5f);
    player.TapAt(sheet);
    player.Wait(4);
    ASSERT_TRUE(Shows("CopyMWarring"));
    // Some 5.5 seconds have passed since the scan began, more than the four after which an
    // undisturbed scan has its copy out.
    EXPECT_FALSE(player.CanReach(player.Item(4)));

    ClearTheJam();
    EXPECT_FALSE(Shows("CopyMLoading"));
    player.Wait(4);
    player.Find(4);
}

TEST_F(Stage15Printer, AJamDoesNotOutliveAVisit) {
    Jam();
    player.Leave();
    player.EnterStage(Stage);
    EXPECT_TRUE(Shows("CopyMPrint"));
    EXPECT_FALSE(Shows("CopyMWarring"));

    player.Sounds.clear();
    // The lid is locked again on the new visit, so this tap adds no "latch" to the list below.
    player.Tap("Door4");
    Jam();
    EXPECT_THAT(player.Sounds, ElementsAre("paper-feed", "jam-alarm"));
}

TEST_F(Stage15Printer, EverySheetUnderThePrinterGoesOutOnceAndTheLastTurnsIntoAPlane) {
    player.Sounds.clear();
    const Vector2 last = player.Aim("BottomPaper4");
    player.TapAt(last);
    player.Wait(0.2f);
    // The second tap comes while the sheet is on its way and must not send it off again, hence the
    // single "paper".
    player.TapAt(last);
    EXPECT_THAT(player.Sounds, Contains("paper").Times(1));
    player.Wait(2);
    EXPECT_FALSE(player.Part("BottomPaper4").IsActive());
    player.Find(1);

    for (const std::string paper : {"BottomPaper0", "BottomPaper1", "BottomPaper2", "BottomPaper3"}) {
        SCOPED_TRACE(paper);
        const Vector3 under = player.Part(paper).LocalPosition();
        player.Tap(paper);
        player.Wait(2.5f);
        EXPECT_NE(player.Part(paper).LocalPosition(), under);
    }
}

TEST_F(Stage15Printer, ATapOnATrayOnItsWayTurnsItBack) {
    for (const std::string tray : {"Door0", "Door1", "Door2", "Door3"}) {
        SCOPED_TRACE(tray);
        const Vector3 shut = player.Part(tray).LocalPosition();
        const Vector2 front = player.Aim(tray);
        // Measured after Aim, which may move the camera, so the later difference is the tray's own
        // movement. If front is (400, 300) and the origin goes from (380, 310) to (380, 330), the
        // second tap lands at (400, 320).
        const Vector2 origin = OnScreen(tray);
        player.TapAt(front);
        player.Wait(0.3f);
        const Vector3 onItsWay = player.Part(tray).LocalPosition();
        EXPECT_NE(onItsWay, shut);
        // The same spot of the tray, which has come nearer.
        player.TapAt(front + OnScreen(tray) - origin);
        player.Wait(0.1f);
        // Already nearer to shut than at the second tap, so the tray turned round on the spot
        // instead of opening fully first.
        EXPECT_LT(glm::distance(player.Part(tray).LocalPosition(), shut), glm::distance(onItsWay, shut));
        player.Wait(1);
        EXPECT_EQ(player.Part(tray).LocalPosition(), shut);
    }
}

class Stage15PrinterAllFound : public Stage15Printer {
protected:
    Stage15PrinterAllFound() : Stage15Printer({.Save = RecordWithFinds(Stage, "11111")}) {}
};

TEST_F(Stage15PrinterAllFound, TheSideLidAnswersAndNothingIsLeftToPrintOrScan) {
    EXPECT_FALSE(player.Part("Scaner/Paper").IsActive());
    EXPECT_FALSE(player.Part("BottomPaper4").IsActive());
    EXPECT_FALSE(player.Part("CopyMachine/HandScan").IsActive());
    EXPECT_TRUE(Shows("CopyMPrint"));

    const Quaternion shut = player.Part("Door4").Rotation();
    // With everything found, the lid opens without a jam.
    player.Tap("Door4");
    player.Wait(2);
    EXPECT_NE(player.Part("Door4").Rotation(), shut);
}

}  // namespace
}  // namespace Pellmire
