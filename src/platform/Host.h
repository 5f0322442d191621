// What the game asks of the device that it runs on. The desktop, the browser and the tests each have their own.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Pellmire {

enum class LogLevel { Information, Warning, Error };

class Host {
public:
    virtual ~Host() = default;

    /// The preference store: one text a key. A write is stored at once and whole; one that fails is logged. A key that
    /// is there but cannot be read (no permission, a fault of the disk) is logged and read as missing.
    virtual std::optional<std::string> ReadPreference(const std::string& key) = 0;
    virtual void WritePreference(const std::string& key, const std::string& text) = 0;
    /// Moves such a key, unread, to another in place of what that holds, and says whether there was one to move.
    virtual bool SetAsideUnreadable(const std::string& key, const std::string& aside) = 0;

    virtual std::chrono::system_clock::time_point Now() = 0;
    /// By the local calendar, 1 to 31.
    virtual int DayOfMonth() = 0;

    /// Its name in English, such as "Korean" or "ChineseTraditional"; "Unknown" if it has none.
    virtual std::string SystemLanguage() = 0;

    virtual void Log(LogLevel level, const std::string& line) = 0;
    virtual void OpenLink(const std::string& link) = 0;
    virtual void KeepScreenAwake() = 0;
    /// Asks for the program to end after this step.
    virtual void RequestQuit() = 0;
};

}  // namespace Pellmire
