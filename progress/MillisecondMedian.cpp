/*
 * Keeps times in three parts that together form one ascending sequence: those below the range, the
 * counts by millisecond, and those above it. Adding leaves the outer parts unsorted, so median
 * sorts them before nth walks the sequence by rank.
 */
#include "MillisecondMedian.h"

#include <algorithm>

void MillisecondMedian::add(std::int64_t ms) {
    if (ms >= 0 && ms < counted) {
        ++counts[static_cast<std::size_t>(ms)];
    } else {
        (ms < 0 ? below : above).push_back(ms);
    }
    ++total;
}

void MillisecondMedian::add(const MillisecondMedian &other) {
    for (std::size_t ms = 0; ms < counts.size(); ++ms) {
        counts[ms] += other.counts[ms];
    }
    below.insert(below.end(), other.below.begin(), other.below.end());
    above.insert(above.end(), other.above.begin(), other.above.end());
    total += other.total;
}

std::optional<std::int64_t> MillisecondMedian::median() {
    if (total == 0) {
        return std::nullopt;
    }
    std::sort(below.begin(), below.end());
    std::sort(above.begin(), above.end());
    const std::int64_t upper = nth(total / 2);
    // For 10 and 13, total is 2: nth(1) gives 13, nth(0) gives 10, and 23 / 2 gives 11.
    return total % 2 == 1 ? upper : (nth(total / 2 - 1) + upper) / 2;
}

std::int64_t MillisecondMedian::nth(std::size_t n) const {
    if (n < below.size()) {
        return below[n];
    }
    n -= below.size();
    for (std::size_t ms = 0; ms < counts.size(); ++ms) {
        if (n < counts[ms]) {
            return static_cast<std::int64_t>(ms);
        }
        // What is left of n is the rank among the times still to come.
        n -= counts[ms];
    }
    return above[n];
}
