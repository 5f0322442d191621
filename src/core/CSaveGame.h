// The progress record with its play-time clock, and the way between it and the save text: Base64 of the enciphered
// JSON form of the record.
#pragma once

#include <chrono>
#include <string>

#include "core/SaveData.h"
#include "platform/Bytes.h"

namespace Pellmire {

struct Platform;

class CSaveGame {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    static constexpr const char* PlayerPrefsKey = "gamestate";
    /// Where a save that could not be read, or whose text could not, is put aside, since the next save overwrites it.
    static constexpr const char* UnreadableKey = "gamestate_unreadable";

    /// A new player's record, with the clock at zero.
    explicit CSaveGame(Platform& platform);

    /// The device's save, or a new record if there is none that can be read.
    static CSaveGame LoadFromDisk(Platform& platform);
    /// Throws std::runtime_error if the text cannot be deciphered or parsed.
    static CSaveGame FromString(Platform& platform, const std::string& text);
    static CSaveGame FromBytes(Platform& platform, const Bytes& bytes);

    std::string ToString() const;
    Bytes ToBytes() const;
    Bytes ToBytesFromDiskString() const;

    /// Stores the record on the device and hands it to the cloud copy.
    void SaveToDisk();

    Milliseconds TotalPlayingTime() const;

    SaveData data;
    /// The save text that SaveToDisk made last.
    std::string json;

private:
    Platform* platform_;
    /// The play time that the record carried when it was read, and when that was.
    Milliseconds mPlayingTime{0};
    std::chrono::system_clock::time_point mLoadedTime;
};

}  // namespace Pellmire
