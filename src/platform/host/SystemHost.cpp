/*
 * Reads the day of the month off Now(), in the local time zone.
 */
#include "platform/host/SystemHost.h"

#include <ctime>

namespace Pellmire {

int SystemHost::DayOfMonth() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Now());
    std::tm calendar{};
    localtime_r(&now, &calendar);
    return calendar.tm_mday;
}

}  // namespace Pellmire
