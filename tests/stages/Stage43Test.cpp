/*
 * Plays the anatomy room through simulated taps and waits, and checks how one mechanism leads to
 * the next. Limbs posed as a runner drop the jaw, which frees the key; the key flies into the
 * locked drawer and opens it on the fossil. Inside the torso's view, two ribs brought into line
 * open the cage on the heart, and after that the belly lid can be opened on the fish. A base
 * fixture enters the stage before each test body, and the fixtures derived from it start from
 * other saved finds. Steps and waits drive the game's time, so the order of taps and waits is part
 * of each check.
 */
#include <gmock/gmock.h>

#include <optional>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "walkthroughs/Stage43.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using namespace Stage43;

constexpr int Stage = 43;
// A slot is also the index of its digit in a score: in "00100" the 1 stands at index 2, so the
// heart is found.
constexpr int HeartSlot = 2, FishSlot = 3, FossilSlot = 4;
constexpr Vector3 X{1, 0, 0};
const CameraPose JawShot{{18.15f, 27.7f, -2.126f}, {0.09244724f, 0.902206f, -0.2417461f, 0.345017f}, -90};
const CameraPose KeyShot{{14.95179f, 0, -16.19925f}, {-0.2128013f, 0.5498049f, -0.1473203f, -0.7941832f}, -45.00145f};
// The jaw, the ribs and the belly lid are compared by Rotation(), not LocalRotation(), so these
// values include the turn of the parts' parents.
constexpr Quaternion JawDropped{-0.1074743f, 0.8866966f, 0.2594661f, 0.3672818f};
constexpr Quaternion RibsOpen{-0.3580438f, 0.326154f, 0.8643941f, 0.1350975f};
constexpr Quaternion BellyOpen{-1.29896e-07f, 0.4155813f, -2.043695e-07f, 0.9095561f};
// Relative to the drawer, the key's parent once it is in the lock, so the value holds while the
// drawer slides.
constexpr Vector3 KeyInLock{-0.0001f, -0.0361f, 0.2256f};
constexpr float DrawerOut = 0.444f, DrawerIn = 0.0559899f;

class Stage43Anatomy : public testing::Test {
protected:
    explicit Stage43Anatomy(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    // Reads the collider's flag alone. A part hidden behind another still counts as taking taps;
    // CanReach and SpotOn answer for the view.
    bool TakesTaps(const std::string& part) { return player.Part(part).Get<Collider>().Enabled; }
    bool ItemTakesTaps(int slot) { return player.Item(slot).Get<Collider>().Enabled; }
    /// How far a part stands from its own x angle, in degrees.
    float FromAngle(const std::string& part, float degrees) {
        return Angle(player.Part(part).LocalRotation(), Quaternion::AngleAxis(degrees, X));
    }
    float DrawerZ(int drawer) { return player.Part(Drawer(drawer)).LocalPosition().z; }
    float RibX(int rib) { return player.Part(Rib(rib)).LocalPosition().x; }
    bool RibsInLine() {
        // Exactly zero is asked of all six, so a rib that stops a little short of the line fails.
        for (int rib = 0; rib < 6; ++rib) {
            if (RibX(rib) != 0) return false;
        }
        return true;
    }
    float JawToDropped() { return Angle(player.Part(Jaw).Rotation(), JawDropped); }
    /// A point of the screen where a tap would land on the part as the camera stands, if there is one.
    std::optional<Vector2> SpotOn(const std::string& part) {
        const Object& target = player.Part(part);
        const Camera& camera = *InputManager::instance->MainCamera;
        // Tries a grid of points ten units apart, starting one step in from the edges, and returns
        // the first that hits. A part that shows only between grid points is reported as out of
        // sight.
        constexpr float Step = 10;
        for (float y = Step; y < player.GetScene().GetScreen().Height; y += Step) {
            for (float x = Step; x < Screen::Width; x += Step) {
                const std::optional<RaycastHit> hit = Raycast(player.GetScene(), camera.ScreenPointToRay({x, y}));
                // Compared by address: a hit on something in front of the part, or on a child
                // object of it, does not count.
                if (hit && hit->Target == &target) return Vector2{x, y};
            }
        }
        return {};
    }
    void EnterTheTorso() {
        player.Tap(Torso);
        player.WaitForRest();
    }

    Player player;
};

TEST_F(Stage43Anatomy, EachLimbSwingsThroughItsFourPositionsAndFoldsRestingExactlyOnEachAngle) {
    struct Case {
        std::string Part;
        std::vector<float> Angles;
    };
    const std::vector<Case> cases{
        {Arm(0), {70, 0, -70, 0}},
        {Leg(1), {70, 0, -50, 0}},
        {Lower(Arm(1)), {80, 0, 80, 0}},
        {Lower(Leg(0)), {-85, 0, -85, 0}},
    };
    // Each limb is back at 0 after its fourth tap and before the next one moves, so the runner's
    // pose never comes up and no camera shot interrupts the taps.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Part);
        for (const float angle : test.Angles) {
            player.Sounds.clear();
            player.Tap(test.Part);
            EXPECT_THAT(player.Sounds, Not(IsEmpty()));
            player.Wait(LimbSeconds);
            // Rested on the step's own angle, not a frame's turn past it.
            EXPECT_LT(FromAngle(test.Part, angle), 1e-3f) << "at " << angle;
        }
    }
}

