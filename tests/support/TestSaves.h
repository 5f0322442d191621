// Save texts for tests: to start a game from a chosen record, and to see what a game has stored.
#pragma once

#include "core/SaveData.h"
#include "support/TestHost.h"

namespace Pellmire {

/// Between a record and its save text, under the configured cipher.
std::string SaveText(const SaveData& record);
SaveData ReadSaveText(const std::string& text);

void StoreSave(TestHost& host, const SaveData& record);
/// Throws if the host has no readable save.
SaveData StoredSave(const TestHost& host);

}  // namespace Pellmire
