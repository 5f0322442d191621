/*
 * Chooses between two advertising services and pays out rewards. Awake sets up the fallback
 * service, and Start sets up the primary one and requests its first interstitial and rewarded
 * advertisement. A show call goes to the primary service if its advertisement is loaded and
 * otherwise to the fallback. The handlers of both services only raise flags for rewards, and
 * Update turns these into the grant and the next request.
 */
#include "services/AdsManager.h"

#include "core/StageManager.h"
#include "engine/content/Field.h"
#include "engine/scene/Object.h"
#include "interface/PanelManager.h"
#include "platform/Platform.h"

namespace Pellmire {
namespace {

std::string Describe(const AdError& error) {
    return error.Name + " - " + error.Message;
}

}  // namespace

// The two game ids are references into the platform's settings, so the platform must outlive this
// object.
AdsManager::AdsManager(Platform& platform)
    : platform_(platform),
      _androidGameId(platform.Settings.AndroidFallback.GameId),
      _iOsGameId(platform.Settings.IPhoneFallback.GameId) {}

void AdsManager::Load(const Field& settings) {
    settings.Allow({"panels", "testMode", "perPlacementMode"});
    _PanelManager = &Reference(settings["panels"]).Get<PanelManager>();
    // The member's present value is passed as the default, so a setting that is left out keeps it.
    _testMode = settings["testMode"].Flag(_testMode);
    _enablePerPlacementMode = settings["perPlacementMode"].Flag(_enablePerPlacementMode);
}

void AdsManager::Awake() {
    const BuildSettings& settings = platform_.Settings;
    _gameId = settings.ForIPhone ? _iOsGameId : _androidGameId;
    // This object is handed over as the listener, so the fallback's results arrive in the On...
    // methods at the end.
    platform_.SpareAds.Initialize(_gameId, _testMode, _enablePerPlacementMode, *this);

    const FallbackAdSettings& placements = settings.ForIPhone ? settings.IPhoneFallback : settings.AndroidFallback;
    _InterstitialUnitId = placements.InterstitialPlacement;
    _RewardadUnitId = placements.RewardedPlacement;
}

void AdsManager::Start() {
    platform_.Ads.Initialize(platform_.Settings.AdAppId);
    RequestInterstitial();
    RequestRewardedAd();
}

void AdsManager::Update() {
    CanInterstitialView += FrameTime;
    // The exchange lowers the flag as it reads it, so a raised flag pays once. The reward also
    // restarts the interstitial gap: with 90 seconds on the clock, the player is given another
    // 100.
    if (std::exchange(RewardedOn, false)) {
        CanInterstitialView = 0;
        GrantReward();
    }
    // This comes after the grant, so when both flags are up the reward is paid before the next
    // advertisement is requested.
    if (std::exchange(RewardCut, false)) RequestRewardedAd();
}

void AdsManager::GrantReward() {
    switch (RewardType) {
        case RewardHint:
        case RewardTimer:
            // Hints and timers share one call that receives the type itself, so the numbers in
            // Reward matter to PanelManager as well.
            _PanelManager->ComplatePayment(RewardType);
            break;
        case RewardAttendance:
            _PanelManager->AttendanceCheckReward();
            break;
        case RewardStage:
            StageManager::instance->AdsStageOpen();
            break;
        default:
            break;
    }
}

void AdsManager::ShowInterstitial() {
    // At exactly 100 seconds the answer is still no. The clock restarts before either service is
    // asked, so the gap runs again even if the fallback then reports a failure.
    if (CanInterstitialView <= InterstitialGapSeconds) return;
    CanInterstitialView = 0;
    if (platform_.Ads.IsLoaded(interstitial)) {
        platform_.Ads.Show(interstitial);
    } else {
        InterstitialShowAd();
    }
}

void AdsManager::ShowRewardedAd(int type) {
    // The type is stored before anything is shown, because the services' events do not carry it.
    // GrantReward reads it when the reward is earned.
    RewardType = type;
    if (platform_.Ads.IsLoaded(rewardedAd)) {
        platform_.Ads.Show(rewardedAd);
    } else {
        ShowAd();
    }
}

void AdsManager::RequestBanner() {
    _BannerView = platform_.Ads.Load(AdKind::Banner, platform_.Settings.BannerUnit, [](AdEvent, const std::string&) {});
    Load_BannerAD();
}

void AdsManager::Load_BannerAD() {
    // Without an id from RequestBanner there is nothing to show, and the call does nothing.
    if (_BannerView != AdId::None) platform_.Ads.Show(_BannerView);
}

void AdsManager::RequestInterstitial() {
    // The handler is bound to this object by its plain address, so the object must still exist
    // whenever an event arrives. The same holds for rewarded advertisements.
    interstitial = platform_.Ads.Load(AdKind::Interstitial, platform_.Settings.InterstitialUnit,
                                      std::bind_front(&AdsManager::OnInterstitialEvent, this));
}

void AdsManager::RequestRewardedAd() {
    rewardedAd = platform_.Ads.Load(AdKind::Rewarded, platform_.Settings.RewardedUnit,
                                    std::bind_front(&AdsManager::OnRewardedEvent, this));
}

void AdsManager::OnInterstitialEvent(AdEvent event, const std::string& message) {
    switch (event) {
        case AdEvent::Loaded:
            Log("HandleAdLoaded event received");
            break;
        case AdEvent::FailedToLoad:
            Log("interstitial Failed : " + message);
            break;
        case AdEvent::Opening:
            Log("HandleAdOpened event received");
            break;
        case AdEvent::LeavingApplication:
            Log("HandleAdLeavingApplication event received");
            break;
        case AdEvent::Closed:
            Log("HandleAdClosed event received");
            // A closed interstitial has been used up, so the next is requested at once. After a
            // failed load, ShowInterstitial finds nothing loaded and turns to the fallback.
            RequestInterstitial();
            break;
        default:
            break;
    }
}

void AdsManager::OnRewardedEvent(AdEvent event, const std::string& message) {
    switch (event) {
        case AdEvent::Loaded:
            Log("HandleRewardedAdLoaded event received");
            break;
        case AdEvent::FailedToLoad:
            Log("HandleRewardedAdFailedToLoad event received with message: " + message);
            break;
        case AdEvent::Opening:
            Log("HandleRewardedAdOpening event received");
            break;
        case AdEvent::FailedToShow:
            Log("HandleRewardedAdFailedToShow event received with message: " + message);
            break;
        case AdEvent::RewardEarned:
            // Only the flag is raised here; the grant waits for Update. An advertisement that
            // closes without this event raises only RewardCut, so a new one is requested and
            // nothing is paid.
            RewardedOn = true;
            break;
        case AdEvent::Closed:
            RewardCut = true;
            break;
        default:
            break;
    }
}

void AdsManager::InterstitialLoadAd() {
    Log("Loading Ad: " + _InterstitialUnitId);
    platform_.SpareAds.Load(_InterstitialUnitId, *this);
}

void AdsManager::InterstitialShowAd() {
    Log("Showing Ad: " + _InterstitialUnitId);
    platform_.SpareAds.Show(_InterstitialUnitId, *this);
}

void AdsManager::LoadAd() {
    Log("Loading Ad: " + _RewardadUnitId);
    platform_.SpareAds.Load(_RewardadUnitId, *this);
}

void AdsManager::ShowAd() {
    platform_.SpareAds.Show(_RewardadUnitId, *this);
}

void AdsManager::OnInitialized() {
    Log("The fallback advertising service's initialisation is complete.");
}

void AdsManager::OnInitializeFailed(const AdError& error) {
    Log("The fallback advertising service's initialisation failed: " + Describe(error));
}

void AdsManager::OnPlacementLoadFailed(const std::string& placement, const AdError& error) {
    Log("Error loading Ad Unit " + placement + ": " + Describe(error));
}

void AdsManager::OnShowFailed(const std::string& placement, const AdError& error) {
    Log("Error showing Ad Unit " + placement + ": " + Describe(error));
}

void AdsManager::OnShowCompleted(const std::string& placement, AdCompletion completion) {
    // Interstitials report here too, so the placement is checked: one that was watched to its end
    // pays nothing. Neither does a rewarded one that ended in any other way than Completed.
    if (placement == _RewardadUnitId && completion == AdCompletion::Completed) RewardedOn = true;
}

void AdsManager::Log(const std::string& line) {
    platform_.Device.Log(LogLevel::Information, line);
}

}  // namespace Pellmire
