// Moves on the coin changer that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "support/Player.h"

namespace Pellmire::Stage37 {

inline const std::string BackDoor = "CoinChange/CoinChangeBDoor";
inline const std::string Lock = "CoinChange/Lock";
inline const std::string Coin = "CoinChange/CoinChangeMoneyBox/CoinDummy";
inline const std::string Money5 = "CoinChange/CoinChangeMoneyBox/Money5";
inline const std::string HintCard = "CoinChange/CoinChangeMoneyHint";
/// The sale buttons: 50, 20, 10 and the free card.
constexpr int Sale50 = 0, Sale20 = 1, Sale10 = 2, SaleCard = 3;

inline std::string SaleButton(int sale) {
    return "CoinChange/CoinButton/SaleButton" + std::to_string(sale);
}
inline std::string SoldOut(int sale) {
    return "CoinChange/CoinButton/SoldOut" + std::to_string(sale);
}
inline std::string Key(int key) {
    return BackDoor + "/" + std::to_string(key);
}
inline std::string Wheel(int wheel) {
    return Lock + "/" + std::to_string(wheel);
}

inline bool TakesTaps(Player& player, const std::string& part) {
    return player.Part(part).Get<Collider>().Enabled;
}

/// Buys a prize or the card, and waits until it is out.
inline void Buy(Player& player, int sale) {
    player.Tap(SaleButton(sale));
    player.Wait(1.6f);
}

/// Whether a key stands down, as the player sees it.
inline bool IsDown(Player& player, int key) {
    return player.Part(Key(key)).LocalPosition().y < 0.027f;
}

/// In the back door's view, each key set as the card shows: the heart, the moon and the square down, the rest up.
inline void SetTheKeys(Player& player) {
    player.Tap(BackDoor);
    player.WaitForRest();
    constexpr std::array<bool, 6> down{false, true, true, false, false, true};
    for (int key = 0; key < 6; ++key) {
        if (IsDown(player, key) != down[key]) player.Tap(Key(key));
    }
}

/// The keys set, the camera back out, and the door swung open; or, if the keys are set already, the door's swing.
inline void OpenTheBackDoor(Player& player) {
    if (TakesTaps(player, BackDoor)) SetTheKeys(player);
    player.WaitForRest();
    player.Wait(5);
}

/// The 5-coin taken from behind the open back door, the shot of it in its slot, and its fall into the machine.
inline void PayInTheCoin(Player& player) {
    player.Tap(Coin);
    player.Wait(2.2f);
    player.WaitForRest();
    player.Wait(1);
}

/// Buys the prize of a sale. If the machine holds too few coins for it, the 5-coin from behind the back door makes up
/// the difference; a prize that is out already is only waited for.
inline void BuyPrize(Player& player, int sale) {
    if (player.CanReach(player.Item(sale + 1))) return;
    if (!player.Part(SaleButton(sale)).IsActive()) {
        OpenTheBackDoor(player);
        PayInTheCoin(player);
    }
    Buy(player, sale);
}

/// The digit that a wheel of the lock shows, read off its turn about its axle.
inline int Digit(Player& player, int wheel) {
    const Quaternion turn = player.Part(Lock).Rotation().Inverse() * player.Part(Wheel(wheel)).Rotation();
    const float degrees = 2 * std::atan2(turn.x, turn.w) / RadiansPerDegree;
    return (static_cast<int>(std::lround(degrees / 36)) % 10 + 10) % 10;
}

/// Taps each wheel of the lock so many times, from the left; its view must be open.
inline void TurnWheels(Player& player, const std::array<int, 4>& taps) {
    for (int wheel = 0; wheel < 4; ++wheel) {
        for (int tap = 0; tap < taps[wheel]; ++tap) player.Tap(Wheel(wheel));
    }
}

/// Sets the lock to the code on the machine's side, and waits until the cash flap is down.
inline void OpenTheCashFlap(Player& player) {
    if (TakesTaps(player, Lock)) {
        player.Tap(Lock);
        player.WaitForRest();
        player.Wait(1);
        constexpr std::array<int, 4> code{0, 1, 9, 3};
        std::array<int, 4> taps{};
        for (int wheel = 0; wheel < 4; ++wheel) taps[wheel] = (code[wheel] - Digit(player, wheel) + 10) % 10;
        TurnWheels(player, taps);
    }
    player.WaitForRest();
    player.Wait(5);
}

}  // namespace Pellmire::Stage37
