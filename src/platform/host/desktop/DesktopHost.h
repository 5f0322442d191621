// The host on a desktop: preferences in the user's data folder, the log on the standard error stream.
#pragma once

#include "platform/FilePreferences.h"
#include "platform/host/SystemHost.h"

namespace Pellmire {

class DesktopHost final : public SystemHost {
public:
    DesktopHost();

    /// The folder "assets" beside the program, whatever the working directory.
    static std::string AssetFolder();

    std::optional<std::string> ReadPreference(const std::string& key) override;
    void WritePreference(const std::string& key, const std::string& text) override;
    bool SetAsideUnreadable(const std::string& key, const std::string& aside) override;
    std::string SystemLanguage() override;
    void Log(LogLevel level, const std::string& line) override;
    void OpenLink(const std::string& link) override;
    void KeepScreenAwake() override;

private:
    /// None if the folder cannot be made.
    std::optional<FilePreferences> preferences_;
};

}  // namespace Pellmire
