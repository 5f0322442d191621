#include "platform/local/LocalGameServices.h"

#include <algorithm>
#include <sstream>

namespace Pellmire {
namespace {

// Keys go by index, since an identifier from the build settings need not make a good key.

/// One character an achievement, '1' once it is unlocked.
constexpr const char* AchievementsKey = "services_achievements";
/// One score a line.
std::string LeaderboardKey(int index) {
    return "services_leaderboard_" + std::to_string(index);
}
std::string SavedGameKey(const std::string& name) {
    return "services_" + name;
}

template <class Ids>
std::optional<int> IndexOf(const Ids& ids, const std::string& id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return std::nullopt;
    return static_cast<int>(found - ids.begin());
}

void KeepBest(std::vector<std::int64_t>& scores) {
    std::ranges::sort(scores);
    // The game reports a room's best time after every clear, so one time may come in again and again.
    scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
    scores.resize(std::min<std::size_t>(scores.size(), LocalGameServices::LeaderboardLength));
}

}  // namespace

void LocalGameServices::SignIn(std::function<void(bool success)> done) {
    Later([this, done = std::move(done)] {
        signedIn_ = true;
        done(true);
    });
}

void LocalGameServices::SignOut() {
    signedIn_ = false;
    // The next sign-in would put the copy in place of all that has been played since.
    if (!opened_.empty()) OutdateSavedGame(opened_);
}

std::array<bool, AchievementCount> LocalGameServices::Achievements() const {
    std::string marks = host_.ReadPreference(AchievementsKey).value_or("");
    marks.resize(AchievementCount);
    std::array<bool, AchievementCount> unlocked{};
    std::ranges::transform(marks, unlocked.begin(), [](char mark) { return mark == '1'; });
    return unlocked;
}

void LocalGameServices::ReportAchievement(const std::string& id, double percent) {
    const auto index = IndexOf(settings_.AchievementIds, id);
    if (!signedIn_ || !index || percent < 100) return;
    std::string marks;
    for (const bool unlocked : Achievements()) marks += unlocked ? '1' : '0';
    marks[*index] = '1';
    host_.WritePreference(AchievementsKey, marks);
}

std::vector<std::int64_t> LocalGameServices::Scores(int leaderboard) const {
    std::istringstream lines(host_.ReadPreference(LeaderboardKey(leaderboard)).value_or(""));
    std::vector<std::int64_t> scores;
    for (std::int64_t score = 0; lines >> score;) {
        if (score >= 0) scores.push_back(score);
    }
    KeepBest(scores);
    return scores;
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score) {
    const auto index = IndexOf(settings_.LeaderboardIds, leaderboardId);
    if (!signedIn_ || !index) return;
    std::vector<std::int64_t> scores = Scores(*index);
    scores.push_back(score);
    KeepBest(scores);
    std::string lines;
    for (const std::int64_t kept : scores) lines += std::to_string(kept) + '\n';
    host_.WritePreference(LeaderboardKey(*index), lines);
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    const auto index = IndexOf(settings_.LeaderboardIds, leaderboardId);
    if (!index) return;
    shownLeaderboard_ = *index;
    showing_ = Page::Leaderboard;
}

void LocalGameServices::OpenSavedGame(const std::string& name, SavedGameHandler done) {
    opened_ = name;
    Later([this, name, done = std::move(done)] { done(Access(), {name}); });
}

void LocalGameServices::ReadSavedGame(const SavedGameMetadata& file, ReadHandler done) {
    // Read as late as possible, and write as early as possible (below): a save may come while an answer waits.
    Later([this, file, done = std::move(done)] {
        done(Access(), StringToBytes(signedIn_ ? host_.ReadPreference(SavedGameKey(file.Name)).value_or("") : ""));
    });
}

void LocalGameServices::CommitSavedGame(const SavedGameMetadata& file, const Bytes& bytes, SavedGameHandler done) {
    if (signedIn_) host_.WritePreference(SavedGameKey(file.Name), BytesToString(bytes));
    Later([status = Access(), file, done = std::move(done)] { done(status, file); });
}

void LocalGameServices::OutdateSavedGame(const std::string& name) {
    const std::string key = SavedGameKey(name);
    if (!host_.ReadPreference(key).value_or("").empty()) host_.WritePreference(key, "");
}

}  // namespace Pellmire
