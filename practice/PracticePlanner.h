#pragma once

#include "FactSet.h"
#include "FactState.h"
#include "PracticeTry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class RandomGenerator;

// Chooses a child's next fact from the child's record: facts due for review
// first, then known facts mixed with unknown ones, never the same fact twice in
// a row, always within the bounds given. It keeps nothing the journal does not:
// loading the journal's tries gives the same state as living through them.
class PracticePlanner {
public:
    struct Settings {
        FactSet facts;                   // empty: every fact within the ranges
        std::int64_t thresholdMs = 3000; // think time of a fluent try
    };

    // random must outlive the planner.
    PracticePlanner(RandomGenerator &random, Settings settings);

    // The child's past tries, oldest first.
    void load(const std::vector<PracticeTry> &tries);
    // One try as it is judged (or solved).
    void record(const PracticeTry &attempt);

    // The operands of the next problem of op within low..high, chosen at nowUtcMs on
    // the local day given; none when the bounds and the fact set share no fact.
    std::optional<std::pair<std::int16_t, std::int16_t>> next(OpType op, std::int16_t low,
                                                              std::int16_t high,
                                                              std::int64_t nowUtcMs,
                                                              std::int64_t localDay);

    FactState state(const FactKey &fact) const;

    // The plan at a glance, over the facts of op within low..high that the set holds.
    struct Overview {
        int fluent = 0;
        int learning = 0;             // learning or slipping
        int fresh = 0;                // never tried
        int dueToday = 0;             // due for review on or before the day given
        int becameFluentThisWeek = 0; // in the 7 days up to the day given
        int slippedThisWeek = 0;
        friend bool operator==(const Overview &, const Overview &) = default;
    };
    Overview overview(OpType op, std::int16_t low, std::int16_t high, std::int64_t localDay) const;
};
