/*
 * Replays a child's tries into one record per fact and picks the next problem from those records.
 * load and record both go through apply, which updates the record, its review step and the window
 * of recent problems; the queues mirror the records, sorted by when each fact is wanted. next asks
 * for due misses, then due reviews in problem steps and day steps, then a new or a known fact
 * according to the recent mix. The records are the source of truth: a queue entry is found again
 * only by the values its record had when queued.
 */
#include "PracticePlanner.h"

#include "RandomGenerator.h"
#include "ReviewSchedule.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// How many facts waiting for review one choice looks at, at most, when they lie
// outside the bounds or the set (as after the parent narrowed them).
constexpr int scanLimit = 256;
// How many random draws look for a fact never tried before the facts are walked.
constexpr int newFactDraws = 32;
// A fact's first try, when good, brings it back at this step to confirm it.
constexpr int firstGoodStep = 2;

std::int32_t dayOf(std::int64_t localDay) {
    return static_cast<std::int32_t>(localDay);
}

// How many facts of one operation have both operands from low to high (low <= high).
std::int64_t everyFactCount(std::int16_t low, std::int16_t high) {
    // From 0 to 10 there are n = 11 operands and 11 * 12 / 2 = 66 pairs with the larger first.
    const std::int64_t n = std::int64_t{high} - low + 1;
    return n * (n + 1) / 2;
}

} // namespace

PracticePlanner::PracticePlanner(RandomGenerator &random, Settings settings)
    : random(random), settings(std::move(settings)) {}

// Each part goes through uint16_t first, so that a negative operand cannot spread its sign bits
// over the fields above it. Operands 7 and 3 fill the low 32 bits as 0x00070003.
PracticePlanner::Key PracticePlanner::keyOf(const FactKey &fact) {
    return (Key{static_cast<std::uint16_t>(fact.op)} << 32) |
           (Key{static_cast<std::uint16_t>(fact.first)} << 16) |
           Key{static_cast<std::uint16_t>(fact.second)};
}

FactKey PracticePlanner::factOf(Key key) {
    return FactKey{static_cast<OpType>(static_cast<std::int16_t>(key >> 32)),
                   static_cast<std::int16_t>(static_cast<std::uint16_t>(key >> 16)),
                   static_cast<std::int16_t>(static_cast<std::uint16_t>(key))};
}

// Valid only for real operations, which is why apply and next turn the others away before anything
// is indexed.
std::size_t PracticePlanner::opIndex(OpType op) {
    return static_cast<std::size_t>(static_cast<std::int16_t>(op) -
                                    static_cast<std::int16_t>(OpType::Add));
}

// Tries must come oldest first, since a try's position becomes its index. The queues are left
// alone during the replay and built once at the end, which saves moving a fact's entries at each
// of its tries.
void PracticePlanner::load(const std::vector<PracticeTry> &tries) {
    records.clear();
    queues = {};
    tryCount = 0;
    lastTried.reset();
    lastOffered.reset();
    recentKnown = {};
    recentFilled = 0;
    recentAt = 0;
    candidates = {};
    for (const PracticeTry &attempt : tries) {
        apply(attempt, false);
    }
    rebuildQueues();
}

void PracticePlanner::record(const PracticeTry &attempt) {
    apply(attempt, true);
}

