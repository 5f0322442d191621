// The advertising service that steps in when the primary one has nothing loaded. It shows placements by name.
#pragma once

#include <string>

#include "platform/ServiceClient.h"

namespace Pellmire {

enum class AdCompletion { Completed, Skipped, Unknown };

struct AdError {
    std::string Name;
    std::string Message;
};

// Takes the answers to Initialize, Load and Show alike. Those about a placement carry its name, so
// one listener can serve several placements and tell them apart.
class FallbackAdsListener {
public:
    virtual ~FallbackAdsListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const AdError& error) = 0;
    virtual void OnPlacementLoaded(const std::string& placement) = 0;
    virtual void OnPlacementLoadFailed(const std::string& placement, const AdError& error) = 0;
    virtual void OnShowFailed(const std::string& placement, const AdError& error) = 0;
    virtual void OnShowStarted(const std::string& placement) = 0;
    virtual void OnShowClicked(const std::string& placement) = 0;
    // Being called does not mean that the advertisement was seen to its end; `completion` tells
    // that from a skipped one.
    virtual void OnShowCompleted(const std::string& placement, AdCompletion completion) = 0;
};

// Listeners are passed by reference, which does not prolong their life, so a listener has to exist
// for as long as answers may still come.
class FallbackAds : public ServiceClient {
public:
    virtual void Initialize(const std::string& gameId, bool testMode, bool perPlacementMode,
                            FallbackAdsListener& listener) = 0;
    virtual void Load(const std::string& placement, FallbackAdsListener& listener) = 0;
    /// Needs no Load before it.
    virtual void Show(const std::string& placement, FallbackAdsListener& listener) = 0;
};

}  // namespace Pellmire
