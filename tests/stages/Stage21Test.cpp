#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "support/Sight.h"
#include "walkthroughs/Stage21.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::Not;

constexpr int Stage = 21;

class Stage21Room : public testing::Test {
protected:
    explicit Stage21Room(PlayerOptions options = {}) : player(std::move(options)) { player.EnterStage(Stage); }

    bool IsShown(const std::string& path) { return player.Part(path).IsActive(); }
    long Count(const std::string& sound) { return std::ranges::count(player.Sounds, sound); }
    float BackDoorX(int door) { return player.Part("ShowcaseBody/BackDoor" + std::to_string(door)).LocalPosition().x; }

    /// What the scale's display reads; its ones glyph "1" stands for a 5.
    std::string Display() {
        std::string reading;
        const auto digit = [&](const std::string& prefix, int count) {
            for (int i = 0; i < count; ++i) {
                if (IsShown("ShowcaseBody/Scale/" + prefix + std::to_string(i))) reading += std::to_string(i);
            }
        };
        digit("00", 4);
        digit("0", 10);
        if (IsShown("ShowcaseBody/Scale/0")) reading += '0';
        if (IsShown("ShowcaseBody/Scale/1")) reading += '5';
        return reading;
    }

    Player player;
};

using Stage21Lock = Stage21Room;
using Stage21Scale = Stage21Room;
using Stage21Doors = Stage21Room;

class Stage21Buttons : public Stage21Room, public testing::WithParamInterface<std::string_view> {};

TEST_P(Stage21Buttons, TheFourSymbolsUnlockTheBackDoorsInAnyOrder) {
    PressButtons(player, GetParam());
    player.Wait(5);
    EXPECT_FALSE(IsShown("ShowcaseBody/BackDoor0/Lock/Lock"));
    EXPECT_EQ(Count("unlock"), 1);
    EXPECT_EQ(player.State(), CurrentState::Play);
    // Back door 1 has slid over door 0's place.
    EXPECT_NEAR(BackDoorX(1), 0.198f, 1e-4f);
    player.Find(3);
}

// The last tap takes a fifth button back out, which leaves the right four pressed.
INSTANTIATE_TEST_SUITE_P(Orders, Stage21Buttons, testing::Values("1234", "4321", "612346"));

TEST_F(Stage21Lock, AButtonTappedFromTheRoomOpensTheLocksViewWithoutPressing) {
    const std::string button = "ShowcaseBody/BackDoor0/Lock/2";
    // Out of the view the button takes no taps of its own, so the finger goes to where it is seen.
    player.Aim("ShowcaseBody/BackDoor0");
    const Vector3 seen = InputManager::instance->MainCamera->WorldToScreenPoint(player.Part(button).Position());
    player.TapAt({seen.x, seen.y});
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.Wait(1);
    EXPECT_FALSE(IsShown(button + "/Lit"));
    // Inside, the same button answers.
    player.Tap(button);
    player.Wait(0.5f);
    EXPECT_TRUE(IsShown(button + "/Lit"));
    EXPECT_EQ(Count("button-press"), 1);
}

TEST_F(Stage21Lock, AWrongSetDoesNothingAndAnUnlockedPairOpensOneAtATime) {
    // The four with a fifth: no sound, no reset.
    PressButtons(player, "51234");
    player.Wait(4);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_TRUE(IsShown("ShowcaseBody/BackDoor0/Lock/Lock"));
    EXPECT_THAT(player.Sounds, Not(Contains("unlock")));

    player.Tap("ShowcaseBody/BackDoor0/Lock/5");
    player.Wait(5);
    ASSERT_EQ(player.State(), CurrentState::Play);
    // Shut door 1, and door 0 opens; door 0 open, door 1 stays shut, though it sounds.
    player.Tap("ShowcaseBody/BackDoor1");
    player.Wait(1);
    player.Tap("ShowcaseBody/BackDoor0");
    player.Wait(1);
    const long slides = Count("wood-slide");
    player.Tap("ShowcaseBody/BackDoor1");
    player.Wait(1);
    EXPECT_EQ(Count("wood-slide"), slides + 1);
    EXPECT_NEAR(BackDoorX(1), 0.061f, 1e-4f);
    EXPECT_NEAR(BackDoorX(0), 0.061f, 1e-4f);
    EXPECT_EQ(player.State(), CurrentState::Play);
}

