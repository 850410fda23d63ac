/*
 * Adds up the answers, solves and finished problems of a period and works the progress window's
 * figures out of the sums. Entries go one by one into a Tally, which keeps running tables by
 * operation, day, session and problem. ofPeriod fills one tally per reading part, merges them into
 * the first and then adds the store's counts of problems done; of fills a single tally from lists
 * in memory. Where the latest entry counts, entries are compared by time and then row, so the
 * order they are added in does not matter there. summary comes last, since it reorders the tables
 * it reads.
 */
#include "ProgressSummary.h"

#include "HistoryStore.h"
#include "MillisecondMedian.h"
#include "OperationSlots.h"
#include "ProblemIndex.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <array>
#include <compare>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

// The median of the values between first and last (the mean of the middle two
// for an even count; none for none), which it puts in another order.
std::optional<std::int64_t> medianOf(std::int64_t *first, std::int64_t *last) {
    if (first == last) {
        return std::nullopt;
    }
    const std::ptrdiff_t count = last - first;
    std::int64_t *const mid = first + count / 2;
    // This puts the middle value in its place with nothing larger before it, which is enough for a
    // median and cheaper than a full sort.
    std::nth_element(first, mid, last);
    if (count % 2 == 1) {
        return *mid;
    }
    // For an even count the lower middle is the largest of the front half: 3, 9, 4, 6 gives 4 and
    // 6, so 5. The integer division drops a half: 4 and 5 give 4.
    return (*std::max_element(first, mid) + *mid) / 2;
}

// Where an entry stands among the others: the later of two is the latest.
struct Place {
    std::int64_t atUtcMs = 0;
    std::int64_t row = 0;
    // Compares the fields in the order they are declared, time before row, so changing their order
    // would change which entry counts as the latest.
    auto operator<=>(const Place &) const = default;
};

// The latest tries at a fact: right or not, and how long each took.
struct FactTries {
    struct Try {
        Place place;
        bool correct = false;
        std::int64_t answerMs = 0;
    };
    // Only the first count elements are filled, and once tries are being replaced they stand in no
    // order of time.
    std::array<Try, ProgressSummary::latestTries> latest{};
    std::size_t count = 0;

    // Keeps the newest tries in whatever order they come: a try is appended until the array is
    // full, and after that takes the place of the oldest kept one if it is newer. With times 10,
    // 20 and 30 kept, a try at 25 replaces the 10 and one at 5 is dropped.
    void add(const Try &t) {
        if (count < latest.size()) {
            latest[count++] = t;
            return;
        }
        Try *const oldest =
            &*std::min_element(latest.begin(), latest.end(),
                               [](const Try &a, const Try &b) { return a.place < b.place; });
        if (oldest->place < t.place) {
            *oldest = t;
        }
    }

    // One wrong or solved try among those kept outweighs the right ones, and one right try over
    // the threshold makes the fact slow. A time equal to the threshold is still quick.
    Fluency fluency(int thresholdMs) const {
        if (count == 0) {
            return Fluency::NotMet;
        }
        bool slow = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (!latest[i].correct) {
                return Fluency::Wrong;
            }
            slow = slow || latest[i].answerMs > thresholdMs;
        }
        return slow ? Fluency::Slow : Fluency::Fluent;
    }
};

// What is added up of one operation and of one day.
struct OperationTotals {
    bool inGrid = false; // a fact within the grid was met
    int judged = 0;
    int correct = 0;
    MillisecondMedian correctMs;
    // [low][high] of the facts within the grid.
    std::array<std::array<FactTries, FactGrid::size + 1>, FactGrid::size + 1> facts{};
};

// Keyed by the Julian day number of the local date. The times of the right answers are kept one by
// one, because a median cannot be worked out from sums.
struct DayTotals {
    std::int64_t day = 0;
    int problemsDone = 0;
    int judged = 0;
    int correct = 0;
    std::vector<std::int64_t> correctMs;
};

} // namespace

