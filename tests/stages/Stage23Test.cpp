/*
 * Plays a stage with a four-place number keypad, two screens that appear for the right codes, a
 * disk drive and a card that turns over, all by simulated taps. The base fixture puts a player
 * into the stage with a save, and the derived one starts from a save with two finds already made.
 * Digits go in through the keypad view, a code is then entered, and the tests read back which
 * parts are active, where they stand and what was heard. Sounds pile up in one list, so tests
 * clear it just before they match it.
 */
#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "walkthroughs/Stage23.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Stage = 23;

class Stage23Computer : public testing::Test {
protected:
    // The save goes into the player before the stage is entered, so the stage comes up with the
    // finds it records. A derived fixture passes its own.
    explicit Stage23Computer(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    bool Shows(const std::string& part) { return player.Part(part).IsActive(); }
    // Each digit names its key: "20" taps KeyBlock2, then KeyBlock0. The keys can't be reached
    // from the room, so the view must be open first.
    void Type(std::string_view digits) { player.TapEach("KeyboardNumber/KeyBlock#", digits, 0.1f); }
    void TakeBack() { player.Tap("KeyboardNumber/KeyBlock10"); }
    /// What the display shows, place by place: a digit, or "_" for a bar.
    std::string Display() {
        std::string shown;
        for (int place = 0; place < 4; ++place) {
            // A place with neither bar nor digit reads as '?', so a blank place fails the
            // comparison instead of passing unseen.
            char glyph = Shows("Password/_" + std::to_string(place)) ? '_' : '?';
            for (int digit = 0; digit < 10; ++digit) {
                // The first number is the place and the second the digit, so a 6 in place 2 is the
                // part "Password/02_6".
                if (!Shows("Password/0" + std::to_string(place) + "_" + std::to_string(digit))) continue;
                // A place shows one thing at a time.
                EXPECT_EQ(glyph, '?') << "place " << place;
                glyph = static_cast<char>('0' + digit);
            }
            shown += glyph;
        }
        return shown;
    }

    Player player;
};

TEST_F(Stage23Computer, EachRightCodeShowsItsScreenAndBothCanShowAtOnce) {
    Stage23::EnterCode(player, "6633");
    EXPECT_TRUE(Shows("ClearScreen"));
    EXPECT_FALSE(Shows("SkullScreen"));
    EXPECT_EQ(Display(), "____");
    Stage23::EnterCode(player, "1624");
    EXPECT_TRUE(Shows("SkullScreen"));
    EXPECT_TRUE(Shows("ClearScreen"));
    EXPECT_FALSE(Shows("ScreenAngry"));
    // Right codes do not leave the view: the screens are tapped in it.
    player.Wait(3);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.Find(3);
    player.Find(4);
}

TEST_F(Stage23Computer, AWrongOrShortCodeShowsTheAngryScreenForASecond) {
    // One code is wrong in its last digit alone, one is a digit short, and one is entered with
    // nothing typed.
    for (const std::string_view code : {"1623", "162", ""}) {
        SCOPED_TRACE(code);
        player.Sounds.clear();
        Stage23::EnterCode(player, code);
        EXPECT_TRUE(Shows("ScreenAngry"));
        EXPECT_THAT(player.Sounds, Contains("wrong"));
        EXPECT_EQ(Display(), "____");
        player.Wait(1);
        EXPECT_FALSE(Shows("ScreenAngry"));
    }
    EXPECT_FALSE(Shows("SkullScreen"));
    EXPECT_FALSE(Shows("ClearScreen"));
}

TEST_F(Stage23Computer, AWrongCodeBlinksTheDisplayAndShakesTheKeysThenLeavesThemAtRest) {
    const Object& key = player.Part("KeyboardNumber/KeyBlock5");
    const Vector3 rest = key.LocalPosition();
    // The keypad itself answers, in the view, where the angry screen may be out of sight.
    const auto watchASecond = [&](bool& blinked, bool& shook) {
        // Cleared on each call, so the watch after the right code doesn't inherit what the wrong
        // one set.
        blinked = shook = false;
        for (int step = 0; step < 60; ++step) {
            player.Step();
            // Results are gathered over every step because a blink or a shake may be at its rest
            // state at the one moment a single check would look.
            blinked |= Shows("Password/Wrong");
            shook |= key.LocalPosition() != rest;
        }
    };
    bool blinked = false, shook = false;
    Stage23::EnterCode(player, "1623");
    watchASecond(blinked, shook);
    EXPECT_TRUE(blinked);
    EXPECT_TRUE(shook);
    player.Wait(0.5f);
    EXPECT_FALSE(Shows("Password/Wrong"));
    // The comparison is exact: a shake that ended slightly off its start would fail here.
    EXPECT_EQ(key.LocalPosition(), rest);
    // A right code neither blinks nor shakes.
    Stage23::EnterCode(player, "6633");
    watchASecond(blinked, shook);
    EXPECT_FALSE(blinked);
    EXPECT_FALSE(shook);
}

TEST_F(Stage23Computer, TheDisplayTakesFourDigitsAndTakesBackTheLast) {
    Stage23::OpenTheComputer(player);
    Type("20");
    TakeBack();
    EXPECT_EQ(Display(), "2___");
    Type("163");
    EXPECT_EQ(Display(), "2163");
    player.Sounds.clear();
    // A fifth digit only clicks.
    Type("4");
    EXPECT_EQ(Display(), "2163");
    EXPECT_THAT(player.Sounds, ElementsAre("key-tap"));
    for (int i = 0; i < 4; ++i) TakeBack();
    EXPECT_EQ(Display(), "____");
    player.Sounds.clear();
    // Nothing is left to take back, and nothing clicks.
    TakeBack();
    EXPECT_THAT(player.Sounds, IsEmpty());
    // Typing a full code now shows that the extra take-back did not upset the count of digits.
    // KeyBlock11 enters the code.
    Type("1624");
    player.Tap("KeyboardNumber/KeyBlock11");
    EXPECT_TRUE(Shows("SkullScreen"));
}

TEST_F(Stage23Computer, KeysTakeNoTapsOutsideTheViewAndTheMonitorOpensItToo) {
    EXPECT_FALSE(player.CanReach("KeyboardNumber/KeyBlock1"));
    player.Tap("Screen");
    player.WaitForRest();
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    Type("1");
    EXPECT_EQ(Display(), "1___");
    player.LeaveView();
    EXPECT_FALSE(player.CanReach("KeyboardNumber/KeyBlock1"));
    EXPECT_FALSE(player.CanReach(player.Item(2)));
    // The view comes back as it was left.
    Stage23::OpenTheComputer(player);
    EXPECT_EQ(Display(), "1___");
}

TEST_F(Stage23Computer, TheDriveEjectsOnceAndTheCardFlipsBothWays) {
    player.Tap("DisketButton");
    player.Wait(1);
    EXPECT_TRUE(player.CanReach(player.Item(0)));
    player.Sounds.clear();
    player.Tap("DisketButton");
    EXPECT_THAT(player.Sounds, IsEmpty());

    const Quaternion shut = player.Part("DisketHint").Rotation();
    player.Tap("DisketHint");
    player.Wait(1);
    // A half turn is the largest angle between two rotations, so the test allows one degree below
    // 180.
    EXPECT_GT(Angle(shut, player.Part("DisketHint").Rotation()), 179);
    player.Tap("DisketHint");
    player.Wait(1);
    EXPECT_LT(Angle(shut, player.Part("DisketHint").Rotation()), 1);
    // The list was cleared before the second press of the drive button, so it holds the two flips
    // alone.
    EXPECT_THAT(player.Sounds, ElementsAre("card-out", "card-out"));
}

TEST_F(Stage23Computer, AFoundFloppyIsNotDrawnBackOutOfItsParkingPlace) {
    player.Tap("DisketButton");
    player.Wait(0.05f);
    player.Find(0);
    // Far longer than the slide needs, so an eject still running after the find would have moved
    // the floppy by now.
    player.Wait(5);
    EXPECT_EQ(player.Item(0).LocalPosition(), HiddenObject::ParkingPosition);
}

class Stage23Return : public Stage23Computer {
protected:
    // One character for each slot, counted from 0: "10010" marks slots 0 and 3 as found.
    Stage23Return() : Stage23Computer(RecordWithFinds(Stage, "10010")) {}
};

TEST_F(Stage23Return, WithTheFloppyFoundTheDriveIsEmptyAndItsButtonPressed) {
    const Object& button = player.Part("DisketButton");
    const Vector3 pressed = button.LocalPosition();
    EXPECT_NEAR(pressed.y, -0.1663f, 1e-5f);
    player.Sounds.clear();
    player.Tap(button);
    player.Wait(1);
    EXPECT_THAT(player.Sounds, IsEmpty());
    EXPECT_EQ(button.LocalPosition(), pressed);
    EXPECT_EQ(player.Item(0).LocalPosition(), HiddenObject::ParkingPosition);
    // A found screen stays where found things are kept, whatever is typed.
    Stage23::EnterCode(player, "1624");
    EXPECT_EQ(player.Item(3).LocalPosition(), HiddenObject::ParkingPosition);
    Stage23::EnterCode(player, "6633");
    EXPECT_TRUE(Shows("ClearScreen"));
}

}  // namespace
}  // namespace Pellmire
