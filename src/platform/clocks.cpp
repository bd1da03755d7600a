/*
 * Reads the system clock for the time of day and the steady clock for measuring spans.
 */
#include "platform/clocks.h"

#include <chrono>
#include <ctime>

#include "platform/system.h"

namespace contraband {

double localTimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    const std::tm local = localCalendar(whole);
    // The part of a second that time_t drops; 01:02:03.25 comes out as 3723.25.
    const std::chrono::duration<double> fraction =
        now - std::chrono::system_clock::from_time_t(whole);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction.count();
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace contraband
