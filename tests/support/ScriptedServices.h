// Service clients that do as a test says, and keep what they are given. Left alone they succeed in the next step.
#pragma once

#include <map>
#include <vector>

#include "platform/Platform.h"

namespace Pellmire {

/// The answers that a client owes. A test can delay them, or hold them and release them in any order.
template <class Interface>
class ScriptedClient : public Interface {
public:
    /// Extra steps that the answers to later requests take.
    int DelaySteps = 0;
    /// While set, nothing is answered but by Release.
    bool Held = false;

    std::size_t Waiting() const { return answers_.size(); }

    /// Delivers one of the waiting answers; 0 is the oldest.
    void Release(std::size_t index = 0) {
        const auto deliver = std::move(answers_.at(index).Deliver);
        answers_.erase(answers_.begin() + index);
        deliver();
    }

    void Update() override {
        if (Held) return;
        ++step_;
        for (std::size_t i = 0; i < answers_.size();) {
            if (answers_[i].DueStep <= step_) {
                Release(i);
            } else {
                ++i;
            }
        }
    }

    void FinishPending() override {
        while (!Held && !answers_.empty()) Release();
    }

protected:
    void Later(std::function<void()> deliver) { answers_.push_back({step_ + 1 + DelaySteps, std::move(deliver)}); }

private:
    struct Answer {
        int DueStep;
        std::function<void()> Deliver;
    };

    std::vector<Answer> answers_;
    int step_ = 0;
};

class ScriptedGameServices : public ScriptedClient<GameServices> {
public:
    bool SignedIn = false;
    bool AcceptsSignIn = true;
    SavedGameStatus OpenStatus = SavedGameStatus::Success;
    SavedGameStatus ReadStatus = SavedGameStatus::Success;
    SavedGameStatus CommitStatus = SavedGameStatus::Success;
    /// The cloud copy. A read takes it as it is at the request; a commit changes it with its answer.
    std::string SavedGame;

    int SignInRequests = 0;
    std::vector<std::string> Achievements;
    std::vector<std::pair<std::string, std::int64_t>> Scores;
    /// "achievements", or a leaderboard's identifier.
    std::vector<std::string> ScreensShown;

    void Activate(const Configuration& /*configuration*/) override {}
    bool IsSignedIn() const override { return SignedIn; }
    void SignIn(std::function<void(bool success)> done) override;
    void SignOut() override { SignedIn = false; }
    void PlacePopupsAtTop() override {}
    void ReportAchievement(const std::string& id, double /*percent*/) override { Achievements.push_back(id); }
    void ReportScore(const std::string& id, std::int64_t score) override { Scores.emplace_back(id, score); }
    void ShowAchievements() override { ScreensShown.emplace_back("achievements"); }
    void ShowLeaderboard(const std::string& id) override { ScreensShown.push_back(id); }
    void OpenSavedGame(const std::string& name, SavedGameHandler done) override;
    void ReadSavedGame(const SavedGameMetadata& file, ReadHandler done) override;
    void CommitSavedGame(const SavedGameMetadata& file, const Bytes& bytes, SavedGameHandler done) override;
    void OutdateSavedGame(const std::string& /*name*/) override {}
};

class ScriptedAnalytics : public ScriptedClient<Analytics> {
public:
    DependencyStatus Status = DependencyStatus::Available;
    std::vector<std::string> Logged;

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name) override { Logged.push_back(name); }
};

/// An advertisement that is shown is over with the next answer.
class ScriptedPrimaryAds : public ScriptedClient<PrimaryAds> {
public:
    bool Loads = true;
    /// Whether the player watches a rewarded advertisement to its end.
    bool Watched = true;

    std::vector<AdKind> Requested;
    std::vector<AdKind> Shown;

    void Initialize(const std::string& /*appId*/) override {}
    AdId Load(AdKind kind, const std::string& unit, Handler handler) override;
    bool IsLoaded(AdId ad) const override { return ads_.contains(ad) && ads_.at(ad).Loaded; }
    void Show(AdId ad) override;

private:
    struct Ad {
        AdKind Kind;
        Handler Notify;
        bool Loaded = false;
    };

    std::map<AdId, Ad> ads_;
};

class ScriptedFallbackAds : public ScriptedClient<FallbackAds> {
public:
    bool Works = true;
    AdCompletion Completion = AdCompletion::Completed;

    std::vector<std::string> Shown;

    void Initialize(const std::string& gameId, bool testMode, bool perPlacementMode,
                    FallbackAdsListener& listener) override;
    void Load(const std::string& placement, FallbackAdsListener& listener) override;
    void Show(const std::string& placement, FallbackAdsListener& listener) override;
};

/// A whole platform of scripted clients. Make a new one for each game.
class ScriptedServices {
public:
    /// Both must outlive this.
    ScriptedServices(Host& host, const BuildSettings& settings)
        : platform_{host, Games, Events, Ads, SpareAds, settings} {}

    Platform& GetPlatform() { return platform_; }

    ScriptedGameServices Games;
    ScriptedAnalytics Events;
    ScriptedPrimaryAds Ads;
    ScriptedFallbackAds SpareAds;

private:
    Platform platform_;
};

}  // namespace Pellmire
