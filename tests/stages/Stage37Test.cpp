/*
 * Plays stage 37 through a scripted `Player` and checks the coin machine's balance, sale buttons,
 * prizes, two doors and single coin. The base fixture loads a save and enters the stage; its
 * helpers then read the scene back as short strings, positions and angles, so a test compares what
 * a player would see. Derived fixtures differ just in the save they hand over, which sets what was
 * found before the stage is entered. Actions of several taps, such as `Buy` and `OpenTheBackDoor`,
 * come from the walkthrough header.
 */
#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "walkthroughs/Stage37.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using namespace Stage37;

constexpr int Stage = 37;
// Slot numbers double as positions in a finds string: "01000" means that the rosette, slot 1, is
// found.
constexpr int ScrewdriverSlot = 0, RosetteSlot = 1, SpringSlot = 2, PinwheelSlot = 3, PurseSlot = 4;
const std::string FrontDoor = "CoinChange/CoinChangeFDoor", Cover = "CoinChange/CoinChangeCap";
constexpr Quaternion BackDoorOpened{-7.450581e-8f, 0.04404625f, 7.450581e-8f, 0.9990296f};
constexpr Quaternion FrontDoorOpened{0.2873106f, -0.6102719f, 0.6936293f, 0.2527829f};
constexpr Quaternion CoverOpened{-0.1698093f, -0.827943f, -0.4099559f, 0.3429452f};
constexpr Vector3 CardOut{-0.1223f, 1.5487f, 0.3687f};
constexpr Vector3 CoinAtRest{-0.001547565f, 0.2127f, -0.0705f}, CoinInside{-0.0006f, 0.4444f, 0.0096f};