// The tables of a tally, with the last day, session and problem kept at hand:
// the entries come mostly in runs of each.
struct ProgressSummary::Tally::State {
    int answers = 0;
    int problemsDone = 0;
    int emptyEnters = 0;
    std::array<OperationTotals, slotOps.size()> ops;
    std::vector<DayTotals> days;
    std::unordered_map<std::int64_t, std::size_t> dayIndex;
    // The place in days of the day an entry last used. When addProblemsDone makes the first day,
    // this 0 already points at it, and add compares the date before it uses the place.
    std::size_t day = 0;
    std::vector<std::pair<Place, std::int64_t>> clocks; // each session's latest clock
    std::unordered_map<std::int64_t, std::size_t> sessionIndex;
    std::size_t session = 0;
    // The session that the place in session belongs to. It is consulted only once clocks has an
    // element, so the 0 here is not taken for a session already met.
    std::int64_t sessionAt = 0;
    std::vector<ProblemToPractise> problems;
    ProblemIndex problemIndex;
    std::uint32_t problem = 0;
    std::uint64_t problemAt = ~std::uint64_t{0};
    // The problem and the answer time of each judged answer: those added here, and
    // those of tallies added in, whose problems have other numbers here.
    struct Tries {
        std::vector<std::uint32_t> problem;
        std::vector<std::int64_t> ms;
        std::vector<std::uint32_t> problemHere; // by the problem's number there; none: the same
    };
    // The first element takes the answers added to this tally, so it has to exist from the start;
    // the later ones come from tallies merged in.
    std::vector<Tries> tries = std::vector<Tries>(1);
};

std::optional<double> ProgressSummary::accuracyOf(int correct, int judged) {
    // None rather than 0 keeps a day of solves alone from being drawn as a day with nothing right.
    if (judged == 0) {
        return std::nullopt;
    }
    // The floating 100.0 has to come first: 3 right of 4 gives 75, while correct / judged alone
    // would be an integer division giving 0.
    return 100.0 * correct / judged;
}

std::optional<double> ProgressSummary::DayFigures::accuracy() const {
    return accuracyOf(correct, judged);
}

// From an hour on the seconds are cut off, not rounded: 3930 gives 1 h 05 min, 750 gives 12 min 30
// s.
QString durationText(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t rest = seconds % 60;
    if (hours > 0) {
        return QCoreApplication::translate("Progress", "%1 h %2 min")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'));
    }
    if (minutes > 0) {
        return QCoreApplication::translate("Progress", "%1 min %2 s")
            .arg(minutes)
            .arg(rest, 2, 10, QLatin1Char('0'));
    }
    return QCoreApplication::translate("Progress", "%1 s").arg(rest);
}

ProgressSummary ProgressSummary::of(const std::vector<JournalEntry> &entries,
                                    const std::vector<DrawnProblem> &problems,
                                    int fluencyThresholdMs) {
    Tally tally;
    // Rows are numbered in the order of the list, so of two entries with the same time the later
    // in the list counts as the latest.
    std::int64_t row = 0;
    for (const JournalEntry &entry : entries) {
        tally.add(factsOf(entry), row++);
    }
    for (const DrawnProblem &problem : problems) {
        // The finished problem counts on the date of the drawing that finished it, which after
        // midnight is not the date it was drawn itself.
        if (problem.finishesOneBefore()) {
            tally.addProblemsDone(problem.at.date().toJulianDay(), 1);
        }
    }
    return tally.summary(fluencyThresholdMs);
}

ProgressSummary::Tally::Tally() : state(std::make_unique<State>()) {}

// Defined here, where State is complete: the header only declares it, and unique_ptr needs the
// whole type to delete it.
ProgressSummary::Tally::~Tally() = default;

