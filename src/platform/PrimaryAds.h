// The advertising service that is asked first. Each advertisement is loaded ahead; a full-screen one shows once.
#pragma once

#include <functional>
#include <string>

#include "platform/ServiceClient.h"

namespace Pellmire {

/// A banner has the standard size and stands at the bottom of the screen.
enum class AdKind { Banner, Interstitial, Rewarded };

enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, RewardEarned, Closed, LeavingApplication };

/// Names an advertisement that has been requested. The default names none.
enum class AdId : unsigned { None };

class PrimaryAds : public ServiceClient {
public:
    /// Only the failures have a message.
    using Handler = std::function<void(AdEvent event, const std::string& message)>;

    virtual void Initialize(const std::string& appId) = 0;
    /// Makes a new advertisement in place of the last of its kind, and starts to load it.
    virtual AdId Load(AdKind kind, const std::string& unit, Handler handler) = 0;
    /// Whether it can be shown now.
    virtual bool IsLoaded(AdId ad) const = 0;
    /// A banner that is still loading appears once it is loaded.
    virtual void Show(AdId ad) = 0;
};

}  // namespace Pellmire
