#pragma once

#include "DrillRanges.h"

#include <QDateTime>

#include <cstdint>

// The six ranges were changed within a session.
struct RangeChange {
    std::int64_t session = 0;
    QDateTime at;       // local time with its UTC offset
    DrillRanges ranges; // the new ranges

    friend bool operator==(const RangeChange &, const RangeChange &) = default;
};