// Every entry counts as an answer, for its day and for its session's clock. An empty Enter, or one
// before a problem was drawn, stops there; a solve goes on to its problem and fact but is not
// judged; a right or wrong answer reaches all the sums.
void ProgressSummary::Tally::add(const EntryFacts &e, std::int64_t row) {
    State &t = *state;
    const Place place{e.atUtcMs, row};
    ++t.answers;
    // The check for no days comes first, because the place kept in day needs an element to point
    // at.
    if (t.days.empty() || t.days[t.day].day != e.localDay) {
        const auto [it, added] = t.dayIndex.try_emplace(e.localDay, t.days.size());
        if (added) {
            t.days.push_back({.day = e.localDay, .correctMs = {}});
        }
        t.day = it->second;
    }
    if (t.clocks.empty() || e.session != t.sessionAt) {
        const auto [it, added] = t.sessionIndex.try_emplace(e.session, t.clocks.size());
        if (added) {
            t.clocks.emplace_back(place, e.clockSeconds);
        }
        t.session = it->second;
        t.sessionAt = e.session;
    }
    // The later entry sets the clock, so a session read out of order still ends with the clock of
    // its last answer. A session just added meets its own place here and writes the same values
    // again.
    if (auto &[latest, seconds] = t.clocks[t.session]; latest <= place) {
        latest = place;
        seconds = e.clockSeconds;
    }

    if (e.nothingTyped || e.neverDrawn) {
        // Kept as the game judged it, but no try at a fact: an Enter by mistake, or the
        // 0 + 0 before the first problem.
        t.emptyEnters += e.nothingTyped ? 1 : 0;
        return;
    }
    DayTotals &day = t.days[t.day];
    OperationTotals &op = t.ops[slotOf(e.op)];
    const bool inGrid = FactGrid::inGrid(e.num1) && FactGrid::inGrid(e.num2);
    op.inGrid = op.inGrid || inGrid;
    // The smaller operand goes first, so that 7 x 8 and 8 x 7 share one set of tries. Outside the
    // grid there is no fact, and the null pointer skips it below.
    FactTries *const fact = inGrid ? &op.facts[static_cast<std::size_t>(std::min(e.num1, e.num2))]
                                              [static_cast<std::size_t>(std::max(e.num1, e.num2))]
                                   : nullptr;
    if (const std::uint64_t key = ProblemIndex::keyOf(e.op, e.num1, e.num2); key != t.problemAt) {
        bool added = false;
        // The number offered is the index the new row would get, so the row has to be pushed
        // before another problem is looked up.
        t.problem = t.problemIndex.find(key, static_cast<std::uint32_t>(t.problems.size()), added);
        if (added) {
            t.problems.push_back({.op = e.op, .num1 = e.num1, .num2 = e.num2});
        }
        t.problemAt = key;
    }
    ProblemToPractise &problem = t.problems[t.problem];
    if (e.kind == EntryFacts::Kind::Solved) {
        // Given up on: for fluency it is no right try.
        ++problem.solved;
        // The time of 0 has no effect, as fluency returns at a try that is not correct before it
        // compares its time.
        if (fact) {
            fact->add({.place = place, .correct = false, .answerMs = 0});
        }
        return;
    }
    const bool correct = e.kind == EntryFacts::Kind::Correct;
    ++op.judged;
    ++day.judged;
    // The medians of the operation and the day take right answers alone; the problem's own median,
    // from the lists below, takes the wrong ones too.
    if (correct) {
        ++op.correct;
        ++day.correct;
        op.correctMs.add(e.answerMs);
        day.correctMs.push_back(e.answerMs);
    }
    // For each judged answer tries goes up by one and the two lists grow by one element. summary
    // relies on this when it sizes each problem's group of times by its tries.
    ++problem.tries;
    problem.wrong += correct ? 0 : 1;
    t.tries.front().problem.push_back(t.problem);
    t.tries.front().ms.push_back(e.answerMs);
    if (fact) {
        fact->add({.place = place, .correct = correct, .answerMs = e.answerMs});
    }
}