void PracticePlanner::apply(const PracticeTry &attempt, bool keepQueues) {
    // A skipped try does not advance tryCount, so it shifts no review that is measured in
    // problems.
    if (!opTypeFromCode(static_cast<std::int16_t>(attempt.fact.op)) ||
        attempt.fact.op == OpType::None) {
        return;
    }
    const FactKey fact = FactKey::of(attempt.fact.op, attempt.fact.first, attempt.fact.second);
    const Key key = keyOf(fact);
    FactRecord &record = records[key];
    // fresh and retry describe the record as it was before this try, so both must be read before
    // recent and lastIndex change.
    const bool fresh = record.lastIndex < 0;
    // The same problem again after a wrong answer (or a slow one, or a solve).
    const bool retry = lastTried == fact && !record.lastGood();
    const std::int32_t index = tryCount;
    const std::int32_t day = dayOf(attempt.localDay);

    // The ratio counts problems: trying a missed problem again is no new one.
    if (!retry) {
        // A problem counts as known by the try before this one, not by today's answer; a first try
        // is unknown. The array is a ring, with recentAt as the next slot to overwrite.
        recentKnown[static_cast<std::size_t>(recentAt)] = !fresh && record.lastGood();
        recentAt = (recentAt + 1) % ratioWindow;
        recentFilled = std::min(recentFilled + 1, ratioWindow);
    }

    // This must come before the record changes: dequeue rebuilds the entry from the old due,
    // lastIndex, step and latest result, and would miss it afterwards.
    if (keepQueues && !fresh) {
        dequeue(key, record);
    }
    // Keeps the cached count of tried facts right without another walk over the records. Only a
    // first try adds to it.
    if (Candidates &inside = candidates[opIndex(fact.op)];
        fresh && inside.filled && eligible(fact, inside.low, inside.high)) {
        ++inside.triedInside;
    }

    // A try without think time, a slow one, a wrong one and a solve all count as misses.
    const bool good = attempt.correct && !attempt.solved && attempt.thinkMs.has_value() &&
                      *attempt.thinkMs <= settings.thresholdMs;
    // Tries good, good, miss give 0b110: the newest enters at bit 0 and the fourth oldest drops
    // out of the mask.
    record.recent = static_cast<std::uint8_t>(((record.recent << 1) | (good ? 1u : 0u)) & 0b111u);
    record.recentCount = static_cast<std::uint8_t>(std::min(record.recentCount + 1, 3));
    const FactState before = record.state;
    // The current try must itself be good, along with one of the two before it. Good, miss, good
    // is 0b101 and makes the fact fluent.
    if (good && std::popcount(record.recent) >= 2) {
        record.state = FactState::Fluent;
        if (before != FactState::Fluent) {
            // The day is set only on the change into Fluent, so later good tries don't make it
            // look newly fluent.
            record.fluentDay = day;
        }
    } else if (before == FactState::Fluent || before == FactState::Slipping) {
        // A fluent fact gets here only by a miss. It then stays Slipping, even through a good try,
        // until two of its last three are good again.
        record.state = FactState::Slipping;
        if (before == FactState::Fluent) {
            record.slippedDay = day;
        }
    } else {
        record.state = FactState::Learning;
    }

    if (!good) {
        // tryCount becomes index + 1 below, so the fact falls due once gap(0) further problems
        // have been tried.
        record.step = 0;
        record.due = index + 1 + ReviewSchedule::gap(0);
    } else if (fresh) {
        // The due value here is a try index, so firstGoodStep has to be a step that counts
        // problems.
        record.step = firstGoodStep;
        record.due = index + 1 + ReviewSchedule::gap(firstGoodStep);
    } else {
        // A right answer to the problem just missed is no review.
        const bool reached = !retry && (ReviewSchedule::countsProblems(record.step)
                                            ? index >= record.due || day > record.lastDay
                                            : day >= record.due);
        // A problem step is also reached on a later day, however few problems have passed. A good
        // retry keeps step 0, where the miss put it. The due value set next is in the unit of the
        // new step, so moving on to a day step switches it from try index to day.
        if (reached) {
            record.step =
                static_cast<std::int8_t>(std::min(record.step + 1, ReviewSchedule::lastStep()));
        }
        // A review taken early keeps its step and waits its gap again from now.
        record.due = ReviewSchedule::countsProblems(record.step)
                         ? index + 1 + ReviewSchedule::gap(record.step)
                         : day + ReviewSchedule::gap(record.step);
    }
    // Set only now, because the review test above compares with the previous day.
    record.lastIndex = index;
    record.lastDay = day;

    ++tryCount;
    lastTried = fact;
    // The offer has been answered; from here lastTried keeps the fact from coming straight back.
    lastOffered.reset();
    if (keepQueues) {
        enqueue(key, record);
    }
}