TEST_F(Stage43Anatomy, ALimbTakesNoTapWhileItTurns) {
    const Vector2 thigh = player.Aim(Leg(0));
    player.TapAt(thigh);
    player.Wait(0.05f);
    player.Sounds.clear();
    player.TapAt(thigh);
    EXPECT_THAT(player.Sounds, IsEmpty());
    player.Wait(LimbSeconds);
    // Had the second tap counted, the thigh would have gone on to its second position, 0, instead
    // of resting at 70.
    EXPECT_LT(FromAngle(Leg(0), 70), 1e-3f);
}

TEST_F(Stage43Anatomy, TheRunnersPoseDropsTheJawOnceEveryLimbRestsAndFreesTheKey) {
    EXPECT_FALSE(TakesTaps(Key));
    PoseTheRunner(player);
    EXPECT_EQ(player.Rig(), JawShot);
    EXPECT_THAT(player.Sounds, Contains("skeleton-jaw"));
    player.Wait(1);
    EXPECT_LT(JawToDropped(), 1);
    EXPECT_TRUE(TakesTaps(Key));
    EXPECT_FALSE(TakesTaps(Jaw));

    // Only once: limbs swung afterwards change nothing more.
    player.Sounds.clear();
    // Four more taps take the arm from 70 through 0, -70 and 0 back to 70. The runner's pose is
    // thus complete a second time, and still no shot or sound may follow.
    Swing(player, Arm(0), 4);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_THAT(player.Sounds, Not(Contains("skeleton-jaw")));
}

TEST_F(Stage43Anatomy, ThePoseCountsOnlyWhenTheLastLimbHasComeToRest) {
    Swing(player, Arm(0), 1);
    Swing(player, Arm(1), 3);
    Swing(player, Leg(0), 3);
    Swing(player, Leg(1), 1);
    Swing(player, Lower(Arm(0)), 1);
    Swing(player, Lower(Arm(1)), 1);
    // The seventh and last limb of the pose; the lower part of leg 0 stays as it was. It gets a
    // bare tap, so that the waits below start at the tap and catch the limb still turning.
    player.Tap(Lower(Leg(1)));
    player.Wait(0.5f);
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Wait(0.5f);
    EXPECT_EQ(player.State(), CurrentState::CameraMove);
}

TEST_F(Stage43Anatomy, TheKeyFliesIntoTheLockedDrawerAndOpensIt) {
    PoseTheRunner(player);
    // Held by reference, because the key passes from the jaw to the drawer and is afterwards found
    // under another path.
    Object& key = player.Part(Key);
    player.Tap(key);
    EXPECT_FALSE(key.Get<Collider>().Enabled);
    EXPECT_THAT(player.Sounds, Contains("magic"));
    player.Wait(1.2f);
    EXPECT_EQ(player.State(), CurrentState::CameraMove);
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Rig(), KeyShot);
    player.Wait(4.5f);
    EXPECT_EQ(key.Parent(), &player.Part(Drawer(2)));
    EXPECT_EQ(key.LocalPosition(), KeyInLock);
    EXPECT_EQ(DrawerZ(2), DrawerOut);
    player.Find(FossilSlot);
}

