/*
 * Plays stage 19's three puzzles: the keypad on the oven's back door, the bag of beans, and the
 * dough that is rolled, cut and baked. The fixture hides the paths and many of the waits, and
 * Display reads the keypad back from its active parts as four characters, so that a typed code can
 * be compared as text. Tests also tap out of turn, leave and come back, and restart half way,
 * where a delayed effect could land on a fresh room. The last one enters with everything found and
 * expects the mechanisms solved and deaf to taps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/Player.h"
#include "support/Sight.h"

namespace Pellmire {
namespace {

constexpr const char* BackDoor = "Electricoven/BackDoor";
constexpr const char* FrontDoor = "Electricoven/FrontDoor";
constexpr const char* Panel = "Electricoven/BackDoor/Panel/";
constexpr const char* Enter = "Electricoven/BackDoor/Panel/Enter";
constexpr const char* Bag = "CoffeeBox";
constexpr const char* Pin = "CookieMaker/Rolling";
constexpr const char* Cutter = "CookieMaker/Cutter";
constexpr const char* Cookie = "CookieMaker/Tray/Cookie";
constexpr const char* Tray = "CookieMaker/Tray";
/// What the oven's clock shows on its front.
constexpr std::string_view Code = "1229";

class Stage19CookingTable : public testing::Test {
protected:
    explicit Stage19CookingTable(PlayerOptions options = {}) : player(std::move(options)) { player.EnterStage(19); }

    auto TimesHeard(const std::string& sound) const { return std::ranges::count(player.Sounds, sound); }
    Object& Part(const std::string& path) { return player.Part(path); }

    // Each digit takes the place of #, so 1229 presses Button1, Button2 twice and Button9, and an
    // empty text presses nothing.
    void Type(std::string_view digits) { player.TapEach(std::string(Panel) + "Button#", digits, 0.2f); }
    /// What the keypad's display reads, a blank place as '-'; a place that shows a bar and a digit, or neither, as '?'.
    std::string Display() {
        std::string shown;
        for (int place = 0; place < 4; ++place) {
            const bool bar = Part(std::string(Panel) + "Bar" + std::to_string(place)).IsActive();
            int digits = 0;
            char digit = '?';
            for (int d = 0; d < 10; ++d) {
                // The name is the place followed by the digit: 31 is a 1 in the last place.
                if (!Part(std::string(Panel) + std::to_string(place) + std::to_string(d)).IsActive()) continue;
                ++digits;
                digit = static_cast<char>('0' + d);
            }
            // Two digits lit in one place fall into the last branch, so the one kept in digit
            // never passes for a proper reading.
            shown += bar && digits == 0 ? '-' : !bar && digits == 1 ? digit : '?';
        }
        return shown;
    }
    // Not a plain query: it lets three seconds pass first, so that the door can swing. Where the
    // door should stay shut, the same wait gives a wrong opening time to happen.
    bool BackDoorOpened() {
        player.Wait(3);
        return player.CanReach(player.Item(3));
    }
    void RollFourTimes() {
        for (int stroke = 0; stroke < 4; ++stroke) {
            player.Tap(Pin);
            player.Wait(2.6f);
        }
    }
    void CutAndPlace() {
        RollFourTimes();
        player.Tap(Cutter);
        player.Wait(3);
        player.Tap(Cookie);
        player.Wait(1.5f);
    }
    bool IsParked(int slot) { return player.Item(slot).LocalPosition() == Vector3(1000, 0, 0); }

    Player player;
};

TEST_F(Stage19CookingTable, TheCodeOnTheOvensFrontOpensTheBackDoor) {
    const Quaternion shut = Part(BackDoor).Rotation();
    player.Tap(BackDoor);
    EXPECT_EQ(Display(), "----");
    Type(Code);
    EXPECT_EQ(Display(), Code);
    player.Tap(Enter);
    EXPECT_EQ(TimesHeard("right"), 1);
    EXPECT_EQ(TimesHeard("wrong"), 0);
    player.WaitFor(CurrentState::Play);
    EXPECT_FALSE(player.CanReach(player.Item(3))) << "the strawberry takes no tap through the door that is still shut";
    EXPECT_TRUE(BackDoorOpened());
    EXPECT_NEAR(Angle(shut, Part(BackDoor).Rotation()), 60.7f, 1) << "the door stands open on the strawberry";
    EXPECT_EQ(TimesHeard("latch"), 1);
    EXPECT_FALSE(Sight::IsSolid(Part(BackDoor))) << "an open back door takes no more taps";
    player.Find(3);
}

TEST_F(Stage19CookingTable, AWrongOrShortCodeClearsTheKeypadAndKeepsTheView) {
    player.Tap(BackDoor);
    // The code that the hint once gave is no longer the oven's.
    for (const std::string_view code : {"0563", "122", "", "9221"}) {
        SCOPED_TRACE(std::string(code));
        const auto wrongs = TimesHeard("wrong");
        Type(code);
        player.Tap(Enter);
        EXPECT_EQ(TimesHeard("wrong"), wrongs + 1);
        EXPECT_EQ(Display(), "----");
        EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    }
    EXPECT_EQ(TimesHeard("right"), 0);
    player.LeaveView();
    EXPECT_FALSE(BackDoorOpened());
}

TEST_F(Stage19CookingTable, DigitsStandRightAlignedAndAFifthIsIgnored) {
    player.Tap(BackDoor);
    // Each digit enters on the right and pushes the others one place left. Once the four places
    // are full a further key changes nothing, so 5 leaves 1229.
    const std::pair<std::string_view, std::string_view> steps[] = {
        {"1", "---1"}, {"2", "--12"}, {"2", "-122"}, {"9", "1229"}, {"5", "1229"}};
    for (const auto& [digit, shown] : steps) {
        Type(digit);
        EXPECT_EQ(Display(), shown);
    }
    EXPECT_EQ(TimesHeard("button-press"), 4) << "the fifth key is not heard either";
}

TEST_F(Stage19CookingTable, LeavingTheViewKeepsTheDigitsForTheNextVisit) {
    player.Tap(BackDoor);
    // Types 12 now and 29 after the return, so the code is right only if the first half was kept.
    Type(Code.substr(0, 2));
    player.LeaveView();
    player.Tap(BackDoor);
    EXPECT_EQ(Display(), "--12");
    Type(Code.substr(2));
    player.Tap(Enter);
    player.WaitFor(CurrentState::Play);
    EXPECT_TRUE(BackDoorOpened());
}

TEST_F(Stage19CookingTable, ARestartDuringTheCheckLeavesTheBackDoorShut) {
    player.Tap(BackDoor);
    Type(Code);
    player.Tap(Enter);
    player.WaitFor(CurrentState::Play);
    player.Restart();
    ASSERT_EQ(TimesHeard("latch"), 0) << "the restart came after the check";
    // As long as BackDoorOpened waits, so an opening left pending by the old room would have
    // sounded by now.
    player.Wait(3);
    EXPECT_EQ(TimesHeard("latch"), 0);
    EXPECT_FALSE(player.CanReach(player.Item(3)));
    player.Tap(BackDoor);
    EXPECT_EQ(Display(), "----");
    EXPECT_EQ(player.State(), CurrentState::InPuzzle) << "the keypad is still to be solved";
}

TEST_F(Stage19CookingTable, TheBagLetsOutFourBeansTheLastOfThemTheGoldenOne) {
    // Six taps for four beans: the last two must be ignored. The first three beans end exactly on
    // their Pos markers, and the fourth is item 2, which is found below.
    for (int tap = 0; tap < 6; ++tap) player.Tap(Bag);
    EXPECT_EQ(TimesHeard("paper"), 4) << "a fifth tap does nothing";
    player.Wait(2);
    for (int bean = 0; bean < 3; ++bean) {
        const std::string path = std::string(Bag) + "/" + std::to_string(bean);
        EXPECT_EQ(Part(path).LocalPosition(), Part(std::string(Bag) + "/Pos" + std::to_string(bean)).LocalPosition());
    }
    player.Find(2);
}

TEST_F(Stage19CookingTable, AFoundBeanStaysWhereItsFindParkedIt) {
    for (int tap = 0; tap < 4; ++tap) player.Tap(Bag);
    player.Wait(2);
    player.Find(2);
    // Gives a flight that outlived the find the time to move the bean again; leaving and entering
    // then puts the restored bag to the same question.
    player.Wait(3);
    EXPECT_TRUE(IsParked(2)) << "the beans' flight no longer pulls it back";
    player.Leave();
    player.EnterStage(19);
    player.Wait(2);
    EXPECT_TRUE(IsParked(2)) << "nor does the restore land it";
    EXPECT_FALSE(player.CanReach(player.Item(2)));
}

TEST_F(Stage19CookingTable, TheDoughChainRefusesTapsOutOfTurn) {
    const Vector3 cutterRest = Part(Cutter).LocalPosition();
    player.Tap(Cutter);
    player.Wait(2);
    EXPECT_EQ(Part(Cutter).LocalPosition(), cutterRest) << "the cutter waits for the strokes";
    RollFourTimes();
    EXPECT_FALSE(Part("CookieMaker/wheat0").IsActive());
    EXPECT_TRUE(Part("CookieMaker/wheat1").IsActive());
    const Vector3 lump = Part("CookieMaker/wheat0").LocalScale();
    EXPECT_NEAR(lump.x, 1.56f, 0.03f);
    EXPECT_NEAR(lump.z, 0.16f, 0.04f);
    player.Tap(Pin);
    player.Wait(1);
    EXPECT_EQ(TimesHeard("wood-slide"), 4) << "a fifth stroke";

    player.Tap(Cutter);
    player.Wait(3);
    EXPECT_TRUE(Part("CookieMaker/wheat2").IsActive());
    player.Tap(Cookie);
    player.Wait(1.5f);
    // Taken before the tray first moves and used twice: now to show that the shut door holds it
    // back, and at the end to show that the bake returns it to the same spot.
    const Vector3 trayRest = Part(Tray).LocalPosition();
    player.Tap(Tray);
    player.Wait(1);
    EXPECT_EQ(Part(Tray).LocalPosition(), trayRest) << "the tray waits for the door";

    player.Tap(FrontDoor);
    player.Wait(1);
    player.Tap(Tray);
    player.Wait(1);
    // Counted once the door has opened and the tray is in, so that first opening is left out and
    // the two further sounds are the door shutting and opening again.
    const auto doorSounds = TimesHeard("lid-open");
    player.Tap(FrontDoor);
    player.Wait(10);
    EXPECT_EQ(TimesHeard("oven-hum"), 1);
    EXPECT_EQ(TimesHeard("oven-ding"), 1);
    EXPECT_EQ(TimesHeard("lid-open"), doorSounds + 2) << "only the bake moves the door on the way";
    EXPECT_FALSE(Part(Cookie).IsActive());
    player.Wait(3);
    EXPECT_EQ(Part(Tray).LocalPosition(), trayRest);
    player.Find(4);
}

TEST_F(Stage19CookingTable, TheCutterAnswersOnceTheFourthStrokeHasBegun) {
    for (int stroke = 0; stroke < 3; ++stroke) {
        player.Tap(Pin);
        player.Wait(2.6f);
    }
    const Vector3 rest = Part(Cutter).LocalPosition();
    player.Tap(Cutter);
    player.Wait(0.3f);
    EXPECT_EQ(Part(Cutter).LocalPosition(), rest) << "three strokes are not enough";
    player.Tap(Pin);
    // Only 0.1 seconds into a stroke that gets 2.6 elsewhere, so the cutter must go by the strokes
    // begun and not by those finished.
    player.Wait(0.1f);
    player.Tap(Cutter);
    player.Wait(0.3f);
    EXPECT_NE(Part(Cutter).LocalPosition(), rest) << "the cutter goes while the pin still rolls";
}

class Stage19CookingTableSolved : public Stage19CookingTable {
protected:
    Stage19CookingTableSolved() : Stage19CookingTable({.Save = RecordWithFinds(19, "11111")}) {}
};

TEST_F(Stage19CookingTableSolved, EveryMechanismStandsSolvedAndNoObjectInTheRoom) {
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(IsParked(slot)) << slot;
    EXPECT_TRUE(Part("CookieMaker/wheat2").IsActive());
    EXPECT_FALSE(Part("CookieMaker/wheat0").IsActive());
    for (int bean = 0; bean < 3; ++bean) {
        const std::string path = std::string(Bag) + "/" + std::to_string(bean);
        EXPECT_EQ(Part(path).LocalPosition(), Part(std::string(Bag) + "/Pos" + std::to_string(bean)).LocalPosition());
    }
    EXPECT_FALSE(Sight::IsSolid(Part(BackDoor)));
    // Each tap would sound if its mechanism still took it, so three counts of zero show that the
    // saved finds count as work done.
    player.Tap(Bag);
    player.Tap(Pin);
    player.Tap(Cutter);
    player.Wait(2);
    for (const char* sound : {"paper", "wood-slide", "metal-clink"}) EXPECT_EQ(TimesHeard(sound), 0) << sound;
}

}  // namespace
}  // namespace Pellmire
