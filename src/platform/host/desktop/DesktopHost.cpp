/*
 * Answers the host's requests with SDL and a folder of preference files. If the folder or a file
 * fails, the game plays on: the error goes to the log, and the caller gets an empty answer or
 * false.
 */
#include "platform/host/desktop/DesktopHost.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/LanguageName.h"

namespace Pellmire {

namespace {

// Frees what SDL hands over to the caller, on every way out. A null stays null and is not freed.
template <class T>
auto Owned(T* fromSdl) {
    return std::unique_ptr<T, decltype(&SDL_free)>(fromSdl, SDL_free);
}

}  // namespace

DesktopHost::DesktopHost() {
    if (const auto folder = Owned(SDL_GetPrefPath("", "pellmire"))) {
        preferences_.emplace(folder.get());
    } else {
        Log(LogLevel::Error, std::string("There is no folder to keep the progress in: ") + SDL_GetError());
    }
}

std::string DesktopHost::AssetFolder() {
    const auto programFolder = Owned(SDL_GetBasePath());
    // SDL ends the base path with a separator, so the name follows directly. Without a base path
    // the folder is looked for in the working directory.
    return std::string(programFolder ? programFolder.get() : "") + "assets";
}

std::optional<std::string> DesktopHost::ReadPreference(const std::string& key) {
    try {
        // Without a folder this falls through to the empty answer below.
        if (preferences_) return preferences_->Read(key);
    } catch (const std::system_error& error) {
        Log(LogLevel::Error, error.what());
    }
    return std::nullopt;
}

void DesktopHost::WritePreference(const std::string& key, const std::string& text) {
    if (!preferences_) return Log(LogLevel::Error, "Cannot write " + key + ": there is no folder for it");
    try {
        // A write that fails is only logged, so the caller does not learn of it.
        preferences_->Write(key, text);
    } catch (const std::system_error& error) {
        Log(LogLevel::Error, error.what());
    }
}

bool DesktopHost::SetAsideUnreadable(const std::string& key, const std::string& aside) {
    try {
        return preferences_ && preferences_->SetAsideUnreadable(key, aside);
    } catch (const std::system_error& error) {
        Log(LogLevel::Error, error.what());
        return false;
    }
}

std::string DesktopHost::SystemLanguage() {
    // A list in the user's order of preference, of which only the first entry counts. It is one
    // block, so one SDL_free is enough.
    const auto first = Owned(SDL_GetPreferredLocales());
    if (!first || !first->language) return LanguageName("");
    // "zh" and "TW" become "zh_TW", which gives "ChineseTraditional". Without a country the
    // underscore ends the text, and the first word is still the language.
    return LanguageName(std::string(first->language) + "_" + (first->country ? first->country : ""));
}

void DesktopHost::Log(LogLevel level, const std::string& line) {
    const char* prefix = level == LogLevel::Error ? "Error: " : level == LogLevel::Warning ? "Warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

void DesktopHost::OpenLink(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) Log(LogLevel::Warning, "Cannot open " + link + ": " + SDL_GetError());
}

void DesktopHost::KeepScreenAwake() {
    // Overrides the hint by which Window lets the screen saver run.
    SDL_DisableScreenSaver();
}

}  // namespace Pellmire
