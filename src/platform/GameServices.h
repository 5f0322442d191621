// The player's account with a game service: sign-in, achievements, leaderboards and saved games.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Bytes.h"
#include "platform/ServiceClient.h"

namespace Pellmire {

enum class SavedGameStatus { Success, NotSignedIn, TimedOut, Failed };

constexpr const char* Name(SavedGameStatus status) {
    constexpr const char* names[] = {"Success", "NotSignedIn", "TimedOut", "Failed"};
    return names[static_cast<int>(status)];
}

/// Stands for a saved game that has been opened.
struct SavedGameMetadata {
    std::string Name;
};

class GameServices : public ServiceClient {
public:
    struct Configuration {
        bool RequestServerAuthorisation = false;
        bool ForceRefresh = false;
        bool SavedGames = false;
        bool DebugLog = false;
    };
    using SavedGameHandler = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using ReadHandler = std::function<void(SavedGameStatus, const Bytes&)>;

    virtual void Activate(const Configuration& configuration) = 0;

    /// True only between a successful sign-in and a sign-out.
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(bool success)> done) = 0;
    virtual void SignOut() = 0;
    virtual void PlacePopupsAtTop() = 0;

    virtual void ReportAchievement(const std::string& id, double percent) = 0;
    /// Lower is better.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;

    /// From the cache or the network. Of conflicting versions, the one with the longest play time wins.
    virtual void OpenSavedGame(const std::string& name, SavedGameHandler done) = 0;
    /// A saved game that was never written has no bytes.
    virtual void ReadSavedGame(const SavedGameMetadata& file, ReadHandler done) = 0;
    /// Leaves the metadata as they are.
    virtual void CommitSavedGame(const SavedGameMetadata& file, const Bytes& bytes, SavedGameHandler done) = 0;
    /// Says that the device is about to store something newer than this saved game, signed in or not. A client whose
    /// copy comes from this device alone must then drop it, in case no commit follows; any other does nothing.
    virtual void OutdateSavedGame(const std::string& name) = 0;
};

}  // namespace Pellmire