TEST_F(Stage21Lock, APressedButtonStaysSunkAndLitUntilItComesBackOut) {
    const auto button = [](int i) { return "ShowcaseBody/BackDoor0/Lock/" + std::to_string(i); };
    const float out = player.Part(button(0)).LocalPosition().z;
    const auto expectPressed = [&](std::string_view pressed) {
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const bool in = pressed.find(char('0' + i)) != std::string_view::npos;
            EXPECT_EQ(IsShown(button(i) + "/Lit"), in);
            EXPECT_EQ(player.Part(button(i)).LocalPosition().z < out, in);
        }
    };
    PressButtons(player, "15");
    player.Wait(0.5f);
    expectPressed("15");
    player.Tap(button(5));
    player.Wait(0.5f);
    expectPressed("1");

    // A restart clears the lock; the button it left in stays lit as long as it stays sunk, until the view opens.
    player.LeaveView();
    player.Restart();
    player.Wait(1);
    expectPressed("1");
    player.Tap("ShowcaseBody/BackDoor0");
    player.Wait(1);
    expectPressed("");
}

TEST_F(Stage21Lock, AnUnlockWaitingAtARestartDoesNotOpenTheFreshRoom) {
    PressButtons(player, LockButtons);
    player.LeaveView();
    player.Restart();
    player.Wait(5);
    EXPECT_TRUE(IsShown("ShowcaseBody/BackDoor0/Lock/Lock"));
    EXPECT_NEAR(BackDoorX(1), 0.061f, 1e-4f);
}

TEST_F(Stage21Scale, TheDisplayAddsEachLandingAndTakingOneOffCanSolveIt) {
    EXPECT_EQ(Display(), "0");
    player.Tap("ShowcaseBody/Scale");
    for (const auto& [dessert, reading] : {std::pair{'0', "75"}, {'4', "165"}, {'1', "205"}, {'5', "260"}}) {
        player.Tap("ShowcaseBody/ScaleOBJ/" + std::string(1, dessert));
        player.Wait(1.2f);
        EXPECT_EQ(Display(), reading);
    }
    EXPECT_EQ(Count("bell"), 4);
    EXPECT_FALSE(IsShown("Lollipop"));
    // Off comes the cupcake: 185 at once, with the tap, and the view closes itself.
    player.Tap("ShowcaseBody/ScaleOBJ/0");
    EXPECT_EQ(Display(), "");
    EXPECT_TRUE(IsShown("Lollipop"));
    player.WaitFor(CurrentState::Play);
    player.Find(2);
}

class Stage21Sets : public Stage21Room, public testing::WithParamInterface<std::string_view> {};

// Both sets of three that weigh 185 solve it, whichever of them the flags lead a player to.
TEST_P(Stage21Sets, EitherSetThatWeighsTheTargetSolvesIt) {
    player.Tap("ShowcaseBody/Scale");
    for (const char dessert : GetParam()) {
        player.Tap("ShowcaseBody/ScaleOBJ/" + std::string(1, dessert));
        player.Wait(1.2f);
    }
    EXPECT_TRUE(IsShown("Lollipop"));
    player.WaitFor(CurrentState::Play);
    player.Find(2);
}

INSTANTIATE_TEST_SUITE_P(Sets, Stage21Sets, testing::Values("415", "423"));

TEST_F(Stage21Scale, ADessertTappedWithinASecondOfAnotherIsIgnored) {
    player.Tap("ShowcaseBody/Scale");
    player.Tap("ShowcaseBody/ScaleOBJ/4");
    player.Tap("ShowcaseBody/ScaleOBJ/1");
    player.Wait(2);
    EXPECT_EQ(Display(), "90");
}

class Stage21Solved : public Stage21Room {
protected:
    Stage21Solved() : Stage21Room({.Save = RecordWithFinds(Stage, "00110")}) {}
};

