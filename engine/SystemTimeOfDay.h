#pragma once

#include "TimeOfDay.h"

// The machine's local time of day, to the microsecond.
class SystemTimeOfDay final : public TimeOfDay {
public:
    double secondsSinceMidnight() const override;
};
