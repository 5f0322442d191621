/*
 * Owns the live progress record and passes sign-ins, achievements, scores and analytics events on
 * to the platform. The first manager made becomes Instance and loads the record from disk; a later
 * one keeps an unloaded record and switches its object off in Awake. Start asks for a sign-in,
 * whose result reaches OnSignIn, and a success there goes on to the cloud copy. Achievements and
 * scores are dropped, not queued, while the player is signed out.
 */
#include "services/MultiplayManager.h"

#include "engine/scene/Object.h"
#include "platform/Platform.h"
#include "services/CGameServiceManager.h"

namespace Pellmire {

MultiplayManager::MultiplayManager(Platform& platform)
    : mProgress(platform),
      platform_(platform),
      mUnlockedAchievementIds(platform.Settings.AchievementIds),
      LeaderBoardIds(platform.Settings.LeaderboardIds) {
    if (Instance) return;
    platform_.Device.KeepScreenAwake();
    mProgress = CSaveGame::LoadFromDisk(platform_);
    // Set last, so whoever finds Instance non-null finds the loaded record too.
    Instance = this;
}

MultiplayManager::~MultiplayManager() {
    // A later manager must leave the pointer to the first one alone.
    if (Instance == this) Instance = nullptr;
}

void MultiplayManager::Awake() {
    if (Instance != this) Owner().SetActive(false);
}

void MultiplayManager::Start() {
    platform_.Games.Activate(
        {.RequestServerAuthorisation = true, .ForceRefresh = false, .SavedGames = true, .DebugLog = false});
    // A player who is signed in already gets no sign-in result, which is what would end the wait.
    mSigningIn = Authenticated();
    if (mSigningIn) EndLoadingWait();
    Authorize();

    platform_.Events.CheckDependencies([this](DependencyStatus status) {
        if (status == DependencyStatus::Available) return;
        platform_.Device.Log(LogLevel::Error,
                             std::string("The analytics client's dependencies are not all resolved: ") + Name(status));
    });
}

void MultiplayManager::SaveProgress() {
    mProgress.SaveToDisk();
}

bool MultiplayManager::Authenticated() const {
    return platform_.Games.IsSignedIn();
}

void MultiplayManager::Authorize() {
    if (!Authenticated()) platform_.Games.SignIn([this](bool success) { OnSignIn(success); });
}

void MultiplayManager::OnSignIn(bool success) {
    mSigningIn = success;
    if (!success) {
        EndLoadingWait();
        return;
    }
    platform_.Games.PlacePopupsAtTop();
    CGameServiceManager::Instance().LoadFromCloud();
}

void MultiplayManager::SetAchievement(int index) {
    // The exchange sets the flag and yields its old value, so a second call for the same index
    // stops here, even if the first came while signed out.
    if (std::exchange(mProgress.data.UnlockedAchievements.at(index), true)) return;
    UnlockAchievement(index);
}

bool MultiplayManager::UnlockAchievement(int index) {
    // The bounds check of at() serves both unchecked accesses below, as the two arrays have the
    // same length.
    if (!Authenticated() || mUnlockedAchievements.at(index)) return false;
    platform_.Games.ReportAchievement(mUnlockedAchievementIds[index], /*percent=*/100);
    mUnlockedAchievements[index] = true;
    return true;
}

void MultiplayManager::LeaderBoardUpdate(std::int64_t score, int index) {
    if (Authenticated()) platform_.Games.ReportScore(LeaderBoardIds.at(index), score);
}

void MultiplayManager::AnalyticsLogEvent(const std::string& name) {
    platform_.Events.LogEvent(name);
}

void MultiplayManager::SocialLogin() {
    Authorize();
}

void MultiplayManager::SignOut() {
    platform_.Games.SignOut();
    mSigningIn = false;
}

void MultiplayManager::ShowLeaderBoard() {
    // The current room's index picks the leaderboard. A signed-out tap only asks for a sign-in;
    // the board does not open by itself afterwards.
    if (Authenticated()) {
        platform_.Games.ShowLeaderboard(LeaderBoardIds.at(mProgress.data.TimeNowStage));
    } else {
        Authorize();
    }
}

void MultiplayManager::ShowAchievement() {
    platform_.Games.ShowAchievements();
}

void MultiplayManager::GoServiceCenter() {
    if (Authenticated()) {
        ShowAchievement();
    } else {
        Authorize();
    }
}

void MultiplayManager::GoGameServices() {
    Authorize();
    ShowAchievement();
}

void MultiplayManager::PRIVACY_POLICY() {
    platform_.Device.OpenLink(platform_.Settings.PrivacyPolicyLink);
}

}  // namespace Pellmire
