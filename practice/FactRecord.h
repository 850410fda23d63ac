#pragma once

#include "FactState.h"

#include <cstdint>
#include <limits>

// What a practice plan keeps of one tried fact, all of it worked out from the
// fact's tries. Days are Julian days of the local date; a try index counts
// every try of every fact from the first, so that intervals measured in
// problems come from the record itself.
struct FactRecord {
    static constexpr std::int32_t never = std::numeric_limits<std::int32_t>::min();

    std::int32_t lastIndex = -1;     // try index of the latest try
    std::int32_t lastDay = never;    // day of the latest try
    std::int32_t due = 0;            // try index (problem steps) or day (day steps) of the review
    std::int32_t fluentDay = never;  // day it last became fluent
    std::int32_t slippedDay = never; // day it last slipped
    std::uint8_t recent = 0;         // the latest tries, newest in bit 0: 1 for a good try
    std::uint8_t recentCount = 0;    // how many of them there are, at most 3
    std::int8_t step = 0;            // the review step reached
    FactState state = FactState::New;

    bool lastGood() const { return (recent & 1u) != 0; }
};
