/*
 * Reads the steady clock and cuts its time to whole milliseconds.
 */
#include "SteadyMonotonicClock.h"

#include <chrono>

std::int64_t SteadyMonotonicClock::milliseconds() const {
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}
