// The two advertising services with no network. Both show the same cards.
#pragma once

#include "platform/BuildSettings.h"
#include "platform/FallbackAds.h"
#include "platform/PrimaryAds.h"
#include "platform/local/AdCards.h"
#include "platform/local/LocalClient.h"

namespace Pellmire {

class LocalPrimaryAds : public LocalClient<PrimaryAds> {
public:
    explicit LocalPrimaryAds(AdCards& cards) : cards_(cards) {}

    /// Also runs the cards' clock, whichever service has put one up.
    void Update() override;

    void Initialize(const std::string& /*appId*/) override {}
    AdId Load(AdKind kind, const std::string& unit, Handler handler) override;
    bool IsLoaded(AdId ad) const override;
    void Show(AdId ad) override;

private:
    struct Ad {
        AdId Id = AdId::None;
        AdKind Kind = AdKind::Banner;
        bool Loaded = false;
        Handler Notify;
    };

    void Report(const Handler& handler, AdEvent event, const std::string& message = {});

    AdCards& cards_;
    /// The latest of each kind.
    std::array<Ad, 3> ads_;
    unsigned requests_ = 0;
};

class LocalFallbackAds : public LocalClient<FallbackAds> {
public:
    LocalFallbackAds(AdCards& cards, const BuildSettings& settings) : cards_(cards), settings_(settings) {}

    void Initialize(const std::string& gameId, bool testMode, bool perPlacementMode,
                    FallbackAdsListener& listener) override;
    void Load(const std::string& placement, FallbackAdsListener& listener) override;
    void Show(const std::string& placement, FallbackAdsListener& listener) override;

private:
    AdCards& cards_;
    const BuildSettings& settings_;
};

}  // namespace Pellmire