// The queue chosen also fixes the unit of due: a try index in missed and shortSteps, a day in
// daySteps.
PracticePlanner::Queue *PracticePlanner::queueOf(const FactKey &fact, const FactRecord &record) {
    Queues &of = queues[opIndex(fact.op)];
    if (!record.lastGood()) {
        return &of.missed;
    }
    return ReviewSchedule::countsProblems(record.step) ? &of.shortSteps : &of.daySteps;
}

void PracticePlanner::enqueue(Key key, const FactRecord &record) {
    const FactKey fact = factOf(key);
    queueOf(fact, record)->emplace(record.due, record.lastIndex, key);
    if (record.lastGood()) {
        // Ordered by the latest try, so the known fact left alone the longest comes first.
        queues[opIndex(fact.op)].known.emplace(record.lastIndex, record.lastIndex, key);
    }
}

void PracticePlanner::dequeue(Key key, const FactRecord &record) {
    const FactKey fact = factOf(key);
    queueOf(fact, record)->erase(Waiting{record.due, record.lastIndex, key});
    if (record.lastGood()) {
        queues[opIndex(fact.op)].known.erase(Waiting{record.lastIndex, record.lastIndex, key});
    }
}

void PracticePlanner::rebuildQueues() {
    // Sorted first, each queue fills in one pass.
    std::vector<std::pair<Queue *, Waiting>> waiting;
    // A record has at most two entries: its review queue and, after a good try, known.
    waiting.reserve(records.size() * 2);
    queues = {};
    records.forEach([&](Key key, const FactRecord &record) {
        const FactKey fact = factOf(key);
        waiting.emplace_back(queueOf(fact, record), Waiting{record.due, record.lastIndex, key});
        if (record.lastGood()) {
            waiting.emplace_back(&queues[opIndex(fact.op)].known,
                                 Waiting{record.lastIndex, record.lastIndex, key});
        }
    });
    // One sort serves all the queues, since the entries of each keep their order within the whole.
    // That makes the end the right hint for every insertion.
    std::sort(waiting.begin(), waiting.end(),
              [](const auto &a, const auto &b) { return a.second < b.second; });
    for (const auto &[queue, entry] : waiting) {
        queue->emplace_hint(queue->end(), entry);
    }
}

bool PracticePlanner::eligible(const FactKey &fact, std::int16_t low, std::int16_t high) const {
    return fact.second >= low && fact.first <= high && settings.facts.contains(fact);
}

bool PracticePlanner::excluded(const FactKey &fact) const {
    // An empty optional equals no fact, so nothing is excluded before the first try or offer.
    return fact == lastTried || fact == lastOffered;
}

std::optional<FactKey> PracticePlanner::firstWaiting(const Queue &queue, std::int16_t low,
                                                     std::int16_t high, bool dueOnly,
                                                     bool countsDays, std::int64_t localDay) const {
    int scanned = 0;
    for (const auto &[due, lastIndex, key] : queue) {
        if (dueOnly && countsDays && due > localDay) {
            // Entries are sorted by due day, so none after this one can be due.
            break;
        }
        // A fact waiting some problems is due once they have passed, or on a later day.
        if (dueOnly && !countsDays && due > tryCount &&
            records.find(key)->lastDay >= dayOf(localDay)) {
            // Goes on instead of stopping: an entry with a later due index may have been tried
            // last on an earlier day, which makes it due.
            continue;
        }
        // Entries not yet due were skipped above and don't use up the limit.
        if (++scanned > scanLimit) {
            break;
        }
        const FactKey fact = factOf(key);
        if (eligible(fact, low, high) && !excluded(fact)) {
            return fact;
        }
    }
    return std::nullopt;
}

