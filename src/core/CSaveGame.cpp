/*
 * Moves the progress record between memory, the device's preferences and the cloud copy. Loading
 * deciphers the text, parses it and starts the play-time clock from the stored total; saving goes
 * the opposite way. A text that cannot be read leads to a new record, not to a failed start.
 */
#include "core/CSaveGame.h"

#include <stdexcept>

#include "core/Etc.h"
#include "core/SaveJson.h"
#include "platform/Platform.h"
#include "services/CGameServiceManager.h"

namespace Pellmire {

CSaveGame::CSaveGame(Platform& platform) : platform_(&platform), mLoadedTime(platform.Device.Now()) {}

CSaveGame CSaveGame::LoadFromDisk(Platform& platform) {
    Host& device = platform.Device;
    const std::optional<std::string> stored = device.ReadPreference(PlayerPrefsKey);
    // A save that the device cannot read is no first launch either: the next save must not take its place.
    if (!stored && device.SetAsideUnreadable(PlayerPrefsKey, UnreadableKey)) {
        device.Log(LogLevel::Warning, std::string("The save cannot be read, and is kept as ") + UnreadableKey);
    }
    const std::string text = stored.value_or("");
    if (text.empty()) return CSaveGame(platform);

    device.Log(LogLevel::Information, std::to_string(text.size()));
    try {
        // Only runtime_error, which a text that cannot be deciphered or parsed raises, falls back
        // to a new record. Other exceptions pass through.
        return FromString(platform, text);
    } catch (const std::runtime_error& error) {
        device.WritePreference(UnreadableKey, text);
        device.Log(LogLevel::Warning,
                   std::string("The save cannot be read, and is kept as ") + UnreadableKey + ": " + error.what());
        return CSaveGame(platform);
    }
}

CSaveGame CSaveGame::FromString(Platform& platform, const std::string& text) {
    // The constructor notes the present time, from which this session's play time is counted.
    CSaveGame game(platform);
    game.data = FromJson(Etc::DecryptText(text, platform.Settings.SavePassword, platform.Settings.SaveSalt));
    // A negative stored total counts as zero.
    game.mPlayingTime = Milliseconds(std::max(game.data.TotalMilliseconds, 0.0));
    return game;
}

CSaveGame CSaveGame::FromBytes(Platform& platform, const Bytes& bytes) {
    return FromString(platform, BytesToString(bytes));
}

std::string CSaveGame::ToString() const {
    return Etc::EncryptText(ToJson(data), platform_->Settings.SavePassword, platform_->Settings.SaveSalt);
}

Bytes CSaveGame::ToBytes() const {
    return StringToBytes(ToString());
}

// Enciphers nothing anew: changes to `data` since the last SaveToDisk are not in these bytes.
Bytes CSaveGame::ToBytesFromDiskString() const {
    return StringToBytes(json);
}

void CSaveGame::SaveToDisk() {
    // Must come before ToString, which writes out `data`. The loaded total itself stays unchanged,
    // so repeated saves do not count time twice: with 60,000 ms loaded, saves after 5,000 and
    // 9,000 ms store 65,000 and 69,000.
    data.TotalMilliseconds = TotalPlayingTime().count();
    json = ToString();

    // In this order, so that wherever the program is killed, no older copy is left to replace the device's save.
    CGameServiceManager& cloud = CGameServiceManager::Instance();
    cloud.OutdateCopy();
    platform_->Device.WritePreference(PlayerPrefsKey, json);
    cloud.SaveToCloud(json);
}

CSaveGame::Milliseconds CSaveGame::TotalPlayingTime() const {
    return mPlayingTime + (platform_->Device.Now() - mLoadedTime);
}

}  // namespace Pellmire
