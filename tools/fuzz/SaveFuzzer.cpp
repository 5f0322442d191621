// Feeds the save reader with arbitrary bytes: as JSON, as JSON behind the cipher, and as a stored text. It may refuse
// them, but any record that it gives must be one that the game can play with and save again. Run it with `make fuzz`.
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "app/ConfiguredSettings.h"
#include "core/Etc.h"
#include "core/SaveJson.h"

namespace Pellmire {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void RequireIndex(int index, int count) {
    Require(index >= 0 && index < count);
}

void RequirePlayable(const SaveData& record) {
    RequireIndex(record.NowChapter, ThemeCount);
    RequireIndex(record.NowStage, StageCount);
    RequireIndex(record.TimeNowStage, TimeRoomCount);
    RequireIndex(record.QuestDay, AttendanceDayCount);
    RequireIndex(record.Language, LanguageCount);
    Require(record.HaveHint >= 0 && record.HaveTime >= 0);
    for (const std::string& score : record.StageScore) Require(score.size() == ItemCount);
    for (const std::string& best : record.TimeStageScore) Require(best.empty() || std::stof(best) >= 0);

    static const SaveData fresh;
    for (int stage = 0; stage < HintStageCount; ++stage) {
        for (int item = 0; item < ItemCount; ++item) {
            Require(record.GetHint[stage][item].size() == fresh.GetHint[stage][item].size());
        }
    }
    Require(FromJson(ToJson(record)) == record);
}

/// Any other exception than the reader's own refusal ends the run.
std::optional<SaveData> Read(std::string_view text, bool enciphered) {
    const BuildSettings& settings = ConfiguredSettings();
    try {
        return FromJson(enciphered ? Etc::DecryptText(text, settings.SavePassword, settings.SaveSalt) : text);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void Fuzz(std::string_view input) {
    const auto record = Read(input, false);
    if (record) RequirePlayable(*record);
    if (const auto stored = Read(input, true)) RequirePlayable(*stored);

    // Deriving the key takes far longer than all the rest, so only some inputs go through the cipher. Seven has no
    // factor in common with the block size, so every length of padding comes up.
    if (input.size() % 7 != 0) return;
    const BuildSettings& settings = ConfiguredSettings();
    Require(Read(Etc::EncryptText(input, settings.SavePassword, settings.SaveSalt), true) == record);
}

}  // namespace
}  // namespace Pellmire

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Pellmire::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
