/*
 * Splits a clock reading into whole seconds, converted to local time, and a remainder in
 * microseconds.
 */
#include "SystemTimeOfDay.h"

#include <chrono>
#include <ctime>

double SystemTimeOfDay::secondsSinceMidnight() const {
    using namespace std::chrono;
    // Read once, so that the seconds and their fraction belong to the same instant.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto micros =
        duration_cast<microseconds>(now - system_clock::from_time_t(seconds)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
           static_cast<double>(micros) / 1e6;
}
