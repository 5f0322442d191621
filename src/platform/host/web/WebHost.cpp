#include "platform/host/web/WebHost.h"

#include <emscripten/em_macros.h>

#include "platform/LanguageName.h"

// SDL's inline JavaScript uses these without asking the linker for them.
EM_JS_DEPS(sdl, "$autoResumeAudioContext,$dynCall,$stringToUTF8,$lengthBytesUTF8,$UTF8ToString");

namespace Pellmire {

std::optional<std::string> WebHost::ReadPreference(const std::string& key) {
    const auto text = page_.call<emscripten::val>("readPreference", key);
    if (text.isNull()) return std::nullopt;
    return text.as<std::string>();
}

void WebHost::WritePreference(const std::string& key, const std::string& text) {
    page_.call<void>("writePreference", key, text);
}

bool WebHost::SetAsideUnreadable(const std::string& /*key*/, const std::string& /*aside*/) {
    // A browser that refuses to read a key refuses the whole store, and the page then keeps writes in memory: what is
    // stored cannot be replaced.
    return false;
}

std::string WebHost::SystemLanguage() {
    return LanguageName(page_.call<std::string>("locale"));
}

void WebHost::Log(LogLevel level, const std::string& line) {
    const std::string method = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warn" : "info";
    page_.call<void>("log", method, line);
}

void WebHost::OpenLink(const std::string& link) {
    page_.call<void>("openLink", link);
}

void WebHost::KeepScreenAwake() {
    page_.call<void>("keepScreenAwake");
}

}  // namespace Pellmire
