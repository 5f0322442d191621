// Everything outside the game, in one place. A behaviour that needs any of it takes this in its constructor.
#pragma once

#include "platform/Analytics.h"
#include "platform/BuildSettings.h"
#include "platform/FallbackAds.h"
#include "platform/GameServices.h"
#include "platform/Host.h"
#include "platform/PrimaryAds.h"

namespace Pellmire {

class LocalServices;

struct Platform {
    Host& Device;
    GameServices& Games;
    Analytics& Events;
    PrimaryAds& Ads;
    FallbackAds& SpareAds;
    const BuildSettings& Settings;
    /// Set if the clients are the local ones, which have no screens of their own and need the game to draw them.
    LocalServices* Local = nullptr;

    /// Lets the clients deliver their results. Call it after each step of the scene.
    void Update() {
        for (ServiceClient* client : Clients()) client->Update();
    }

    /// Call it after the quit save, while the scene still stands.
    void FinishPending() {
        for (ServiceClient* client : Clients()) client->FinishPending();
    }

private:
    std::array<ServiceClient*, 4> Clients() { return {&Games, &Events, &Ads, &SpareAds}; }
};

}  // namespace Pellmire
