// Moves on the vending machine that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <string>

#include "support/Player.h"

namespace Pellmire::Stage33 {

inline const std::string Machine = "VendingMachines";
inline const std::string LemonadeButton = "VendingMachines/Vanding_Button01_Get";
inline const std::string MilkButton = "VendingMachines/Vanding_Button03_Get";
inline const std::string DropDoor = "VendingMachines/Vanding_CanDropDoor";
inline const std::string CoinFlap = "VendingMachines/Vanding_CoinDoor";
inline const std::string Coin = "VendingMachines/Tencent";
inline const std::string Bin = "Vending_TrashBin";
inline const std::string ServiceDoor = "VendingMachines/VendingDoor";
inline const std::string Keypad = "VendingMachines/VendingPassword";
inline const std::string Note = "Vending_HintPaper04";

inline std::string Tile(int tile) {
    return ServiceDoor + "/" + std::to_string(tile);
}
inline std::string Key(int key) {
    return Keypad + "/" + std::to_string(key);
}

/// Which keys each colour's digit lights, row by row from the top left: red 8, yellow 5, green 0, blue 3.
inline const std::array<std::string, 4> Digits{"111101111101111", "111100111001111", "111101101101111",
                                               "111001111001111"};

/// Opens the drop door on a drink that has dropped; the door stays open until the drink is taken.
inline void OpenTheDropDoor(Player& player) {
    player.Tap(DropDoor);
    player.Wait(0.3f);
}

/// Buys a drink and opens the drop door on it.
inline void BuyAndOpen(Player& player, const std::string& button) {
    player.Tap(button);
    player.Wait(0.2f);
    OpenTheDropDoor(player);
}

/// Opens the coin return's flap, puts the coin into the slot and waits until the milk's button lights.
inline void PayWithTheCoin(Player& player) {
    player.Tap(CoinFlap);
    player.Wait(0.5f);
    player.Tap(Coin);
    player.Wait(3.5f);
    player.WaitForRest();
}

inline void EmptyTheBin(Player& player) {
    for (int tap = 0; tap < 5; ++tap) player.Tap(Bin);
    player.Wait(0.5f);
}

/// Looks at the picture on the service door and turns each tile so many times, tile 0 first.
inline void TurnTiles(Player& player, const std::array<int, 4>& taps) {
    player.Tap(ServiceDoor);
    player.WaitForRest();
    for (int tile = 0; tile < 4; ++tile) {
        for (int tap = 0; tap < taps[tile]; ++tap) {
            player.Tap(Tile(tile));
            player.Wait(0.55f);
        }
    }
}

/// From where the tiles stand in a new room, the whole cat's face; the camera comes back out.
inline void MendThePicture(Player& player) {
    TurnTiles(player, {9, 2, 7, 5});
    player.Wait(0.6f);
    player.WaitForRest();
}

/// Lights one colour's digit on the keypad, whose view must be open, and waits for its flash.
inline void EnterDigit(Player& player, int colour) {
    for (int key = 0; key < 15; ++key) {
        if (Digits[colour][key] == '1') player.Tap(Key(key));
    }
    player.Wait(1.1f);
}

/// The four colours' digits, after which the service door swings open.
inline void OpenTheServiceDoor(Player& player) {
    player.Tap(Keypad);
    player.WaitForRest();
    for (int colour = 0; colour < 4; ++colour) EnterDigit(player, colour);
    player.Wait(0.6f);
    player.WaitForRest();
    player.Wait(1.5f);
}

}  // namespace Pellmire::Stage33
