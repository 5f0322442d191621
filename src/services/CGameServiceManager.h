// The cloud copy of the progress. Every save goes there while the player is signed in; after a sign-in a readable
// copy replaces the record, without comparison.
#pragma once

#include "engine/scene/Component.h"
#include "platform/GameServices.h"

namespace Pellmire {

struct Platform;

class CGameServiceManager : public Behaviour {
public:
    static constexpr const char* SavedGameName = "game_save_data";

    /// The one in the scene. If there is none, it is made on an object of its own.
    static CGameServiceManager& Instance();

    explicit CGameServiceManager(Platform& platform) : platform_(platform) {}
    ~CGameServiceManager() override;

    bool isAuthenticated() const;
    /// An open, read or commit is under way.
    bool isProcessing() const { return processing_; }
    /// The text of the latest save or of the copy that was taken over, whichever came later.
    const std::string& loadedData() const { return loadedData_; }

    /// Comes before a save; see GameServices::OutdateSavedGame.
    void OutdateCopy();
    void SaveToCloud(const std::string& text);
    /// Ends the loading wait, whatever comes of it.
    void LoadFromCloud();
    void ProcessCloudData(const Bytes& bytes);

private:
    Routine LoadRoutine();
    void TakeOver(const std::string& text);

    void OnFileOpenToSave(SavedGameStatus status, const SavedGameMetadata& file);
    void OnGameSave(SavedGameStatus status, const SavedGameMetadata& file);
    void OnFileOpenToLoad(SavedGameStatus status, const SavedGameMetadata& file);
    void OnGameLoad(SavedGameStatus status, const Bytes& bytes);
    /// Ends the operation under way, with a warning if it failed.
    void Finish(SavedGameStatus status, const char* failure);

    static inline CGameServiceManager* instance = nullptr;

    Platform& platform_;
    bool processing_ = false;
    std::string loadedData_;
};

/// Tells the interface that the record is now the one to play with.
void EndLoadingWait();

}  // namespace Pellmire
