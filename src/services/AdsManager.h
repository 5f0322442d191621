// Shows advertisements through the primary service or, when that has none loaded, the fallback one. It keeps
// interstitials apart in time, and grants earned rewards in its own frame step.
#pragma once

#include "core/SingleInstance.h"
#include "engine/scene/Component.h"
#include "platform/FallbackAds.h"
#include "platform/PrimaryAds.h"

namespace Pellmire {

class PanelManager;
struct Platform;

/// The reward types, for ShowRewardedAd.
enum Reward : int { RewardHint, RewardTimer, RewardAttendance, RewardStage };

class AdsManager : public Behaviour, private FallbackAdsListener {
public:
    static inline AdsManager* instance = nullptr;
    /// No interstitial comes sooner than this after the launch, the last interstitial or the last reward.
    static constexpr float InterstitialGapSeconds = 100;

    explicit AdsManager(Platform& platform);

    /// `panels`: the object that carries the PanelManager. `testMode` and `perPlacementMode`: both on by default.
    void Load(const Field& settings) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    /// Does nothing within the gap.
    void ShowInterstitial();
    void ShowRewardedAd(int type);

    /// The primary service.
    void RequestBanner();
    void Load_BannerAD();
    void RequestInterstitial();
    void RequestRewardedAd();

    /// The fallback service: its interstitial placement, then its rewarded one.
    void InterstitialLoadAd();
    void InterstitialShowAd();
    void LoadAd();
    void ShowAd();

    PanelManager* _PanelManager = nullptr;
    /// Seconds into the gap.
    float CanInterstitialView = 0;

private:
    void GrantReward();
    void OnInterstitialEvent(AdEvent event, const std::string& message);
    void OnRewardedEvent(AdEvent event, const std::string& message);
    void Log(const std::string& line);

    void OnInitialized() override;
    void OnInitializeFailed(const AdError& error) override;
    void OnPlacementLoaded(const std::string& /*placement*/) override {}
    void OnPlacementLoadFailed(const std::string& placement, const AdError& error) override;
    void OnShowFailed(const std::string& placement, const AdError& error) override;
    void OnShowStarted(const std::string& /*placement*/) override {}
    void OnShowClicked(const std::string& /*placement*/) override {}
    void OnShowCompleted(const std::string& placement, AdCompletion completion) override;

    Platform& platform_;
    AdId _BannerView = AdId::None;
    AdId interstitial = AdId::None;
    AdId rewardedAd = AdId::None;

    const std::string& _androidGameId;
    const std::string& _iOsGameId;
    bool _testMode = true;
    bool _enablePerPlacementMode = true;
    std::string _gameId;
    std::string _InterstitialUnitId;
    std::string _RewardadUnitId;

    /// What the rewarded advertisement that was asked for last pays.
    int RewardType = RewardHint;
    /// Raised by the services' handlers for the next frame step: a reward is earned; a rewarded advertisement closed.
    bool RewardedOn = false;
    bool RewardCut = false;

    SingleInstance<AdsManager> single_{instance, this};
};

}  // namespace Pellmire
