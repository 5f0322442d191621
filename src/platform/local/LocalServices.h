// A whole platform that needs no network: the four local clients over one host. Make a new one for each game.
#pragma once

#include "platform/Platform.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalGameServices.h"

namespace Pellmire {

class LocalServices {
public:
    /// Both must outlive this.
    LocalServices(Host& host, const BuildSettings& settings)
        : Games(host, settings),
          Events(host),
          Ads(Cards),
          SpareAds(Cards, settings),
          platform_{host, Games, Events, Ads, SpareAds, settings, this} {}

    Platform& GetPlatform() { return platform_; }

    AdCards Cards;
    LocalGameServices Games;
    LocalAnalytics Events;
    LocalPrimaryAds Ads;
    LocalFallbackAds SpareAds;

private:
    Platform platform_;
};

}  // namespace Pellmire
