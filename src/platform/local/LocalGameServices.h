// Game services with no network: achievements, best scores and saved games lie in the device's preferences. It draws
// nothing; the interface shows the screen that it asks for.
#pragma once

#include "platform/BuildSettings.h"
#include "platform/GameServices.h"
#include "platform/Host.h"
#include "platform/local/LocalClient.h"

namespace Pellmire {

class LocalGameServices : public LocalClient<GameServices> {
public:
    enum class Page { None, Achievements, Leaderboard };
    /// How many scores a leaderboard keeps.
    static constexpr int LeaderboardLength = 10;

    LocalGameServices(Host& host, const BuildSettings& settings) : host_(host), settings_(settings) {}

    /// The screen that the game has asked for, until it is closed.
    Page Showing() const { return showing_; }
    /// The time room whose leaderboard is asked for.
    int ShownLeaderboard() const { return shownLeaderboard_; }
    void Close() { showing_ = Page::None; }

    /// These two read the preferences: call them when a screen opens, not every step.
    std::array<bool, AchievementCount> Achievements() const;
    /// Hundredths of a second, best first.
    std::vector<std::int64_t> Scores(int leaderboard) const;

    void Activate(const Configuration& /*configuration*/) override {}
    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(std::function<void(bool success)> done) override;
    void SignOut() override;
    void PlacePopupsAtTop() override {}

    void ReportAchievement(const std::string& id, double percent) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score) override;
    void ShowAchievements() override { showing_ = Page::Achievements; }
    void ShowLeaderboard(const std::string& leaderboardId) override;

    void OpenSavedGame(const std::string& name, SavedGameHandler done) override;
    void ReadSavedGame(const SavedGameMetadata& file, ReadHandler done) override;
    void CommitSavedGame(const SavedGameMetadata& file, const Bytes& bytes, SavedGameHandler done) override;
    void OutdateSavedGame(const std::string& name) override;

private:
    SavedGameStatus Access() const { return signedIn_ ? SavedGameStatus::Success : SavedGameStatus::NotSignedIn; }

    Host& host_;
    const BuildSettings& settings_;
    bool signedIn_ = false;
    /// The name of the saved game that was opened last, to be forgotten at sign-out.
    std::string opened_;
    Page showing_ = Page::None;
    int shownLeaderboard_ = 0;
};

}  // namespace Pellmire