// Makes the day if no entry fell on it, so a day on which problems were only finished counts as
// practised too.
void ProgressSummary::Tally::addProblemsDone(std::int64_t localDay, int problems) {
    State &t = *state;
    const auto [it, added] = t.dayIndex.try_emplace(localDay, t.days.size());
    if (added) {
        t.days.push_back({.day = localDay, .correctMs = {}});
    }
    t.days[it->second].problemsDone += problems;
    t.problemsDone += problems;
}

// Places in the other tally's tables mean nothing here, so days, sessions and problems are matched
// by date, session and key. The other's state is gone afterwards, and a further call on it would
// go through a null pointer.
void ProgressSummary::Tally::add(Tally &&other) {
    State &t = *state;
    State &o = *other.state;
    t.answers += o.answers;
    t.problemsDone += o.problemsDone;
    t.emptyEnters += o.emptyEnters;
    for (std::size_t slot = 0; slot < t.ops.size(); ++slot) {
        OperationTotals &op = t.ops[slot];
        const OperationTotals &from = o.ops[slot];
        op.inGrid = op.inGrid || from.inGrid;
        op.judged += from.judged;
        op.correct += from.correct;
        op.correctMs.add(from.correctMs);
        for (std::size_t low = 0; low < op.facts.size(); ++low) {
            for (std::size_t high = 0; high < op.facts[low].size(); ++high) {
                const FactTries &tries = from.facts[low][high];
                // Each side has kept its own newest tries, so the newest of both together are
                // among these and none that matters was dropped earlier.
                for (std::size_t i = 0; i < tries.count; ++i) {
                    op.facts[low][high].add(tries.latest[i]);
                }
            }
        }
    }
    for (DayTotals &day : o.days) {
        const auto [it, added] = t.dayIndex.try_emplace(day.day, t.days.size());
        if (added) {
            t.days.push_back(std::move(day));
            continue;
        }
        DayTotals &into = t.days[it->second];
        into.problemsDone += day.problemsDone;
        into.judged += day.judged;
        into.correct += day.correct;
        into.correctMs.insert(into.correctMs.end(), day.correctMs.begin(), day.correctMs.end());
    }
    for (const auto &[session, index] : o.sessionIndex) {
        const auto &clock = o.clocks[index];
        // The parts may split a session between them. Its later clock then replaces the earlier,
        // since adding up both would count the same time twice.
        const auto [it, added] = t.sessionIndex.try_emplace(session, t.clocks.size());
        if (added) {
            t.clocks.push_back(clock);
        } else if (t.clocks[it->second].first <= clock.first) {
            t.clocks[it->second] = clock;
        }
    }
    // Translates the other tally's problem numbers into those here: if its problem 0 is number 4
    // in this tally, problemOf[0] is 4.
    std::vector<std::uint32_t> problemOf(o.problems.size());
    for (std::size_t p = 0; p < o.problems.size(); ++p) {
        const ProblemToPractise &problem = o.problems[p];
        bool added = false;
        problemOf[p] =
            t.problemIndex.find(ProblemIndex::keyOf(problem.op, problem.num1, problem.num2),
                                static_cast<std::uint32_t>(t.problems.size()), added);
        if (added) {
            t.problems.push_back(problem);
        } else {
            t.problems[problemOf[p]].tries += problem.tries;
            t.problems[problemOf[p]].wrong += problem.wrong;
            t.problems[problemOf[p]].solved += problem.solved;
        }
    }
    for (State::Tries &tries : o.tries) {
        // Lists that were merged into the other tally before already lead to its numbers and are
        // taken one step further: a number that led to 5 there now leads to problemOf[5]. The
        // other's own list has no table yet and gets the whole of problemOf.
        if (!tries.problemHere.empty()) {
            for (std::uint32_t &p : tries.problemHere) {
                p = problemOf[p];
            }
        } else {
            tries.problemHere = problemOf;
        }
        t.tries.push_back(std::move(tries));
    }
    other.state.reset();
}

