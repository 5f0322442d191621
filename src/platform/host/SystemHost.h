// What the hosts of real devices have in common: the system's clock, and a request to quit that the frame loop reads.
#pragma once

#include "platform/Host.h"

namespace Pellmire {

class SystemHost : public Host {
public:
    std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
    int DayOfMonth() override;
    void RequestQuit() override { quitRequested_ = true; }

    bool QuitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

}  // namespace Pellmire
