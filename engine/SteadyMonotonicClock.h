#pragma once

#include "MonotonicClock.h"

// The machine's steady clock, which no change of the time of day moves.
class SteadyMonotonicClock final : public MonotonicClock {
public:
    std::int64_t milliseconds() const override;
};
