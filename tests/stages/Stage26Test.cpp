#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "core/InputManager.h"
#include "engine/scene/Camera.h"
#include "walkthroughs/Stage26.h"

namespace Pellmire {
namespace {

using namespace Stage26;

constexpr int Stage = 26;
constexpr int Register = 4, Bulb = 1, Coins = 2, Banknotes = 3;

class Stage26Room : public testing::Test {
protected:
    explicit Stage26Room(PlayerOptions options = {}) : player(std::move(options)) { player.EnterStage(Stage); }

    bool IsShown(const std::string& path) { return player.Part(path).IsActive(); }
    long Count(const std::string& sound) { return std::ranges::count(player.Sounds, sound); }

    /// What the sign reads, hundreds to units; a blank place reads as a space.
    std::string Display() {
        std::string reading;
        for (const char* row : {"02_", "01_", "00_"}) {
            char shown = ' ';
            for (int digit = 0; digit < 10; ++digit) {
                const std::string glyph = "Button/" + std::string(row) + std::to_string(digit);
                if (IsShown(glyph)) shown = static_cast<char>('0' + digit);
            }
            reading += shown;
        }
        return reading;
    }

    /// Whether any step of `seconds` saw a scripted shot.
    bool ShotDuring(float seconds) {
        bool shot = false;
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            player.Wait(0.1f);
            shot = shot || player.State() == CurrentState::CameraMove;
        }
        return shot;
    }

    float DrawerY() { return player.Part("SlideBox").LocalPosition().y; }
    Quaternion PlateRotation(int plate) { return player.Part("BackPlate" + std::to_string(plate)).Rotation(); }