TEST_F(Stage43Anatomy, TheJawsAndTheKeysShotsWaitWhileTheTorsoIsOpen) {
    // From as far out as the camera goes, turned until both are in sight, taps the part, and in the next step the
    // torso; stays in its view a while.
    const auto tapThenStayInTheTorso = [&](const std::string& part) {
        player.Aim(part);
        player.Pinch(-2000);
        std::optional<Vector2> spot, torso;
        // Twelve views, 30 degrees apart, go once round the room. Both spots are looked up again
        // in every view, since a spot found before a turn no longer fits the camera.
        for (int turn = 0; turn < 12 && !(spot && torso); ++turn) {
            if (turn > 0) player.Turn(30);
            player.WaitForRest();
            spot = SpotOn(part);
            torso = SpotOn(Torso);
        }
        ASSERT_TRUE(spot && torso) << "the torso and " << part << " are never in sight together";
        player.Sounds.clear();
        // Both spots are known before the first tap, so the torso is tapped with no aiming in
        // between, while the limb or the key is still on its way.
        player.TapAt(*spot);
        ASSERT_THAT(player.Sounds, Not(IsEmpty())) << part << " was not hit";
        player.TapAt(*torso);
        player.Wait(3);
        ASSERT_EQ(player.State(), CurrentState::InPuzzle);
        // The torso view's own distance. The jaw's shot ends at -90 and the key's at about -45, so
        // -70 shows that neither has taken the camera.
        EXPECT_EQ(player.Rig().Z, -70);
        player.LeaveView();
        player.WaitFor(CurrentState::Play);
    };

    // The last limb still folding as the torso is entered: the jaw drops inside the view, its shot once it is left.
    Swing(player, Arm(0), 1);
    Swing(player, Arm(1), 3);
    Swing(player, Leg(0), 3);
    Swing(player, Leg(1), 1);
    Swing(player, Lower(Arm(0)), 1);
    Swing(player, Lower(Arm(1)), 1);
    tapThenStayInTheTorso(Lower(Leg(1)));
    EXPECT_TRUE(TakesTaps(Key));
    EXPECT_EQ(player.Rig(), JawShot);

    // The key goes on into its lock while the torso is open; its shot follows the way out.
    tapThenStayInTheTorso(Key);
    EXPECT_EQ(player.Part(Drawer(2) + "/Key").LocalPosition(), KeyInLock);
    EXPECT_EQ(player.Rig(), KeyShot);
    player.Wait(4);
    player.Find(FossilSlot);
}

TEST_F(Stage43Anatomy, TheLockedDrawerGivesNothingAndHoldsTheFreeDrawersForAStep) {
    const Vector2 locked = player.Aim(Drawer(2));
    const Vector2 free = player.Aim(Drawer(0));
    // Aiming at the free drawer must not have moved the camera, or the two spots could not be used
    // together.
    ASSERT_LT(glm::distance(player.Aim(Drawer(2)), locked), 2);
    // Counts the steps from the tap on the free drawer until it is all the way out.
    int steps = 0, arrived = 0;
    player.AfterStep = [&] {
        ++steps;
        // Keeps the first step at which the drawer is out. Steps are counted before the check, so
        // 0 can stand for "not yet".
        if (arrived == 0 && DrawerZ(0) == DrawerOut) arrived = steps;
    };
    const auto openTappingTheLocked = [&] {
        steps = arrived = 0;
        player.TapAt(free);
        player.Wait(0.2f);
        const int before = steps;
        player.Sounds.clear();
        player.TapAt(locked);
        EXPECT_THAT(player.Sounds, IsEmpty());
        EXPECT_EQ(DrawerZ(2), DrawerIn);
        // The steps that the tap on the locked drawer itself took, which the second run has to
        // match.
        return steps - before;
    };
    const int tapSteps = openTappingTheLocked();
    player.Wait(1);
    // Copied now, because the second run resets the counter.
    const int held = arrived;
    // The open drawer is shut by its front, which has come out from under the spot.
    player.Tap(Drawer(0));
    player.Wait(1);
    // The same run without the locked drawer: plain steps take the place of that tap, so its
    // refusal is the one difference between the two counts.
    steps = arrived = 0;
    player.TapAt(free);
    player.Wait(0.2f);
    for (int step = 0; step < tapSteps; ++step) player.Step();
    player.Wait(1);
    // The callback refers to this test's local variables, and the player, a member of the fixture,
    // outlives them.
    player.AfterStep = nullptr;
    // If the drawer is out at step 30 when undisturbed, it must be out at step 31 after the
    // refused tap.
    EXPECT_EQ(held, arrived + 1);
}

