/*
 * Carries the progress to and from a saved game in the cloud through chains of callbacks. A save
 * opens the file and commits the text; a load opens it, reads it and lets the copy take the
 * record's place. Both chains end in Finish, which lowers the processing flag. On each path a load
 * also ends the interface's loading wait, whether or not a copy was taken over.
 */
#include "services/CGameServiceManager.h"

#include <stdexcept>

#include "core/StageManager.h"
#include "engine/scene/Scene.h"
#include "interface/PanelManager.h"
#include "platform/Platform.h"
#include "services/AdsManager.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

constexpr const char* OpenFailure = "Error opening Saved Game";
constexpr const char* TransferFailure = "Error Saving";

}  // namespace

void EndLoadingWait() {
    AdsManager::instance->_PanelManager->SetLoadComplete();
}

CGameServiceManager& CGameServiceManager::Instance() {
    const MultiplayManager& owner = *MultiplayManager::Instance;
    // The pointer is a cache. When it is empty the scene is searched first, and a new object is
    // made only if that finds nothing. The destructor empties the cache, so a later call searches
    // again. MultiplayManager must exist before the first call.
    if (!instance) instance = owner.GetScene().FindComponent<CGameServiceManager>();
    if (!instance) {
        instance = &owner.GetScene().Root().AddChild("PlayGameCloudData").Add<CGameServiceManager>(owner.GetPlatform());
    }
    return *instance;
}

CGameServiceManager::~CGameServiceManager() {
    if (instance == this) instance = nullptr;
}

bool CGameServiceManager::isAuthenticated() const {
    return platform_.Games.IsSignedIn();
}

void CGameServiceManager::OutdateCopy() {
    platform_.Games.OutdateSavedGame(SavedGameName);
}

void CGameServiceManager::SaveToCloud(const std::string& text) {
    if (!isAuthenticated()) return;
    // The text is kept for the commit, which happens only when the open answers. If A and then B
    // are saved and B's open answers first, both commits write B.
    loadedData_ = text;
    processing_ = true;
    platform_.Games.OpenSavedGame(SavedGameName, std::bind_front(&CGameServiceManager::OnFileOpenToSave, this));
}

void CGameServiceManager::OnFileOpenToSave(SavedGameStatus status, const SavedGameMetadata& file) {
    if (status != SavedGameStatus::Success) {
        Finish(status, OpenFailure);
        return;
    }
    // The latest text rather than this request's own, so that opens which answer out of order commit nothing stale.
    platform_.Games.CommitSavedGame(file, StringToBytes(loadedData_),
                                    std::bind_front(&CGameServiceManager::OnGameSave, this));
}

void CGameServiceManager::OnGameSave(SavedGameStatus status, const SavedGameMetadata& /*file*/) {
    Finish(status, TransferFailure);
}

void CGameServiceManager::LoadFromCloud() {
    // A load does not start while another operation is under way. The wait is ended all the same,
    // and the player goes on with the record at hand.
    if (!isAuthenticated() || processing_) {
        EndLoadingWait();
        return;
    }
    StartRoutine(LoadRoutine());
}

Routine CGameServiceManager::LoadRoutine() {
    // The flag goes up before the open, because an answer that came at once would lower it in
    // Finish, and raising it afterwards would leave the routine waiting.
    processing_ = true;
    platform_.Device.Log(LogLevel::Information, "Loading game progress from the cloud.");
    platform_.Games.OpenSavedGame(SavedGameName, std::bind_front(&CGameServiceManager::OnFileOpenToLoad, this));
    while (processing_) co_await NextFrame();
}

void CGameServiceManager::OnFileOpenToLoad(SavedGameStatus status, const SavedGameMetadata& file) {
    if (status != SavedGameStatus::Success) {
        EndLoadingWait();
        Finish(status, OpenFailure);
        return;
    }
    platform_.Games.ReadSavedGame(file, std::bind_front(&CGameServiceManager::OnGameLoad, this));
}

void CGameServiceManager::OnGameLoad(SavedGameStatus status, const Bytes& bytes) {
    if (status == SavedGameStatus::Success) {
        // ProcessCloudData ends the loading wait itself, so only the failure branch has to do it
        // here.
        ProcessCloudData(bytes);
    } else {
        EndLoadingWait();
    }
    Finish(status, TransferFailure);
}

void CGameServiceManager::ProcessCloudData(const Bytes& bytes) {
    try {
        // Empty bytes leave the record as it is. So does unreadable text: FromString throws before
        // TakeOver has changed anything, and the wait below still ends.
        if (!bytes.empty()) TakeOver(BytesToString(bytes));
    } catch (const std::runtime_error& error) {
        platform_.Device.Log(LogLevel::Warning, std::string("The cloud copy is ignored: ") + error.what());
    }
    EndLoadingWait();
}

void CGameServiceManager::TakeOver(const std::string& text) {
    CSaveGame copy = CSaveGame::FromString(platform_, text);
    // These two say where the player is on this device. With the copy's, finds and times would go to another room.
    copy.data.NowStage = Record().NowStage;
    copy.data.TimeNowStage = Record().TimeNowStage;
    // What has vanished from the room on the screen cannot be found again, and the stage could not be finished.
    if (StageManager::instance->CurrentController()) {
        const int stage = Record().NowStage;
        for (int slot = 0; slot < ItemCount; ++slot) {
            // Finds are only added, and only for the stage being played: with 101 here and 010 in
            // the copy, the result starts with 111. For the other stages the copy's score stands,
            // even where it is lower.
            if (Record().StageScore[stage][slot] == '1') copy.data.StageScore[stage][slot] = '1';
        }
    }
    MultiplayManager::Instance->mProgress = std::move(copy);
    // Only now that it has proved readable: a save under way commits whatever stands here.
    loadedData_ = text;
}

void CGameServiceManager::Finish(SavedGameStatus status, const char* failure) {
    if (status != SavedGameStatus::Success) {
        // The status's name is joined straight on to the failure text. OnGameLoad passes the same
        // text as OnGameSave, so a failed read is logged in the same words as a failed commit.
        platform_.Device.Log(LogLevel::Warning, failure + std::string(Name(status)));
    }
    processing_ = false;
}

}  // namespace Pellmire