TEST_F(Stage21Solved, AFoundAnswerStaysGoneAndASolvedScaleIsNotEnteredAgain) {
    EXPECT_FALSE(IsShown("Lollipop"));
    EXPECT_FALSE(IsShown("ShowcaseBody/BackDoor0/Lock/Lock"));
    EXPECT_TRUE(IsShown("ShowcaseBody/BackDoor0/Lock/Open"));
    EXPECT_FALSE(player.CanReach("ShowcaseBody/Scale"));
    // Either back door opens on a tap.
    player.Tap("ShowcaseBody/BackDoor1");
    player.Wait(1);
    EXPECT_NEAR(BackDoorX(1), 0.198f, 1e-4f);
    EXPECT_EQ(player.State(), CurrentState::Play);
}

TEST_F(Stage21Doors, TheAppleUnderTheLiftedDishIsFoundThroughTheGlassOnTheLeft) {
    OpenFrontDoor(player, 1);
    player.Tap("ShowcaseBody/Plate");
    player.Wait(0.3f);
    // From the left of the front, under the dish's rim and through the strip of glass beside the doors: where the
    // apple shows to a player who has come round to that corner.
    const Object& apple = player.Part("Apple");
    const Vector3 low = apple.Position() + Vector3{0, 0.6f, 0};
    const Vector3 strip = player.Part("ShowcaseBody/StripLeft").Position();
    const Vector3 onStrip{strip.x, low.y + 1.5f, strip.z};
    const std::optional<RaycastHit> hit =
        Raycast(player.GetScene(), Ray{low + 3.0f * (onStrip - low), glm::normalize(low - onStrip)});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target, &apple) << hit->Target->Name();
}

TEST_F(Stage21Doors, EachFrontDoorAnswersATapOnItselfAndOnlyADoorThatCanMoveShowsAnArrow) {
    // Which arrow shows on doors 0 and 1: the way it opens, the way it shuts, or none.
    const auto arrows = [&] {
        std::string shown;
        for (const std::string door : {"0", "1"}) {
            const std::string path = "ShowcaseBody/FrontDoor" + door + "/Arrow";
            shown += std::string(IsShown(path + "Open") ? "open" : "") + (IsShown(path + "Shut") ? "shut" : "") + " ";
        }
        return shown;
    };
    EXPECT_EQ(arrows(), "open open ");
    for (const int open : {0, 1}) {
        SCOPED_TRACE(open);
        const std::string door = "ShowcaseBody/FrontDoor" + std::to_string(open);
        const std::string held = "ShowcaseBody/FrontDoor" + std::to_string(1 - open);
        player.Tap(door);
        player.Wait(1);
        ASSERT_TRUE(IsFrontDoorOpen(player, open));
        EXPECT_EQ(arrows(), open == 0 ? "shut  " : " shut ");
        // The door that slid glows a while past its slide.
        EXPECT_TRUE(IsShown(door + "/Lit"));
        EXPECT_FALSE(IsShown(held + "/Lit"));
        player.Wait(1);
        EXPECT_FALSE(IsShown(door + "/Lit"));
        // The held door only sounds and shakes in its place; the open one stays open.
        const long slides = Count("panel-slide");
        const Object& heldDoor = player.Part(held);
        const Quaternion rest = heldDoor.LocalRotation();
        player.Tap(held);
        player.Wait(0.1f);
        EXPECT_GT(Angle(rest, heldDoor.LocalRotation()), 0.1f);
        // The open one lights up as what holds it.
        EXPECT_TRUE(IsShown(door + "/Lit"));
        EXPECT_FALSE(IsShown(held + "/Lit"));
        player.Wait(0.9f);
        EXPECT_EQ(heldDoor.LocalRotation(), rest);
        EXPECT_EQ(Count("panel-slide"), slides + 1);
        EXPECT_TRUE(IsFrontDoorOpen(player, open));
        EXPECT_FALSE(IsFrontDoorOpen(player, 1 - open));
        // Open, either door still shows enough of itself beside the other for a finger to slide it back.
        player.Tap(door);
        player.Wait(1);
        EXPECT_FALSE(IsFrontDoorOpen(player, 0));
        EXPECT_FALSE(IsFrontDoorOpen(player, 1));
        EXPECT_EQ(arrows(), "open open ");
    }
}