ProgressSummary ProgressSummary::ofPeriod(HistoryStore &store, const QDateTime &from,
                                          const QDateTime &until, int fluencyThresholdMs) {
    // A few threads unpack and add up a long period; more would mostly wait for memory.
    const int parts = std::clamp(QThread::idealThreadCount(), 1, 4);
    // Each part adds to a tally of its own, so the threads share no table and need no lock. This
    // rests on the part numbers staying below parts and on no two threads using the same part at
    // once.
    std::vector<Tally> tallies(static_cast<std::size_t>(parts));
    store.takeEntryFacts(
        from, until,
        [&tallies](const EntryFacts &entry, std::int64_t row, int part) {
            tallies[static_cast<std::size_t>(part)].add(entry, row);
        },
        parts);
    for (std::size_t part = 1; part < tallies.size(); ++part) {
        tallies.front().add(std::move(tallies[part]));
    }
    for (const HistoryStore::DoneOnDay &done : store.problemsDone(from, until)) {
        tallies.front().addProblemsDone(done.localDay, done.problems);
    }
    return tallies.front().summary(fluencyThresholdMs);
}

// Everything has to be added before this call: the days are sorted in place, after which dayIndex
// no longer leads to the right rows.
ProgressSummary ProgressSummary::Tally::summary(int fluencyThresholdMs) {
    State &t = *state;
    ProgressSummary summary;
    summary.answers = t.answers;
    summary.problemsDone = t.problemsDone;
    summary.emptyEnters = t.emptyEnters;
    summary.daysPractised = static_cast<int>(t.days.size());
    for (const auto &[place, seconds] : t.clocks) {
        summary.drillSeconds += seconds;
    }
    // Fed with the times of each operation, because the median of all answers cannot be worked out
    // from the operations' medians.
    MillisecondMedian everyCorrectMs;
    for (const OpType opType : ::operations) {
        OperationTotals &op = t.ops[slotOf(opType)];
        everyCorrectMs.add(op.correctMs);
        summary.operations.push_back({.op = opType,
                                      .judged = op.judged,
                                      .correct = op.correct,
                                      .medianCorrectMs = op.correctMs.median()});
    }
    summary.medianCorrectMs = everyCorrectMs.median();
    // Days stand in the order they were first met, which with several parts need not be the order
    // of time.
    std::sort(t.days.begin(), t.days.end(),
              [](const DayTotals &a, const DayTotals &b) { return a.day < b.day; });
    for (DayTotals &d : t.days) {
        summary.days.push_back({.day = QDate::fromJulianDay(d.day),
                                .problemsDone = d.problemsDone,
                                .judged = d.judged,
                                .correct = d.correct,
                                .medianCorrectMs = medianOf(
                                    d.correctMs.data(), d.correctMs.data() + d.correctMs.size())});
    }

    // Most missed first, then slowest, then by operation and operands. When ten or more
    // were missed, only the most missed can be listed, and only they need a median.
    std::vector<int> missedCounts;
    for (const ProblemToPractise &p : t.problems) {
        if (p.missed() > 0) {
            missedCounts.push_back(p.missed());
        }
    }
    int fewestListedMissed = 0;
    if (missedCounts.size() >= practiseCount) {
        std::nth_element(missedCounts.begin(), missedCounts.begin() + (practiseCount - 1),
                         missedCounts.end(), std::greater<>());
        // The miss count of the tenth most missed problem. Counts of 9, 7, 6, 5, 5, 4, 3, 3, 2, 2,
        // 2, 1 give 2: the eleven problems with 2 or more stay in the running and the sort below
        // decides among them, while the one with 1 is out.
        fewestListedMissed = missedCounts[practiseCount - 1];
    }
    // The answer times of those problems, grouped by problem.
    std::vector<std::size_t> firstMs(t.problems.size() + 1, 0);
    // The times of problem p will stand in grouped from firstMs[p] up to firstMs[p + 1], an empty
    // stretch for a problem that is not needed. Tries of 2, 0 and 3, all needed, give 0, 2, 2, 5.
    for (std::size_t p = 0; p < t.problems.size(); ++p) {
        const bool needed = t.problems[p].missed() >= fewestListedMissed;
        firstMs[p + 1] = firstMs[p] + (needed ? static_cast<std::size_t>(t.problems[p].tries) : 0);
    }
    std::vector<std::int64_t> grouped(firstMs.back());
    {
        std::vector<std::size_t> filled(firstMs.begin(), firstMs.end() - 1);
        for (const State::Tries &tries : t.tries) {
            for (std::size_t i = 0; i < tries.problem.size(); ++i) {
                const std::uint32_t p = tries.problemHere.empty()
                                            ? tries.problem[i]
                                            : tries.problemHere[tries.problem[i]];
                // Passes over the times of problems with an empty stretch. The other stretches are
                // as long as their problems have tries, so each of their times finds a place.
                if (filled[p] < firstMs[p + 1]) {
                    grouped[filled[p]++] = tries.ms[i];
                }
            }
        }
    }
    for (std::size_t p = 0; p < t.problems.size(); ++p) {
        ProblemToPractise &problem = t.problems[p];
        if (problem.missed() < fewestListedMissed) {
            continue;
        }
        // A problem that was solved without a typed answer has no times, and its median stays 0.
        problem.medianAnswerMs =
            medianOf(grouped.data() + firstMs[p], grouped.data() + firstMs[p + 1]).value_or(0);
        // A slow problem without a miss gets this far only when fewer than ten problems were
        // missed, as otherwise fewestListedMissed is at least 1.
        if (problem.missed() > 0 || problem.medianAnswerMs > fluencyThresholdMs) {
            summary.toPractise.push_back(problem);
        }
    }
    // With a and b swapped in the first two members, more misses and slower medians come first,
    // while operation and operands go upwards. The operands settle ties, which would otherwise
    // hang on how the entries were split between the tallies.
    const auto before = [](const ProblemToPractise &a, const ProblemToPractise &b) {
        return std::tuple(b.missed(), b.medianAnswerMs, a.op, a.num1, a.num2) <
               std::tuple(a.missed(), a.medianAnswerMs, b.op, b.num1, b.num2);
    };
    const std::size_t listed = std::min<std::size_t>(summary.toPractise.size(), practiseCount);
    // Only the part that is listed gets sorted; the resize cuts off the unsorted rest.
    std::partial_sort(summary.toPractise.begin(),
                      summary.toPractise.begin() + static_cast<std::ptrdiff_t>(listed),
                      summary.toPractise.end(), before);
    summary.toPractise.resize(listed);

    for (const OpType opType : {OpType::Add, OpType::Multi}) {
        const OperationTotals &op = t.ops[slotOf(opType)];
        if (!op.inGrid) {
            continue;
        }
        FactGrid grid;
        grid.op = opType;
        // Counts different problems, not tries: 15 + 3 answered five times adds one. One operand
        // beyond the grid is enough.
        for (const ProblemToPractise &p : t.problems) {
            grid.outside +=
                p.op == opType && !(FactGrid::inGrid(p.num1) && FactGrid::inGrid(p.num2)) ? 1 : 0;
        }
        // Mirrors the half that was kept: cells [6][7] and [7][6] both show the fact 7 and 8 from
        // facts[7][8]. A fact without tries comes out as not met.
        for (int a = 1; a <= FactGrid::size; ++a) {
            for (int b = 1; b <= FactGrid::size; ++b) {
                grid.cells[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)] =
                    op.facts[static_cast<std::size_t>(std::min(a, b))]
                            [static_cast<std::size_t>(std::max(a, b))]
                                .fluency(fluencyThresholdMs);
            }
        }
        summary.grids.push_back(grid);
    }
    return summary;
}
