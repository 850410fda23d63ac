#pragma once

#include "MonotonicClock.h"

// A clock that stands still until the test moves it.
class FakeMonotonicClock final : public MonotonicClock {
public:
    std::int64_t milliseconds() const override { return now; }
    void advance(std::int64_t ms) { now += ms; }

    std::int64_t now = 0;
};