TEST_F(Stage43Anatomy, ATapOnWhatLiesInAnOpenDrawerLeavesTheDrawerOpen) {
    player.Tap(Drawer(1));
    player.Wait(1);
    ASSERT_EQ(DrawerZ(1), DrawerOut);
    // The middle of the drawer's floor, between its notebook and its pencils.
    const Camera& camera = *InputManager::instance->MainCamera;
    const Vector3 inside = camera.WorldToScreenPoint(player.Part(Drawer(1)).Position());
    player.TapAt({inside.x, inside.y});
    player.Wait(1);
    EXPECT_EQ(DrawerZ(1), DrawerOut);
    player.Tap(Drawer(1));
    player.Wait(1);
    EXPECT_EQ(DrawerZ(1), DrawerIn);
}

TEST_F(Stage43Anatomy, TwoRibsLineUpTheCageWhichOpensOnTheHeartAndEndsTheView) {
    EXPECT_FALSE(ItemTakesTaps(HeartSlot));
    EnterTheTorso();
    player.Tap(Rib(4));
    // A second rib within half a second of the first is not taken.
    player.Wait(0.2f);
    player.Tap(Rib(5));
    player.Wait(RibSeconds);
    // Ribs 4 and 5 are enough to line up the cage, as the next tap shows, so a counted early tap
    // would already have done it here.
    EXPECT_FALSE(RibsInLine());
    player.Tap(Rib(5));
    player.Wait(RibSeconds);
    EXPECT_TRUE(RibsInLine());
    // The heart waits for the cage to finish swinging up, and is taken in the room.
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_FALSE(ItemTakesTaps(HeartSlot));
    // No LeaveView here: the view has to end by itself.
    player.WaitFor(CurrentState::Play);
    EXPECT_LT(Angle(player.Part("Anatomy_Body/Body_Ribs").Rotation(), RibsOpen), 2);
    EXPECT_FALSE(TakesTaps(Torso));
    EXPECT_TRUE(ItemTakesTaps(HeartSlot));
    player.Find(HeartSlot);
}

TEST_F(Stage43Anatomy, TheOpenCageTakesTheHeartOnlyFromTheFront) {
    LineUpTheRibs(player);
    for (const char* wall : {"Anatomy_Body/Back", "Anatomy_Body/SideL", "Anatomy_Body/SideR"}) {
        SCOPED_TRACE(wall);
        player.Tap(wall);
        player.Wait(0.5f);
        EXPECT_EQ(player.Score().at(HeartSlot), '0');
    }
    // Shows that the heart could be taken all along, so the zeros above come from the walls and
    // not from a closed cage.
    player.Find(HeartSlot);
}

TEST_F(Stage43Anatomy, TheBellyDoorTappedInTheViewBeforeTheRibsStaysShutAndSilent) {
    const Quaternion shut = player.Part(BellyLid).Rotation();
    EnterTheTorso();
    // Without this, a tap that missed the lid would pass for one that was refused.
    ASSERT_TRUE(player.CanReach(BellyLid));
    player.Sounds.clear();
    player.Tap(BellyLid);
    player.Wait(0.3f);
    EXPECT_THAT(player.Sounds, IsEmpty());
    EXPECT_LT(Angle(player.Part(BellyLid).Rotation(), shut), 1e-3f);
    EXPECT_FALSE(ItemTakesTaps(FishSlot));
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

TEST_F(Stage43Anatomy, OneRibAloneLeavesTheCageShutAndTheBellyLidOutOfReach) {
    EXPECT_FALSE(player.CanReach(BellyLid));
    EnterTheTorso();
    player.Tap(Rib(0));
    player.Wait(2);
    EXPECT_FALSE(RibsInLine());
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.LeaveView();
    EXPECT_TRUE(TakesTaps(Torso));
    EXPECT_FALSE(player.CanReach(BellyLid));
}

TEST_F(Stage43Anatomy, ARestartAfterThePoseShutsTheJawOnTheKey) {
    PoseTheRunner(player);
    player.Restart();
    EXPECT_LT(Angle(player.Part(Jaw).Rotation(), {0.04681895f, 0.9169393f, -0.1130308f, 0.3798087f}), 0.01f);
    EXPECT_EQ(player.Part(Key).Parent(), &player.Part(Jaw));
    EXPECT_FALSE(TakesTaps(Key));
    EXPECT_TRUE(TakesTaps(Jaw));
    // Three swings had brought this arm to -70, so 0 shows that the restart folds the limbs too.
    EXPECT_LT(FromAngle(Arm(1), 0), 1e-3f);
}

TEST_F(Stage43Anatomy, AnObjectInTheBarOnlyClicksSinceTheLabHasNoHints) {
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        // Cleared for each slot, as the list must hold exactly one click.
        player.Sounds.clear();
        player.Press("GamePanel/Hidden/Item/" + std::to_string(slot));
        player.Wait(0.5f);
        EXPECT_THAT(player.Sounds, testing::ElementsAre("click"));
        EXPECT_FALSE(player.Ui("GamePanel/Hidden/HintPanel").IsShown());
        EXPECT_EQ(player.State(), CurrentState::Play);
    }
}

