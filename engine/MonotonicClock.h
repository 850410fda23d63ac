#pragma once

#include <cstdint>

// A clock for measuring durations: milliseconds from any origin, never going back.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::int64_t milliseconds() const = 0;
};
