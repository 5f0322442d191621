// Analytics that go to the log. Nothing leaves the device.
#pragma once

#include "platform/Analytics.h"
#include "platform/Host.h"
#include "platform/local/LocalClient.h"

namespace Pellmire {

class LocalAnalytics : public LocalClient<Analytics> {
public:
    explicit LocalAnalytics(Host& host) : host_(host) {}

    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        Later([done = std::move(done)] { done(DependencyStatus::Available); });
    }

    void LogEvent(const std::string& name) override { host_.Log(LogLevel::Information, "Analytics event: " + name); }

private:
    Host& host_;
};

}  // namespace Pellmire