PracticePlanner::Candidates &PracticePlanner::candidatesFor(OpType op, std::int16_t low,
                                                            std::int16_t high) {
    Candidates &inside = candidates[opIndex(op)];
    // One result is kept per operation, so asking with other bounds replaces it.
    if (inside.filled && inside.low == low && inside.high == high) {
        return inside;
    }
    inside = {};
    inside.low = low;
    inside.high = high;
    inside.filled = true;
    if (settings.facts.everyFact()) {
        inside.total = everyFactCount(low, high);
    } else {
        inside.facts = settings.facts.factsWithin(op, low, high);
        inside.total = static_cast<std::int64_t>(inside.facts.size());
    }
    // Tried facts are counted by the same rule as total, so the two are equal exactly when no
    // untried fact is left.
    records.forEach([&](Key key, const FactRecord &) {
        const FactKey fact = factOf(key);
        if (fact.op == op && eligible(fact, low, high)) {
            ++inside.triedInside;
        }
    });
    return inside;
}

std::int16_t PracticePlanner::drawBetween(std::int16_t low, std::int16_t high) {
    const double span = double(high) - double(low) + 1.0;
    // From 2 to 5 the span is 4, and a draw of 0.5 gives 4. The cap below keeps a result that
    // rounds up to high + 1 in range.
    const auto value = static_cast<std::int32_t>(std::floor(low + span * random.draw()));
    return static_cast<std::int16_t>(std::min<std::int32_t>(value, high));
}

std::optional<FactKey> PracticePlanner::newFact(OpType op, std::int16_t low, std::int16_t high) {
    const Candidates &inside = candidatesFor(op, low, high);
    // This also catches a total of 0, which the index arithmetic and the remainder below could not
    // take.
    if (inside.triedInside >= inside.total) {
        return std::nullopt;
    }
    const bool every = settings.facts.everyFact();
    const auto untried = [&](const FactKey &fact) {
        return !records.contains(keyOf(fact)) && !excluded(fact);
    };
    const auto factAt = [&](std::int64_t index) {
        if (!every) {
            return inside.facts[static_cast<std::size_t>(index)];
        }
        // Row r of the triangle holds the r + 1 facts (low + r, low .. low + r).
        auto row = static_cast<std::int64_t>((std::sqrt(8.0 * double(index) + 1.0) - 1.0) / 2.0);
        // The square root only estimates the row, and these loops correct its rounding. Index 4
        // gives row 2, which starts at index 3, so column 1: the fact (low + 2, low + 1).
        while (row * (row + 1) / 2 > index) {
            --row;
        }
        while ((row + 1) * (row + 2) / 2 <= index) {
            ++row;
        }
        const std::int64_t column = index - row * (row + 1) / 2;
        return FactKey{op, static_cast<std::int16_t>(low + row),
                       static_cast<std::int16_t>(low + column)};
    };
    for (int attempt = 0; attempt < newFactDraws; ++attempt) {
        // Drawing two operands makes an unequal pair twice as likely as a double: 7 and 3 come up
        // in either order, 5 and 5 in one.
        const FactKey fact =
            every ? FactKey::of(op, drawBetween(low, high), drawBetween(low, high))
                  : factAt(std::min<std::int64_t>(
                        static_cast<std::int64_t>(double(inside.total) * random.draw()),
                        inside.total - 1));
        if (untried(fact)) {
            return fact;
        }
    }
    // Few are left: walk on from a random place to the next untried one.
    const auto start = std::min<std::int64_t>(
        static_cast<std::int64_t>(double(inside.total) * random.draw()), inside.total - 1);
    // Visits each index once, wrapping at the end: from 8 of 10 it goes 8, 9, 0, 1 and so on. It
    // can still find nothing when the one untried fact was just offered.
    for (std::int64_t step = 0; step < inside.total; ++step) {
        const FactKey fact = factAt((start + step) % inside.total);
        if (untried(fact)) {
            return fact;
        }
    }
    return std::nullopt;
}

bool PracticePlanner::wantsUnknown() const {
    const int known = static_cast<int>(std::count(recentKnown.begin(), recentKnown.end(), true));
    // Only filled slots count, so a short history is not taken for a run of unknown problems.
    const int unknown = recentFilled - known;
    return unknown < ratioWindow - knownPerWindow;
}

