/*
 * Plays both advertising services on one shared AdCards. Requests answer through Later, so a
 * handler hears nothing until a following Update, and each client answers in the order of
 * queueing. A full-screen card leaves its closing callback in AdCards, and closing it queues the
 * last events. A fallback listener is held by reference and must outlive them.
 */
#include "platform/local/LocalAds.h"

#include <algorithm>

namespace Pellmire {

using Card = AdCards::Card;

void LocalPrimaryAds::Update() {
    cards_.Tick();
    LocalClient::Update();
}

AdId LocalPrimaryAds::Load(AdKind kind, const std::string& /*unit*/, Handler handler) {
    Ad& ad = ads_[static_cast<int>(kind)];
    ad = {AdId{++requests_}, kind, false, std::move(handler)};
    // A later load of the same kind reuses the slot. If request 2 replaces request 1 before this
    // runs, the ids differ and 1 cannot mark 2 as loaded. It is queued before the event, so the
    // flag is set first.
    Later([&ad, id = ad.Id] { ad.Loaded |= ad.Id == id; });
    Report(ad.Notify, AdEvent::Loaded);
    return ad.Id;
}

bool LocalPrimaryAds::IsLoaded(AdId ad) const {
    const auto found = std::ranges::find(ads_, ad, &Ad::Id);
    return found != ads_.end() && found->Loaded && (found->Kind == AdKind::Banner || cards_.Showing() == Card::None);
}

void LocalPrimaryAds::Show(AdId ad) {
    const auto found = std::ranges::find(ads_, ad, &Ad::Id);
    // Unused slots carry AdId::None, so a search for None can find one with an empty handler.
    if (ad == AdId::None || found == ads_.end()) return;
    if (found->Kind == AdKind::Banner) {
        cards_.ShowBanner();
        return;
    }
    if (!IsLoaded(ad)) {
        Report(found->Notify, AdEvent::FailedToShow, "the advertisement is not ready");
        return;
    }

    // A full-screen advertisement shows once for each load.
    found->Loaded = false;
    Report(found->Notify, AdEvent::Opening);
    // The handler is copied, since a Load while the card is up replaces the slot.
    cards_.Open(found->Kind == AdKind::Rewarded ? Card::Rewarded : Card::Interstitial,
                [this, handler = found->Notify](bool rewardEarned) {
                    if (rewardEarned) Report(handler, AdEvent::RewardEarned);
                    Report(handler, AdEvent::Closed);
                });
}

void LocalPrimaryAds::Report(const Handler& handler, AdEvent event, const std::string& message) {
    Later([handler, event, message] { handler(event, message); });
}

void LocalFallbackAds::Initialize(const std::string& /*gameId*/, bool /*testMode*/, bool /*perPlacementMode*/,
                                  FallbackAdsListener& listener) {
    Later([&listener] { listener.OnInitialized(); });
}

void LocalFallbackAds::Load(const std::string& placement, FallbackAdsListener& listener) {
    Later([&listener, placement] { listener.OnPlacementLoaded(placement); });
}

void LocalFallbackAds::Show(const std::string& placement, FallbackAdsListener& listener) {
    if (cards_.Showing() != Card::None) {
        Later([&listener, placement] { listener.OnShowFailed(placement, {"Busy", "another card is showing"}); });
        return;
    }

    const bool rewarded = placement == settings_.AndroidFallback.RewardedPlacement ||
                          placement == settings_.IPhoneFallback.RewardedPlacement;
    Later([&listener, placement] { listener.OnShowStarted(placement); });
    cards_.Open(rewarded ? Card::Rewarded : Card::Interstitial, [=, this, &listener](bool rewardEarned) {
        // Only a rewarded card closed before RewardSeconds counts as skipped; an interstitial is
        // always completed.
        const AdCompletion completion = rewarded && !rewardEarned ? AdCompletion::Skipped : AdCompletion::Completed;
        Later([=, &listener] { listener.OnShowCompleted(placement, completion); });
    });
}

}  // namespace Pellmire