TEST_F(Stage21Doors, TheGingerbreadTakesARayFromTheFrontAndBothCornersOnceItsDoorIsOpen) {
    // The start looks at the right front corner; a quarter and half a quarter round, at the front and the left corner.
    const auto hitsFrom = [&](std::string_view expected) {
        for (const float turn : {0.0f, 45.0f, 45.0f}) {
            player.Turn(turn);
            SCOPED_TRACE(player.Rig().Rotation.EulerAngles().y);
            const Camera& camera = *InputManager::instance->MainCamera;
            const Vector3 middle = Sight(camera, player.Item(1)).Centre();
            const Vector3 eye = camera.Owner().Position();
            const std::optional<RaycastHit> hit = Raycast(player.GetScene(), Ray{eye, glm::normalize(middle - eye)});
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->Target->Path(), player.Part(std::string(expected)).Path());
        }
        player.Turn(-90);
    };
    hitsFrom("ShowcaseBody/FrontDoor0");
    OpenFrontDoor(player, 0);
    hitsFrom("Gingerbread");
}

TEST_F(Stage21Doors, TheAppleTakesATapWhileTheDishIsUp) {
    OpenFrontDoor(player, 1);
    player.Tap("ShowcaseBody/Plate");
    // Late, as a finger that first has to find the apple behind the glass: well past three seconds from the tap.
    player.Wait(3.8f);
    // From where the dish was tapped, nothing stands before the apple's middle any more.
    const Object* cover = Sight(*InputManager::instance->MainCamera, player.Item(4)).InFront(player.Rig());
    EXPECT_EQ(cover, nullptr) << cover->Path();
    player.Find(4);
}

TEST_F(Stage21Doors, AFingerThatComesDownOnTheAppleBeforeTheDishSinksStillTakesIt) {
    OpenFrontDoor(player, 1);
    player.Tap("ShowcaseBody/Plate");
    player.Wait(3.8f);
    player.TouchDown(player.Aim(player.Item(4)));
    // As slow as a first tap on a phone: the dish's time runs out while the finger is down.
    player.Hold(1);
    player.Lift();
    player.Wait(0.5f);
    EXPECT_EQ(player.Score().at(4), '1');
}

TEST_F(Stage21Doors, ADoorThatSlidesLeavesTheLiftedDishItsOwnTime) {
    const Vector2 dish = player.Aim("ShowcaseBody/Plate");
    const Vector2 door = player.Aim("ShowcaseBody/FrontDoor1");
    const std::optional<RaycastHit> onDish =
        Raycast(player.GetScene(), InputManager::instance->MainCamera->ScreenPointToRay(dish));
    ASSERT_TRUE(onDish && onDish->Target == &player.Part("ShowcaseBody/Plate")) << "both from one pose";
    player.TapAt(dish);
    player.Wait(3);
    // Late in the dish's time, the door slides open beside it; the dish sinks when its time from the tap is up.
    player.TapAt(door);
    player.Wait(2);
    EXPECT_TRUE(IsFrontDoorOpen(player, 1));
    EXPECT_EQ(Count("metal-clink"), 2);
}

TEST_F(Stage21Doors, AFrontDoorOpensOnlyWhileTheOtherIsShutAndTheDishSinksBackAfterItsTime) {
    OpenFrontDoor(player, 1);
    const long slides = Count("panel-slide");
    player.Tap("ShowcaseBody/FrontDoor0");
    player.Wait(1);
    EXPECT_EQ(Count("panel-slide"), slides + 1);
    EXPECT_FALSE(IsFrontDoorOpen(player, 0));

    const Object& plate = player.Part("ShowcaseBody/Plate");
    const float down = plate.LocalPosition().z;
    player.Tap("ShowcaseBody/Plate");
    player.Wait(2);
    // A second tap while it is up starts its time again.
    player.Tap("ShowcaseBody/Plate");
    player.Wait(3.8f);
    EXPECT_GT(plate.LocalPosition().z, down);
    player.Wait(1);
    EXPECT_FLOAT_EQ(plate.LocalPosition().z, down);
    EXPECT_EQ(Count("metal-clink"), 3);
}

}  // namespace
}  // namespace Pellmire