// A save's score and what must stand open on entering with it. The fish lies behind both cage and
// belly lid, so finding it opens both; the heart opens the cage alone.
struct Found {
    std::string Score;
    bool CageOpen, BellyOpen;
};

class Stage43Found : public Stage43Anatomy, public testing::WithParamInterface<Found> {
protected:
    // GetParam() is static and the parameter is set before the fixture is built, so it can be read
    // here, ahead of the base classes' construction.
    Stage43Found() : Stage43Anatomy(RecordWithFinds(Stage, GetParam().Score)) {}
};

TEST_P(Stage43Found, FindsBehindTheCageOrTheBellyLeaveItOpen) {
    const Found& found = GetParam();
    EXPECT_EQ(!TakesTaps(Torso), found.CageOpen);
    EXPECT_EQ(Angle(player.Part("Anatomy_Body/Body_Ribs").Rotation(), RibsOpen) < 0.01f, found.CageOpen);
    EXPECT_EQ(Angle(player.Part(BellyLid).Rotation(), BellyOpen) < 0.01f, found.BellyOpen);
    // Takes what the save left behind an open cage: with "00010" the heart, with "00100" the fish,
    // whose lid must first be tapped. With "00000" the cage is shut and both parts are skipped.
    if (found.Score[HeartSlot] == '0' && found.CageOpen) player.Find(HeartSlot);
    if (found.Score[FishSlot] == '0' && found.CageOpen) {
        EXPECT_FALSE(ItemTakesTaps(FishSlot));
        player.Tap(BellyLid);
        player.Wait(1);
        player.Find(FishSlot);
    }
}

INSTANTIATE_TEST_SUITE_P(Cage, Stage43Found,
                         testing::Values(Found{"00000", false, false}, Found{"00010", true, true},
                                         Found{"00100", true, false}));

class Stage43Posed : public Stage43Anatomy {
protected:
    Stage43Posed() : Stage43Anatomy(RecordWithFinds(Stage, "00001")) {}
};

TEST_F(Stage43Posed, AFoundFossilLeavesTheRunnerPosedTheJawDroppedAndTheDrawerOpenWithoutAShot) {
    EXPECT_EQ(player.State(), CurrentState::Play);
    // The angles that the taps of the pose lead to: one tap gives arm 0 its 70, three give arm 1
    // its -70 and leg 0 its -50.
    EXPECT_LT(FromAngle(Arm(0), 70), 1e-3f);
    EXPECT_LT(FromAngle(Arm(1), -70), 1e-3f);
    EXPECT_LT(FromAngle(Leg(0), -50), 1e-3f);
    EXPECT_LT(FromAngle(Lower(Leg(1)), -86), 1e-3f);
    EXPECT_LT(JawToDropped(), 0.01f);
    EXPECT_EQ(DrawerZ(2), DrawerOut);
    EXPECT_EQ(player.Part(Drawer(2) + "/Key").LocalPosition(), KeyInLock);
    EXPECT_FALSE(TakesTaps(Drawer(2) + "/Key"));
    // Posed again, nothing more happens.
    player.Wait(2);
    EXPECT_EQ(player.State(), CurrentState::Play);
    // Opening the drawer on entry must not bring the found fossil back into the room.
    EXPECT_EQ(player.Item(FossilSlot).LocalPosition(), HiddenObject::ParkingPosition);
}

}  // namespace
}  // namespace Pellmire
