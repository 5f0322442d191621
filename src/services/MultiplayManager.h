// The owner of the progress record, and the game's link to the game services and analytics.
#pragma once

#include <cstdint>

#include "core/CSaveGame.h"
#include "engine/scene/Component.h"

namespace Pellmire {

/// The achievements' indices, for SetAchievement.
enum Achievement : int {
    AchievementTutorialComplete,
    AchievementFirstObject,
    AchievementFirstStageClear,
    AchievementPirateClear,
    AchievementToyClear,
    AchievementOfficeClear,
    AchievementCafeClear,
    AchievementRetroClear,
    AchievementTravelClear,
    AchievementArcadeClear,
    AchievementChristmasClear,
};

class MultiplayManager : public Behaviour {
public:
    /// The first one made. Its record is loaded by then, so others may read it from their Load on.
    static inline MultiplayManager* Instance = nullptr;

    explicit MultiplayManager(Platform& platform);
    ~MultiplayManager() override;

    void Awake() override;
    void Start() override;

    Platform& GetPlatform() const { return platform_; }

    /// The only way by which the record reaches the device and the cloud copy.
    virtual void SaveProgress();

    bool Authenticated() const;
    /// Asks for a sign-in, unless the player is signed in.
    void Authorize();

    /// Marks an achievement as earned. It is reported if the player is signed in now, and never later.
    void SetAchievement(int index);
    /// Reports it, at most once a run, and says whether it did.
    bool UnlockAchievement(int index);
    /// The score is in hundredths of a second; the index is the time room's.
    void LeaderBoardUpdate(std::int64_t score, int index);
    void AnalyticsLogEvent(const std::string& name);

    /// The buttons.
    void SocialLogin();
    void SignOut();
    void ShowLeaderBoard();
    void ShowAchievement();
    void GoServiceCenter();
    void GoGameServices();
    void PRIVACY_POLICY();

    CSaveGame mProgress;
    /// The player is signed in.
    bool mSigningIn = false;

private:
    void OnSignIn(bool success);

    Platform& platform_;
    /// Those that have been reported in this run.
    std::array<bool, AchievementCount> mUnlockedAchievements{};
    const std::array<std::string, AchievementCount>& mUnlockedAchievementIds;
    const std::array<std::string, LeaderboardCount>& LeaderBoardIds;
};

/// The live progress record. Ask for it at every use: a cloud copy may replace it between any two steps.
inline SaveData& Record() {
    return MultiplayManager::Instance->mProgress.data;
}

}  // namespace Pellmire