class Stage37CoinChanger : public testing::Test {
protected:
    explicit Stage37CoinChanger(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    bool Shows(const std::string& part) { return player.Part(part).IsActive(); }
    Vector3 Local(const std::string& part) { return player.Part(part).LocalPosition(); }
    /// What the display reads, as two digits; it fails if more than one digit shows in a place.
    std::string Display() {
        // Lit digits are appended, not overwritten, so a stale 2 beside a 7 gives "275" and
        // matches no expected reading; a place with nothing lit leaves the string too short. Tens
        // run from 0 to 8, enough for 75 plus the coin's 5.
        std::string tens, units;
        for (int digit = 0; digit < 9; ++digit) {
            if (Shows("CoinChange/PanelNumber/" + std::to_string(digit))) tens += std::to_string(digit);
        }
        if (Shows("CoinChange/PanelNumber/00")) units += "0";
        // The units place has two panels, and panel "01" stands for 5, not 1.
        if (Shows("CoinChange/PanelNumber/01")) units += "5";
        return tens + units;
    }
    /// Which sale buttons are offered, as "1" or "0" from button 0 on; a sold-out sign must show in every other place.
    std::string Offered() {
        std::string offered;
        for (int sale = 0; sale < 4; ++sale) {
            // Exactly one of the two may show. The check doesn't stop the test, so the string is
            // still completed for the caller's comparison.
            EXPECT_NE(Shows(SaleButton(sale)), Shows(SoldOut(sale))) << "sale " << sale;
            offered += Shows(SaleButton(sale)) ? '1' : '0';
        }
        return offered;
    }
    // Gives the degrees left to the open pose: near 0 when open, large when shut.
    float ToOpen(const std::string& part, Quaternion opened) { return Angle(player.Part(part).Rotation(), opened); }

    Player player;
};

TEST_F(Stage37CoinChanger, TheBalanceFallsWithEachSaleAndTheCoinMakesUpTheLastPrize) {
    EXPECT_EQ(Display(), "75");
    EXPECT_EQ(Offered(), "1111");
    Buy(player, Sale50);
    EXPECT_EQ(Display(), "25");
    // Buttons run 50, 20, 10, free card. The 25 left still covers both cheaper prizes, so just the
    // one sold goes dark.
    EXPECT_EQ(Offered(), "0111");
    Buy(player, Sale20);
    EXPECT_EQ(Display(), "05");
    // Five coins are too few for the last prize, until the 5-coin is in.
    EXPECT_EQ(Offered(), "0001");
    OpenTheBackDoor(player);
    PayInTheCoin(player);
    EXPECT_THAT(player.Sounds, Contains("coin-drop"));
    EXPECT_EQ(Local(Money5), CoinInside);
    EXPECT_EQ(Display(), "10");
    // With 5 + 5 = 10 the last prize can be bought again, while the 20 button stays sold out
    // because its prize is gone.
    EXPECT_EQ(Offered(), "0011");
    Buy(player, Sale10);
    EXPECT_EQ(Display(), "00");
    EXPECT_EQ(Offered(), "0001");
}

TEST_F(Stage37CoinChanger, EachPriceButtonReleasesItsOwnPrizeIntoTheWindow) {
    struct Case {
        int Sale, Slot;
        Vector3 Out;
    };
    for (const Case& test : {Case{Sale50, RosetteSlot, {-0.1223f, 1.048f, 0.3687f}},
                             Case{Sale20, SpringSlot, {-0.1223f, 1.0485f, 0.3687f}},
                             Case{Sale10, PinwheelSlot, {0.204786f, 0.9899f, 0.2233f}}}) {
        SCOPED_TRACE(test.Sale);
        // The three prizes cost 50 + 20 + 10 = 80, more than the opening 75, so without a restart
        // the last sale would be refused.
        player.Restart();
        EXPECT_FALSE(player.CanReach(player.Item(test.Slot)));
        player.Sounds.clear();
        Buy(player, test.Sale);
        EXPECT_THAT(player.Sounds, Contains("button-press"));
        EXPECT_THAT(player.Sounds, Contains("prize-drop"));
        EXPECT_EQ(player.Item(test.Slot).LocalPosition(), test.Out);
        player.Find(test.Slot);
    }
}

TEST_F(Stage37CoinChanger, APrizeTakenOnItsWayOutStaysFound) {
    // The pinwheel can be seen from the start of its rise, which takes a second.
    player.Tap(SaleButton(Sale10));
    player.Wait(0.2f);
    player.Find(PinwheelSlot);
    // Outlasts the rise, so a move that ran on after the find would have carried the pinwheel away
    // from its parking position.
    player.Wait(3);
    EXPECT_EQ(player.Item(PinwheelSlot).LocalPosition(), HiddenObject::ParkingPosition);
}

TEST_F(Stage37CoinChanger, TheFreeCardComesOutOnceUnderItsCover) {
    Buy(player, SaleCard);
    EXPECT_THAT(player.Sounds, Contains("paper-feed"));
    EXPECT_EQ(Local(HintCard), CardOut);
    EXPECT_LT(ToOpen(Cover, CoverOpened), 5);
    EXPECT_EQ(Display(), "75");
    EXPECT_EQ(Offered(), "1110");
}

TEST_F(Stage37CoinChanger, TheKeysOpenTheBackDoorOnlyInTheirPattern) {
    player.Tap(BackDoor);
    player.WaitForRest();
    // Keys toggle and stay down. These taps leave 0, 1 and 2 down; tapping 0 again and then 5
    // leaves 1, 2 and 5, the pattern that opens the door.
    for (const int key : {0, 1, 2}) player.Tap(Key(key));
    player.Wait(3);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_THAT(player.Sounds, Contains("toggle-key"));
    EXPECT_THAT(player.Sounds, Not(Contains("changer-chime")));
    // Star up again, and the square down: solved on that tap, out of the view a second later.
    player.Tap(Key(0));
    player.Tap(Key(5));
    EXPECT_THAT(player.Sounds, Contains("changer-chime"));
    player.Wait(0.9f);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.WaitFor(CurrentState::Play);
    // The creak must not sound before the camera is back out, so that the player sees the door
    // swing.
    EXPECT_THAT(player.Sounds, Not(Contains("metal-creak")));
    player.Wait(1.6f);
    EXPECT_THAT(player.Sounds, Contains("metal-creak"));
    player.Wait(4);
    EXPECT_LT(ToOpen(BackDoor, BackDoorOpened), 5);
    EXPECT_FALSE(TakesTaps(player, BackDoor));
    player.Find(ScrewdriverSlot);
}

TEST_F(Stage37CoinChanger, TheLockOpensOnTheTapThatCompletesItsCode) {
    player.Tap(Lock);
    player.WaitForRest();
    // Nine taps from 0 come round to 9; a tenth would show 0 again.
    TurnWheels(player, {10, 1, 9, 2});
    player.Wait(1);
    EXPECT_EQ(Digit(player, 0), 0);
    EXPECT_EQ(Digit(player, 2), 9);
    player.Wait(2);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.Tap(Wheel(3));
    player.Wait(1.1f);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.WaitFor(CurrentState::Play);
    EXPECT_THAT(player.Sounds, Not(Contains("lid-open")));
    player.Wait(1.6f);
    EXPECT_THAT(player.Sounds, Contains("lid-open"));
    player.Wait(4);
    EXPECT_LT(ToOpen(FrontDoor, FrontDoorOpened), 5);
    player.Find(PurseSlot);
}

TEST_F(Stage37CoinChanger, TheCoinIsShownInItsSlotByAShotAndTakenOnce) {
    OpenTheBackDoor(player);
    player.Tap(Coin);
    player.WaitFor(CurrentState::CameraMove);
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Rig().Pivot, Vector3(9.706697f, 0, 2.403128f));
    EXPECT_EQ(player.Rig().Z, -137);
    player.Wait(1);
    EXPECT_EQ(Local(Money5), CoinInside);
    EXPECT_EQ(Display(), "80");
    // Cleared so that silence after the second tap proves the coin was ignored; the balance also
    // stays at 75 + 5 = 80.
    player.Sounds.clear();
    player.Tap(Coin);
    player.Wait(2);
    EXPECT_THAT(player.Sounds, IsEmpty());
    EXPECT_EQ(Display(), "80");
}

