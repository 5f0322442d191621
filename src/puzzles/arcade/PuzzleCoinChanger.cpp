#include "puzzles/arcade/PuzzleCoinChanger.h"

#include <algorithm>

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int ScrewdriverSlot = 0, PurseSlot = 4;
/// What each sale costs, and what the 5-coin brings in: sale 4.
constexpr std::array<int, 5> Price{50, 20, 10, 0, -5};
constexpr int HintSale = 3, CoinIn = 4;
constexpr int StartingCoins = 75;

/// The slot of the prize that sale i releases: buttons 0, 1 and 2 sell objects 1, 2 and 3. The restore books finds
/// the same way, so a prize taken on an earlier visit leaves the right button sold out.
constexpr int PrizeSlot(int sale) {
    return sale + 1;
}

/// Where each released thing comes to rest, in the machine: the prizes in their trays, the hint card out of its slot.
constexpr std::array<Vector3, 4> CoinTargetPos{{
    {-0.1223f, 1.048f, 0.3687f},
    {-0.1223f, 1.0485f, 0.3687f},
    {0.204786f, 0.9899f, 0.2233f},
    {-0.1223f, 1.5487f, 0.3687f},
}};
constexpr float CoinSpeed = 0.2f;
/// The hint card's cover swung open, in the world.
constexpr Quaternion CoinCapTarget{-0.1698093f, -0.827943f, -0.4099559f, 0.3429452f};
constexpr float CoinCapRate = 3;

/// The back door's keys: their heights up and down on the door, and the pattern that opens it.
constexpr float CoinChangeBDoorButtonUpPos = 0.05074463f, CoinChangeBDoorButtonDownPos = 0.0028f;
constexpr float ButtonSpeed = 0.3f;
constexpr std::array<bool, 6> BackDoorAnswer{true, false, false, true, true, false};
constexpr Quaternion CoinChangeBDoorTargetRot{-7.450581e-8f, 0.04404625f, 7.450581e-8f, 0.9990296f};
constexpr float DoorRate = 1;

/// The 5-coin shown again in the coin slot, standing on its edge, and where it comes to rest inside the machine; all
/// in the coin's box.
constexpr Vector3 Money5ShownPos{-0.0006f, 0.4444f, 0.2368f};
constexpr Vector3 Money5InsidePos{-0.0006f, 0.4444f, 0.0096f};
constexpr Vector3 Money5ShownAngles{0, 0, 90};
constexpr float Money5Speed = 0.5f;
/// The whole machine from its left, as the coin turns up in its slot.
constexpr CameraPose MoneyShot{{9.706697f, 0, 2.403128f}, {0.203539f, 0.5966524f, -0.1598726f, 0.7596174f}, -137};

/// The coin's world rotation as it stands in the slot.
Quaternion StandingIn(const Object& box) {
    return box.Rotation() * Quaternion::Euler(Money5ShownAngles);
}

/// The lock's wheels, ten digits each about their own x, and the code that opens the cash flap.
constexpr int WheelDigits = 10;
constexpr float WheelRate = 5;
constexpr std::array<int, 4> LockAnswer{0, 1, 9, 3};
constexpr Quaternion CoinChangeFDoorTargetRot{0.2873106f, -0.6102719f, 0.6936293f, 0.2527829f};

constexpr float ClearSeconds = 1, OpenSeconds = 1.5f;

constexpr CameraPose LockPose{{-0.2f, -5.4f, 0.2f}, {-2.275965e-8f, 0.3646476f, -5.811794e-8f, 0.9311456f}, -37};
constexpr CameraPose BackDoorPose{
    {-4.8f, 3.13f, -0.2431072f}, {-0.06139336f, 0.9383578f, -0.2514323f, -0.2291232f}, -70};

}  // namespace

