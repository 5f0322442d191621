// A coin changer at the back of an arcade, which sells its prizes for the coins that it holds. It starts with 75, shown
// on its display, and has four sale buttons: prizes at 50, 20 and 10, and a free hint card that shows how to set the
// six keys on its back door. Behind that door lie a screwdriver and a 5-coin, which jumps into the coin slot at the
// front and pays for the last prize. A four-wheel lock on the front opens the cash flap below it.
#pragma once

#include <array>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/KeyTeleport.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzleCoinChanger : public StageController {
public:
    PuzzleCoinChanger(Object& room, int stage);

private:
    static constexpr int SaleCount = 4;

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    /// Books sale `temp` (4 for the 5-coin coming in), then redraws the display and the buttons.
    void SettingCoinButton(int temp);
    void LockCheck();
    void BackDoorCheck();
    Routine LockClear();
    Routine BackDoorClear();

    Object& CoinChange;

    // The back door and its six keys, each up or down.
    Hinge BackDoor;
    std::array<Slider, 6> BackDoorButton;
    bool& OpenBDoor = BackDoor.IsOpen;

    // The sale: its buttons and sold-out signs, and what each releases (three prizes and the hint card).
    std::array<Object*, SaleCount> SaleButton;
    std::array<Object*, SaleCount> SoldOut;
    std::array<bool, SaleCount> Sales{};
    std::array<Slider, SaleCount> Coin;
    std::array<bool, SaleCount> CoinOutAnim{};
    /// The hint card's cover.
    Hinge CoinCap;

    // The 5-coin, behind the back door, and the place that takes the tap on it.
    Object& CoinDummy;
    KeyTeleport Money5;

    // The balance on the display.
    ShowOneOf LastDigitNumber;
    ShowOneOf FirstDigitNumber;
    int NowCoin = 0;

    // The combination lock and the cash flap below it.
    Object& Lock;
    std::array<DigitRoller, 4> LockWheel;
    Hinge FrontDoor;
    bool& LockOpen = FrontDoor.IsOpen;

    PuzzleView LockView;
    PuzzleView BackDoorView;
};

}  // namespace Pellmire