TEST_F(Stage37CoinChanger, ARestartPutsTheMachineBackAsItWasBought) {
    Buy(player, Sale50);
    Buy(player, SaleCard);
    OpenTheBackDoor(player);
    PayInTheCoin(player);
    // Affordable at this point: 75 - 50 + 5 leaves 30. Restarting 0.3 seconds later catches the
    // spring's sale still under way.
    player.Tap(SaleButton(Sale20));
    player.Wait(0.3f);
    player.Restart();
    EXPECT_EQ(Display(), "75");
    EXPECT_EQ(Offered(), "1111");
    for (int key = 0; key < 6; ++key) EXPECT_FALSE(IsDown(player, key)) << "key " << key;
    EXPECT_GT(ToOpen(BackDoor, BackDoorOpened), 90);
    EXPECT_GT(ToOpen(FrontDoor, FrontDoorOpened), 90);
    EXPECT_GT(ToOpen(Cover, CoverOpened), 40);
    EXPECT_NE(Local(HintCard), CardOut);
    EXPECT_EQ(Local(Money5), CoinAtRest);
    EXPECT_TRUE(Shows(Money5));
    // Nothing left moving out of the machine.
    const Vector3 spring = player.Item(SpringSlot).LocalPosition();
    player.Wait(2);
    EXPECT_EQ(player.Item(SpringSlot).LocalPosition(), spring);
}

struct ReturnCase {
    std::string Score, Display, Offered;
};

/// A return books each found prize on the button that sells it, whatever else was found.
class Stage37Return : public Stage37CoinChanger, public testing::WithParamInterface<ReturnCase> {
protected:
    // `GetParam` is static, so it can be called here before the base fixture is built.
    Stage37Return() : Stage37CoinChanger(RecordWithFinds(Stage, GetParam().Score)) {}
};

TEST_P(Stage37Return, FoundPrizesLeaveTheirOwnButtonsSoldOut) {
    EXPECT_EQ(Display(), GetParam().Display);
    EXPECT_EQ(Offered(), GetParam().Offered);
}

// Balances follow from the prices: "01100" leaves 75 - 70 = 5. In "10110" the 45 left can't pay
// for the rosette, and the found screwdriver means the card is already out, so nothing is offered.
// "01110" adds up to 80, which takes the coin as well, hence 00.
INSTANTIATE_TEST_SUITE_P(Finds, Stage37Return,
                         testing::Values(ReturnCase{"01000", "25", "0111"}, ReturnCase{"00100", "55", "1011"},
                                         ReturnCase{"00010", "65", "1101"}, ReturnCase{"01100", "05", "0001"},
                                         ReturnCase{"10110", "45", "0000"}, ReturnCase{"01110", "00", "0001"}));

class Stage37Found : public Stage37CoinChanger {
protected:
    // Screwdriver and purse, the objects behind the back and front doors.
    Stage37Found() : Stage37CoinChanger(RecordWithFinds(Stage, "10001")) {}
};

TEST_F(Stage37Found, FoundObjectsLeaveBothDoorsOpenAndTheCardOut) {
    // A far tighter limit than the 5 degrees allowed after an opening that was played: here the
    // doors must already stand open on entry.
    EXPECT_LT(ToOpen(BackDoor, BackDoorOpened), 0.05f);
    EXPECT_LT(ToOpen(FrontDoor, FrontDoorOpened), 0.05f);
    EXPECT_LT(ToOpen(Cover, CoverOpened), 0.05f);
    EXPECT_EQ(Local(HintCard), CardOut);
    EXPECT_EQ(Offered(), "1110");
    EXPECT_FALSE(TakesTaps(player, Lock));
    EXPECT_FALSE(TakesTaps(player, BackDoor));
    // The coin still waits to be taken.
    PayInTheCoin(player);
    EXPECT_EQ(Display(), "80");
}

}  // namespace
}  // namespace Pellmire