PuzzleCoinChanger::PuzzleCoinChanger(Object& room, int stage)
    : StageController(room, stage),
      CoinChange(Part("CoinChange")),
      BackDoor{.Part = Part("CoinChange/CoinChangeBDoor"), .Opened = CoinChangeBDoorTargetRot, .Rate = DoorRate},
      BackDoorButton(Parts<6>("CoinChange/CoinChangeBDoor/",
                              [](Object& button) {
                                  return Slider::Along(button, 1, CoinChangeBDoorButtonUpPos,
                                                       CoinChangeBDoorButtonDownPos, ButtonSpeed);
                              })),
      SaleButton(Parts<SaleCount>("CoinChange/CoinButton/SaleButton")),
      SoldOut(Parts<SaleCount>("CoinChange/CoinButton/SoldOut")),
      Coin{Slider{.Part = *HiddenItem[PrizeSlot(0)], .Target = CoinTargetPos[0], .Speed = CoinSpeed},
           Slider{.Part = *HiddenItem[PrizeSlot(1)], .Target = CoinTargetPos[1], .Speed = CoinSpeed},
           Slider{.Part = *HiddenItem[PrizeSlot(2)], .Target = CoinTargetPos[2], .Speed = CoinSpeed},
           Slider{.Part = Part("CoinChange/CoinChangeMoneyHint"), .Target = CoinTargetPos[3], .Speed = CoinSpeed}},
      CoinCap{.Part = Part("CoinChange/CoinChangeCap"), .Opened = CoinCapTarget, .Rate = CoinCapRate},
      CoinDummy(Part("CoinChange/CoinChangeMoneyBox/CoinDummy")),
      Money5{.Jump = {.Part = Part("CoinChange/CoinChangeMoneyBox/Money5"),
                      .Effect = Part("CoinChange/CoinChangeMoneyBox/Effect"),
                      .Target = Money5ShownPos},
             .AtLock = StandingIn(Part("CoinChange/CoinChangeMoneyBox")),
             .Home = Money5InsidePos,
             .Speed = Money5Speed,
             // The coin only drops in: it turns no further once inside, and is booked in the step after it lands.
             .Turned = StandingIn(Part("CoinChange/CoinChangeMoneyBox")),
             .Shot = MoneyShot,
             .TurnSeconds = 0},
      LastDigitNumber(std::array{&Part("CoinChange/PanelNumber/00"), &Part("CoinChange/PanelNumber/01")}),
      FirstDigitNumber(Parts<9>("CoinChange/PanelNumber/")),
      Lock(Part("CoinChange/Lock")),
      LockWheel(Parts<4>("CoinChange/Lock/",
                         [](Object& wheel) {
                             return DigitRoller{
                                 .Part = wheel, .Axis = {1, 0, 0}, .Positions = WheelDigits, .Rate = WheelRate};
                         })),
      FrontDoor{.Part = Part("CoinChange/CoinChangeFDoor"), .Opened = CoinChangeFDoorTargetRot, .Rate = DoorRate},
      LockView(*this, {.Pose = LockPose, .Entry = &Lock, .Inner = PartsOf(LockWheel)}),
      BackDoorView(*this, {.Pose = BackDoorPose, .Entry = &BackDoor.Part, .Inner = PartsOf(BackDoorButton)}) {}

void PuzzleCoinChanger::Restore() {
    Sales = {};
    CoinOutAnim = {};
    NowCoin = StartingCoins;
    Money5.Jump.Effect.SetActive(false);

    // The hint card and the back door, with its keys all up.
    if (GetHiddenItem[ScrewdriverSlot]) {
        Sales[HintSale] = true;
        Coin[HintSale].Set(true);
        CoinCap.Set(true);
        BackDoor.Set(true);
        BackDoorView.SetCleared(true);
    } else {
        Coin[HintSale].Set(false);
        CoinCap.Set(false);
        BackDoor.Set(false);
        for (Slider& button : BackDoorButton) button.Set(false);
    }

    // A prize that has been found is booked as sold; one that has not is back inside, where the restore put it.
    bool allSold = true;
    for (int sale = 0; sale < HintSale; ++sale) {
        Coin[sale].IsOut = false;
        if (GetHiddenItem[PrizeSlot(sale)]) {
            NowCoin -= Price[sale];
            Sales[sale] = true;
        } else {
            allSold = false;
        }
    }
    // The 5-coin counts only once all three are sold; until then it waits behind the back door to be taken again.
    if (allSold) {
        NowCoin = 0;
        Money5.SetTurned();
    } else {
        Money5.Reset();
    }
    SetTouchable(CoinDummy, !allSold);

    if (GetHiddenItem[PurseSlot]) {
        LockView.SetCleared(true);
        FrontDoor.Set(true);
    } else {
        FrontDoor.Set(false);
        for (DigitRoller& wheel : LockWheel) wheel.Set(0);
    }

    SettingCoinButton(HintSale);
}

