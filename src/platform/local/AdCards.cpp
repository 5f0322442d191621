/*
 * Counts steps for the one card that is up, and calls its closing callback with whether the reward
 * was earned.
 */
#include "platform/local/AdCards.h"

#include <utility>

#include "engine/scene/Component.h"

namespace Pellmire {

float AdCards::Seconds() const {
    return static_cast<float>(steps_) * FrameTime;
}

bool AdCards::RewardEarned() const {
    return showing_ == Card::Rewarded && Seconds() >= RewardSeconds;
}

void AdCards::Open(Card card, std::function<void(bool rewardEarned)> closed) {
    showing_ = card;
    steps_ = 0;
    closed_ = std::move(closed);
}

void AdCards::Tick() {
    if (showing_ != Card::None) ++steps_;
}

void AdCards::Close() {
    if (showing_ == Card::None) return;
    const bool earned = RewardEarned();
    // The state is cleared before the callback, so the callback can open another card.
    showing_ = Card::None;
    std::exchange(closed_, nullptr)(earned);
}

}  // namespace Pellmire
