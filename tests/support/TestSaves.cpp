/*
 * Turns save records into encrypted text and back, and puts that text in a test host's preferences
 * under the game's own key. Both directions take the password and salt from ConfiguredSettings, so
 * they have to change together.
 */
#include "support/TestSaves.h"

#include "app/ConfiguredSettings.h"
#include "core/CSaveGame.h"
#include "core/Etc.h"
#include "core/SaveJson.h"

namespace Pellmire {

std::string SaveText(const SaveData& record) {
    return Etc::EncryptText(ToJson(record), ConfiguredSettings().SavePassword, ConfiguredSettings().SaveSalt);
}

SaveData ReadSaveText(const std::string& text) {
    return FromJson(Etc::DecryptText(text, ConfiguredSettings().SavePassword, ConfiguredSettings().SaveSalt));
}

void StoreSave(TestHost& host, const SaveData& record) {
    host.Preferences[CSaveGame::PlayerPrefsKey] = SaveText(record);
}

SaveData StoredSave(const TestHost& host) {
    return ReadSaveText(host.Preferences.at(CSaveGame::PlayerPrefsKey));
}

}  // namespace Pellmire
