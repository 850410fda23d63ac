#pragma once

#include "FactRecord.h"
#include "FactSet.h"
#include "FactState.h"
#include "FactTable.h"
#include "PracticeTry.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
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

    // A new fact comes in only while fewer than ratioWindow - knownPerWindow of the
    // latest ratioWindow problems were of unknown facts (new, or missed at their latest
    // try): at least half the problems are of known facts, and with the reviews of known
    // facts due first about two thirds are. Drill-ratio studies found every share of
    // known items from 50 % up about equally effective and only below 50 % weaker
    // (Burns 2004, Remedial and Special Education 25(3), a meta-analysis of 13 studies),
    // and 50 % known as good for retention as 90 % while the number of opportunities to
    // respond to the unknown items mattered much more (Szadokierski & Burns 2008, Journal
    // of School Psychology 46(5)); incremental rehearsal's 90 % known (MacQuarrie,
    // Tucker, Burns & Hartman 2002) takes far more problems per fact learned (Burns &
    // Dean 2005). So the plan keeps to the low end that still keeps the child succeeding.
    static constexpr int knownPerWindow = 5;
    static constexpr int ratioWindow = 10;

private:
    using Key = std::uint64_t;
    // A fact waiting for review: (due, latest try index, fact), earliest first.
    using Waiting = std::tuple<std::int32_t, std::int32_t, Key>;
    using Queue = std::set<Waiting>;
    // The facts of one operation waiting for review: missed ones, good ones at a step
    // counted in problems, and good ones at a step counted in days; and every fact
    // whose latest try was good, the longest unseen first.
    struct Queues {
        Queue missed;
        Queue shortSteps;
        Queue daySteps;
        Queue known;
    };
    // The facts of one operation within its latest bounds and the set, and how many
    // of them were tried, for drawing a new fact.
    struct Candidates {
        std::int16_t low = 0;
        std::int16_t high = -1;
        bool filled = false;
        std::vector<FactKey> facts;   // when the set narrows the draw
        std::int64_t total = 0;       // facts within
        std::int64_t triedInside = 0; // of them tried
    };

    static Key keyOf(const FactKey &fact);
    static FactKey factOf(Key key);
    static std::size_t opIndex(OpType op);

    void apply(const PracticeTry &attempt, bool keepQueues);
    void enqueue(Key key, const FactRecord &record);
    void dequeue(Key key, const FactRecord &record);
    Queue *queueOf(const FactKey &fact, const FactRecord &record);
    void rebuildQueues();

    bool eligible(const FactKey &fact, std::int16_t low, std::int16_t high) const;
    bool excluded(const FactKey &fact) const;
    std::optional<FactKey> firstWaiting(const Queue &queue, std::int16_t low, std::int16_t high,
                                        bool dueOnly, bool countsDays, std::int64_t localDay) const;
    std::optional<FactKey> newFact(OpType op, std::int16_t low, std::int16_t high);
    Candidates &candidatesFor(OpType op, std::int16_t low, std::int16_t high);
    bool wantsUnknown() const;
    std::int16_t drawBetween(std::int16_t low, std::int16_t high);
    std::pair<std::int16_t, std::int16_t> laidOut(const FactKey &fact);

    RandomGenerator &random;
    Settings settings;
    FactTable records;
    std::array<Queues, 3> queues;
    std::int32_t tryCount = 0;
    std::optional<FactKey> lastTried;
    std::optional<FactKey> lastOffered;
    // Whether each of the latest tries was of a known fact, oldest first.
    std::array<bool, ratioWindow> recentKnown{};
    int recentFilled = 0;
    int recentAt = 0;
    std::array<Candidates, 3> candidates;
};