std::pair<std::int16_t, std::int16_t> PracticePlanner::laidOut(const FactKey &fact) {
    // A subtraction keeps its larger operand first. Equal operands look the same either way and
    // use up no random draw.
    if (fact.op != OpType::Minus && fact.first != fact.second && random.draw() < 0.5f) {
        return {fact.second, fact.first};
    }
    return {fact.first, fact.second};
}

std::optional<std::pair<std::int16_t, std::int16_t>>
PracticePlanner::next(OpType op, std::int16_t low, std::int16_t high, std::int64_t /*nowUtcMs*/,
                      std::int64_t localDay) {
    if (op == OpType::None || !opTypeFromCode(static_cast<std::int16_t>(op)) || low > high) {
        return std::nullopt;
    }
    const Queues &waiting = queues[opIndex(op)];
    std::optional<FactKey> chosen = firstWaiting(waiting.missed, low, high, true, false, localDay);
    if (!chosen) {
        chosen = firstWaiting(waiting.shortSteps, low, high, true, false, localDay);
    }
    if (!chosen) {
        chosen = firstWaiting(waiting.daySteps, low, high, true, true, localDay);
    }
    if (!chosen && wantsUnknown()) {
        chosen = newFact(op, low, high);
    }
    // Here due dates no longer matter: a known fact is repeated early, then a new one is taken
    // despite the ratio, and last a miss whose wait is not over.
    if (!chosen) {
        chosen = firstWaiting(waiting.known, low, high, false, false, localDay);
    }
    if (!chosen) {
        chosen = newFact(op, low, high);
    }
    if (!chosen) {
        chosen = firstWaiting(waiting.missed, low, high, false, false, localDay);
    }
    // The same fact again only where it is the one fact left.
    for (const std::optional<FactKey> &again : {lastOffered, lastTried}) {
        // The searches above exclude both of these facts, so they are tried here by hand, the
        // offered one first. The bounds are checked again because they may differ from those of
        // the earlier call.
        if (!chosen && again && again->op == op && eligible(*again, low, high)) {
            chosen = again;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    // Remembered so that asking again before an answer is recorded brings another fact where there
    // is one.
    lastOffered = chosen;
    return laidOut(*chosen);
}

FactState PracticePlanner::state(const FactKey &fact) const {
    const FactRecord *found = records.find(keyOf(FactKey::of(fact.op, fact.first, fact.second)));
    return found == nullptr ? FactState::New : found->state;
}

PracticePlanner::Overview PracticePlanner::overview(OpType op, std::int16_t low, std::int16_t high,
                                                    std::int64_t localDay) const {
    Overview result;
    if (op == OpType::None || low > high) {
        return result;
    }
    const std::int32_t day = dayOf(localDay);
    // On day 100 this accepts days 94 to 100, seven days with today included.
    const auto thisWeek = [day](std::int32_t at) {
        return at != FactRecord::never && at <= day && at > day - 7;
    };
    std::int64_t total = 0;
    if (settings.facts.everyFact()) {
        total = everyFactCount(low, high);
    } else {
        total = static_cast<std::int64_t>(settings.facts.factsWithin(op, low, high).size());
    }
    std::int64_t tried = 0;
    records.forEach([&](Key key, const FactRecord &record) {
        const FactKey fact = factOf(key);
        if (fact.op != op || !eligible(fact, low, high)) {
            return;
        }
        ++tried;
        if (record.state == FactState::Fluent) {
            ++result.fluent;
        } else {
            // Slipping facts are counted here too, so fluent, learning and fresh together add up
            // to the total.
            ++result.learning;
        }
        const bool waitsProblems =
            !record.lastGood() || ReviewSchedule::countsProblems(record.step);
        // A fact waiting for problems counts as due today, since it can come up after a few more
        // of them.
        if (waitsProblems || record.due <= day) {
            ++result.dueToday;
        }
        // What changed this week and still holds.
        if (record.state == FactState::Fluent && thisWeek(record.fluentDay)) {
            ++result.becameFluentThisWeek;
        }
        if (record.state == FactState::Slipping && thisWeek(record.slippedDay)) {
            ++result.slippedThisWeek;
        }
    });
    result.fresh = static_cast<int>(total - tried);
    return result;
}