void PuzzleCoinChanger::OnTap(Object& hit) {
    for (int sale = 0; sale < SaleCount; ++sale) {
        if (&hit != SaleButton[sale]) continue;
        Sales[sale] = CoinOutAnim[sale] = Coin[sale].IsOut = true;
        if (sale == HintSale) CoinCap.IsOpen = true;
        PlaySound(hit);
        PlaySound(Coin[sale].Part);
        SettingCoinButton(sale);
    }

    if (!LockView.IsCleared()) {
        if (LockView.IsOpen()) {
            for (DigitRoller& wheel : LockWheel) {
                if (wheel.AdvanceIfHit(hit)) LockCheck();
            }
        } else {
            LockView.EnterIfHit(hit);
        }
    }

    if (!BackDoorView.IsCleared()) {
        BackDoorView.EnterIfHit(hit);
        for (Slider& button : BackDoorButton) {
            if (button.ToggleIfHit(hit)) BackDoorCheck();
        }
    } else if (&hit == &CoinDummy) {
        Money5.Start();
    }
}

void PuzzleCoinChanger::SettingCoinButton(int temp) {
    NowCoin -= Price[temp];

    FirstDigitNumber.Show(NowCoin >= 10 ? NowCoin / 10 : 0);
    LastDigitNumber.Show(NowCoin % 10 != 0 ? 1 : 0);

    for (int sale = 0; sale < SaleCount; ++sale) {
        const bool offered = NowCoin >= Price[sale] && !Sales[sale];
        SaleButton[sale]->SetActive(offered);
        SoldOut[sale]->SetActive(!offered);
    }
}

void PuzzleCoinChanger::LockCheck() {
    if (Shows(LockWheel, LockAnswer)) StartRoutine(LockClear());
}

void PuzzleCoinChanger::BackDoorCheck() {
    const bool right =
        std::ranges::equal(BackDoorButton, BackDoorAnswer, {}, [](const Slider& button) { return !button.IsOut; });
    if (right) StartRoutine(BackDoorClear());
}

Routine PuzzleCoinChanger::LockClear() {
    LockView.SetCleared(true);
    co_await Seconds(ClearSeconds);
    // Only this view: one that the player has gone on to in the meantime stays open.
    LockView.Leave();
    co_await Seconds(OpenSeconds);
    LockOpen = true;
    PlaySound(FrontDoor.Part);
}

Routine PuzzleCoinChanger::BackDoorClear() {
    BackDoorView.SetCleared(true);
    PlaySound(CoinChange);
    co_await Seconds(ClearSeconds);
    BackDoorView.Leave();
    co_await Seconds(OpenSeconds);
    OpenBDoor = true;
    PlaySound(BackDoor.Part);
}

void PuzzleCoinChanger::Animate() {
    for (int sale = 0; sale < SaleCount; ++sale) {
        if (!CoinOutAnim[sale]) continue;
        // A prize taken on its way out stays where the find put it.
        const bool taken = sale != HintSale && IsFound(PrizeSlot(sale));
        if (sale == HintSale) CoinCap.Step();
        if (taken || Coin[sale].Step()) CoinOutAnim[sale] = false;
    }

    if (LockView.IsOpen()) {
        for (DigitRoller& wheel : LockWheel) wheel.Step();
    }
    if (LockOpen) FrontDoor.Step();

    for (Slider& button : BackDoorButton) button.Step();
    if (OpenBDoor) BackDoor.Step();

    if (Money5.Step()) SettingCoinButton(CoinIn);
}

}  // namespace Pellmire
