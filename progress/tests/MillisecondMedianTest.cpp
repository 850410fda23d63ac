#include "MillisecondMedian.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string name;
    std::vector<std::int64_t> ms;
    std::optional<std::int64_t> median;
};

// The middle time or the mean of the middle two, wherever they stand: counted by the
// millisecond, below zero or from 65536 ms on.
const std::vector<Case> cases = {
    {"none", {}, std::nullopt},
    {"one", {1200}, 1200},
    {"an odd count", {3000, 1000, 2000}, 2000},
    {"an even count, the mean of the middle two", {3000, 1000}, 2000},
    {"an even count, the mean rounded down", {1000, 1001}, 1000},
    {"repeated times", {5, 9, 5, 5}, 5},
    {"zero", {0, 1, 0}, 0},
    {"the last counted and the first beyond", {65536, 65535}, 65535},
    {"two beyond the range", {90000, 70000}, 80000},
    {"the middle one beyond the range", {80000, 1000, 70000}, 70000},
    {"far beyond, the middle two either side of the range's end",
     {500, 2000000, 65536, 900},
     33218},
    {"beyond the range, given from the longest", {90000, 80000, 70000, 66000, 65999}, 70000},
    {"below zero", {5, -10, -20}, -10},
    {"below zero, the mean rounded towards zero", {0, -3}, -1},
    {"the middle two below zero and beyond the range", {70001, -1}, 35000},
    {"one of each kind, the middle one counted", {-7, 42, 100000}, 42},
};

MillisecondMedian counting(const std::vector<std::int64_t> &ms) {
    MillisecondMedian counts;
    for (const std::int64_t t : ms) {
        counts.add(t);
    }
    return counts;
}

TEST(MillisecondMedian, GivesTheMiddleTimeOrTheMeanOfTheMiddleTwo) {
    for (const Case &c : cases) {
        MillisecondMedian counts = counting(c.ms);
        EXPECT_EQ(counts.median(), c.median) << c.name;
        // Asked again, and after more times came in unsorted beyond the range: the
        // times it sorted for the first answer are sorted again.
        EXPECT_EQ(counts.median(), c.median) << c.name << ", asked again";
        for (const std::int64_t more : {900000, -5, 700000, -50}) {
            counts.add(more);
        }
        std::vector<std::int64_t> all = c.ms;
        all.insert(all.end(), {900000, -5, 700000, -50});
        EXPECT_EQ(counts.median(), counting(all).median()) << c.name << ", with more";
    }
}

TEST(MillisecondMedian, TakingInAnotherGivesTheMedianOfBoth) {
    for (const Case &c : cases) {
        // Every split of the times in two, each half counted on its own.
        for (std::size_t split = 0; split <= c.ms.size(); ++split) {
            const std::vector<std::int64_t> first(
                c.ms.begin(), c.ms.begin() + static_cast<std::ptrdiff_t>(split));
            const std::vector<std::int64_t> second(
                c.ms.begin() + static_cast<std::ptrdiff_t>(split), c.ms.end());
            MillisecondMedian into = counting(first);
            MillisecondMedian other = counting(second);
            into.add(other);
            EXPECT_EQ(into.median(), c.median) << c.name << ", split at " << split;
            EXPECT_EQ(other.median(), counting(second).median())
                << c.name << ", split at " << split << ": the other is left as it was";
        }
    }
}

TEST(MillisecondMedian, CountsManyTimesOfTheSameMillisecond) {
    // A long history of the same quick answer, and one slow one either side of it.
    MillisecondMedian counts;
    for (int i = 0; i < 100000; ++i) {
        counts.add(1500);
    }
    counts.add(-1);
    counts.add(1 << 20);
    EXPECT_EQ(counts.median(), 1500);
    counts.add(1 << 20);
    EXPECT_EQ(counts.median(), 1500);
}

} // namespace