    Player player;
};

using Stage26Keypad = Stage26Room;
using Stage26Drawer = Stage26Room;
using Stage26BackPlates = Stage26Room;

TEST_F(Stage26Keypad, TheDisplayFillsFromTheRightAndBackspaceTakesTheLastDigit) {
    Type(player, "1");
    EXPECT_EQ(Display(), "  1");
    Type(player, "54");
    EXPECT_EQ(Display(), "154");
    player.Tap(Backspace);
    EXPECT_EQ(Display(), " 15");
    player.Tap(Backspace);
    player.Tap(Backspace);
    EXPECT_EQ(Display(), "   ");
    // On an empty display backspace neither acts nor sounds.
    const long keys = Count("register-key");
    player.Tap(Backspace);
    EXPECT_EQ(Count("register-key"), keys);
}

TEST_F(Stage26Keypad, AFourthDigitIsIgnoredSilently) {
    Type(player, "154");
    const long keys = Count("register-key");
    Type(player, "0");
    EXPECT_EQ(Count("register-key"), keys);
    EXPECT_EQ(Display(), "154");
    RingUp(player, "");
    EXPECT_TRUE(player.Item(Register).IsActive());
}

TEST_F(Stage26Keypad, AWrongSumShowsTheCrossForAMomentAndEmptiesTheDisplay) {
    RingUp(player, "15");
    EXPECT_TRUE(IsShown("DislikeImage"));
    EXPECT_EQ(Count("wrong"), 1);
    // The sign keeps the sum until the cross goes.
    EXPECT_EQ(Display(), " 15");
    player.Wait(1.5f);
    EXPECT_FALSE(IsShown("DislikeImage"));
    EXPECT_EQ(Display(), "   ");
    EXPECT_FALSE(player.Item(Register).IsActive());

    // An empty entry is wrong too, and the keypad goes on taking digits.
    RingUp(player, "");
    EXPECT_EQ(Count("wrong"), 2);
    player.Wait(1.5f);
    RingUp(player, "154");
    EXPECT_TRUE(player.Item(Register).IsActive());
}

TEST_F(Stage26Keypad, DigitsTypedWhileTheCrossShowsStayOnTheDisplay) {
    RingUp(player, "15");
    Type(player, "3");
    EXPECT_EQ(Display(), "  3");
    player.Wait(1.5f);
    EXPECT_EQ(Display(), "  3");
    EXPECT_FALSE(IsShown("DislikeImage"));
    // They are the start of a fresh entry, which can be taken back like any other.
    player.Tap(Backspace);
    RingUp(player, "154");
    EXPECT_TRUE(player.Item(Register).IsActive());
}

TEST_F(Stage26Keypad, TheRightSumLocksTheKeysUntilARestartWithItsObjectUnfound) {
    RingUp(player, "154");
    EXPECT_TRUE(player.Item(Register).IsActive());
    EXPECT_EQ(Count("right"), 1);
    player.Wait(1.5f);
    EXPECT_EQ(Display(), "   ");

    const long keys = Count("register-key");
    RingUp(player, "7");
    EXPECT_EQ(Count("register-key"), keys);
    EXPECT_EQ(Display(), "   ");
    EXPECT_TRUE(player.Item(Register).IsActive());

    player.Restart();
    EXPECT_FALSE(player.Item(Register).IsActive());
    Type(player, "7");
    EXPECT_EQ(Display(), "  7");
}

TEST_F(Stage26Drawer, TheKeyFliesIntoTheLockOnceAndThenTheDrawerOpens) {
    const float shut = DrawerY();
    // Before the key has turned the drawer stays shut.
    player.Tap("SlideBox");
    player.Wait(1.5f);
    EXPECT_EQ(DrawerY(), shut);

    player.Tap("BackPlate0");
    player.Wait(1.5f);
    // The camera goes to the drawer once, and a tap on the key on its way changes nothing.
    const Vector2 key = player.Aim("SlideBox/Key1");
    player.TapAt(key);
    player.Wait(0.1f);
    player.TapAt(key);
    EXPECT_TRUE(ShotDuring(2.5f));
    EXPECT_FALSE(ShotDuring(3));
    EXPECT_EQ(Count("puff"), 2);
    EXPECT_EQ(Count("key-turn"), 1);

    player.Tap("SlideBox");
    player.Wait(1.5f);
    EXPECT_NEAR(DrawerY(), -0.275f, 1e-5f);
    EXPECT_EQ(Count("till-bell"), 1);
    EXPECT_EQ(Count("drawer-roll"), 1);
    // Open, it takes no more taps.
    player.Tap("SlideBox");
    EXPECT_EQ(Count("drawer-roll"), 1);
    player.Find(Coins);
    player.Find(Banknotes);
}

class Stage26DrawerFound : public Stage26Room {
protected:
    Stage26DrawerFound() : Stage26Room({.Save = RecordWithFinds(Stage, "00010")}) {}
};

class Stage26DrawerFront : public Stage26Room, public testing::WithParamInterface<float> {};

TEST_P(Stage26DrawerFront, OnceTheKeyHasTurnedATapOnItOrBesideItOpensTheDrawer) {
    TurnTheKey(player);
    player.WaitForRest();
    const Vector2 key(InputManager::instance->MainCamera->WorldToScreenPoint(player.Part("SlideBox/Key1").Position()));
    player.TapAt(key + Vector2(GetParam(), 0));
    player.Wait(1.5f);
    EXPECT_NEAR(DrawerY(), -0.275f, 1e-5f);
}

// In pixels from the key, as the camera stands after its flight to the lock.
INSTANTIATE_TEST_SUITE_P(TheKeyAndTheFrontOnEitherSide, Stage26DrawerFront, testing::Values(0.0f, -110.0f, 110.0f));

TEST_F(Stage26DrawerFound, AFindInTheDrawerLeavesItOpenWithTheKeyTurnedAndNoShot) {
    EXPECT_NEAR(DrawerY(), -0.275f, 1e-5f);
    Object& key = player.Part("SlideBox/Key1");
    EXPECT_NEAR(key.LocalPosition().y, -0.1578f, 1e-5f);
    EXPECT_LT(Angle(key.LocalRotation(), Quaternion::Euler({90, -90, 0})), 0.1f);
    // A tap on it goes through to the open drawer, which takes no more.
    EXPECT_FALSE(player.CanReach(key));
    player.Tap("SlideBox");
    EXPECT_FALSE(ShotDuring(4));
    player.Find(Coins);
}

TEST_F(Stage26BackPlates, EachSwingsOnItsOwnAndARestartShutsThemAtOnce) {
    const Quaternion shut = PlateRotation(0);
    player.Tap("BackPlate0");
    player.Wait(1.5f);
    EXPECT_GT(Angle(PlateRotation(0), shut), 100);
    EXPECT_LT(Angle(PlateRotation(1), shut), 0.1f);
    player.Tap("BackPlate1");
    player.Tap("BackPlate0");
    player.Wait(1.5f);
    EXPECT_LT(Angle(PlateRotation(0), shut), 1);
    EXPECT_GT(Angle(PlateRotation(1), shut), 100);
    EXPECT_EQ(Count("metal-creak"), 3);

    player.Restart();
    EXPECT_LT(Angle(PlateRotation(1), shut), 0.1f);
    EXPECT_FALSE(player.CanReach(player.Item(Bulb)));
}

}  // namespace
}  // namespace Pellmire
