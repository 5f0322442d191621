// What the local advertising clients show in place of advertisements: a banner, and one full-screen card at a time.
// This is only their state; the interface draws them and holds the game still under a card.
#pragma once

#include <functional>

namespace Pellmire {

class AdCards {
public:
    enum class Card { None, Interstitial, Rewarded };
    static constexpr int RewardSeconds = 5;

    bool BannerShown() const { return bannerShown_; }
    Card Showing() const { return showing_; }
    /// How long the card has been up.
    float Seconds() const;
    /// Whether the card is a rewarded one that has been watched for long enough to pay.
    bool RewardEarned() const;
    /// The player closes the card.
    void Close();

    void ShowBanner() { bannerShown_ = true; }
    /// Puts up a card. No other may be showing.
    void Open(Card card, std::function<void(bool rewardEarned)> closed);
    /// Runs the card's clock for one step.
    void Tick();

private:
    bool bannerShown_ = false;
    Card showing_ = Card::None;
    int steps_ = 0;
    std::function<void(bool)> closed_;
};

}  // namespace Pellmire
