// The client that counts what players do, as events that have only a name.
#pragma once

#include <functional>
#include <string>

#include "platform/ServiceClient.h"

namespace Pellmire {

enum class DependencyStatus { Available, Missing, Outdated, Disabled };

constexpr const char* Name(DependencyStatus status) {
    constexpr const char* names[] = {"Available", "Missing", "Outdated", "Disabled"};
    return names[static_cast<int>(status)];
}

class Analytics : public ServiceClient {
public:
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace Pellmire
