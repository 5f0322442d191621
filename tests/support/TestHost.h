// A device in memory. It can outlive a game, so that a second one finds what the first has stored.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/Host.h"

namespace Pellmire {

class TestHost : public Host {
public:
    std::map<std::string, std::string> Preferences;
    /// Keys that are there but that the device refuses to read.
    std::set<std::string> Unreadable;
    /// Stands still unless a test moves it.
    std::chrono::system_clock::time_point Clock;
    int Day = 15;
    std::string Language = "English";

    std::vector<std::string> LogLines;
    std::vector<std::string> OpenedLinks;
    bool KeptAwake = false;
    bool QuitRequested = false;

    std::optional<std::string> ReadPreference(const std::string& key) override {
        const auto found = Preferences.find(key);
        if (found == Preferences.end() || Unreadable.contains(key)) return std::nullopt;
        return found->second;
    }
    void WritePreference(const std::string& key, const std::string& text) override { Preferences[key] = text; }
    bool SetAsideUnreadable(const std::string& key, const std::string& aside) override {
        if (!Unreadable.contains(key) || !Preferences.contains(key)) return false;
        Preferences[aside] = Preferences.extract(key).mapped();
        Unreadable.erase(key);
        Unreadable.insert(aside);
        return true;
    }

    std::chrono::system_clock::time_point Now() override { return Clock; }
    int DayOfMonth() override { return Day; }
    std::string SystemLanguage() override { return Language; }

    void Log(LogLevel /*level*/, const std::string& line) override { LogLines.push_back(line); }
    void OpenLink(const std::string& link) override { OpenedLinks.push_back(link); }
    void KeepScreenAwake() override { KeptAwake = true; }
    void RequestQuit() override { QuitRequested = true; }
};

}  // namespace Pellmire
