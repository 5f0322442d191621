// The host in a browser. It hands its duties to the page, which does them in web/host.js.
#pragma once

#include <emscripten/val.h>

#include "platform/host/SystemHost.h"

namespace Pellmire {

class WebHost final : public SystemHost {
public:
    explicit WebHost(emscripten::val page) : page_(std::move(page)) {}

    std::optional<std::string> ReadPreference(const std::string& key) override;
    void WritePreference(const std::string& key, const std::string& text) override;
    bool SetAsideUnreadable(const std::string& key, const std::string& aside) override;
    std::string SystemLanguage() override;
    void Log(LogLevel level, const std::string& line) override;
    void OpenLink(const std::string& link) override;
    void KeepScreenAwake() override;

private:
    emscripten::val page_;
};

}  // namespace Pellmire
