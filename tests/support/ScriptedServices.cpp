/*
 * Answers the game's service calls in the way a test has set the public fields. What is recorded
 * about a request is recorded at once, but the answer goes through Later into the client's queue
 * and reaches the caller in a later Update, FinishPending or Release. The outcome fields are read
 * when the answer is delivered, so a test can still change them while a request waits. Queued
 * answers refer back to the client and, for the fallback advertisements, to the listener, so both
 * have to outlive them.
 */
#include "support/ScriptedServices.h"

namespace Pellmire {
namespace {

AdError Offline() {
    return {"Offline", "no network"};
}

}  // namespace

void ScriptedGameServices::SignIn(std::function<void(bool success)> done) {
    ++SignInRequests;
    Later([this, done = std::move(done)] {
        SignedIn = AcceptsSignIn;
        done(SignedIn);
    });
}

void ScriptedGameServices::OpenSavedGame(const std::string& name, SavedGameHandler done) {
    Later([this, name, done = std::move(done)] { done(OpenStatus, {name}); });
}

void ScriptedGameServices::ReadSavedGame(const SavedGameMetadata& /*file*/, ReadHandler done) {
    // The bytes are copied before queuing: if a commit is answered while this read waits, the read
    // still delivers the old text. They are passed on even when ReadStatus is a failure.
    Later([this, bytes = StringToBytes(SavedGame), done = std::move(done)] { done(ReadStatus, bytes); });
}

void ScriptedGameServices::CommitSavedGame(const SavedGameMetadata& file, const Bytes& bytes, SavedGameHandler done) {
    Later([this, file, bytes, done = std::move(done)] {
        if (CommitStatus == SavedGameStatus::Success) SavedGame = BytesToString(bytes);
        done(CommitStatus, file);
    });
}

void ScriptedAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    Later([this, done = std::move(done)] { done(Status); });
}

AdId ScriptedPrimaryAds::Load(AdKind kind, const std::string& /*unit*/, Handler handler) {
    Requested.push_back(kind);
    // The size after the push is the identifier, so the first advertisement gets 1. Identifiers
    // stay unique only while a test leaves Requested unshortened.
    const auto id = static_cast<AdId>(Requested.size());
    // A map keeps its elements in place when others are added, so the queued answer can hold this
    // reference across further loads.
    Ad& ad = ads_[id] = {kind, std::move(handler)};
    Later([this, &ad] {
        ad.Loaded = Loads;
        ad.Notify(Loads ? AdEvent::Loaded : AdEvent::FailedToLoad, Loads ? "" : Offline().Message);
    });
    return id;
}

void ScriptedPrimaryAds::Show(AdId ad) {
    Ad& shown = ads_.at(ad);
    Shown.push_back(shown.Kind);
    // A banner stays loaded and gets no events. The other kinds are used up here, so IsLoaded is
    // already false before Opening arrives.
    if (shown.Kind == AdKind::Banner) return;
    shown.Loaded = false;
    Later([this, &shown] {
        shown.Notify(AdEvent::Opening, "");
        if (shown.Kind == AdKind::Rewarded && Watched) shown.Notify(AdEvent::RewardEarned, "");
        shown.Notify(AdEvent::Closed, "");
    });
}

void ScriptedFallbackAds::Initialize(const std::string& /*gameId*/, bool /*testMode*/, bool /*perPlacementMode*/,
                                     FallbackAdsListener& listener) {
    Later([this, &listener] { Works ? listener.OnInitialized() : listener.OnInitializeFailed(Offline()); });
}

void ScriptedFallbackAds::Load(const std::string& placement, FallbackAdsListener& listener) {
    Later([this, placement, &listener] {
        Works ? listener.OnPlacementLoaded(placement) : listener.OnPlacementLoadFailed(placement, Offline());
    });
}

void ScriptedFallbackAds::Show(const std::string& placement, FallbackAdsListener& listener) {
    Shown.push_back(placement);
    Later([this, placement, &listener] {
        Works ? listener.OnShowCompleted(placement, Completion) : listener.OnShowFailed(placement, Offline());
    });
}

}  // namespace Pellmire
