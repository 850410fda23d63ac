#pragma once

#include "DrawnProblem.h"
#include "EntryFacts.h"
#include "FactGrid.h"
#include "JournalEntry.h"
#include "OpType.h"
#include "ProblemToPractise.h"

#include <QDate>
#include <QDateTime>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class HistoryStore;

// The figures of the progress window for the judged answers, solves and problems drawn
// of one period, worked out without any widget. Operations are the ones in effect at
// Enter or Solve. A problem is done when the next problem of its session is drawn
// (it was answered right, solved, or replaced by Go), as the game's report counts.
// An Enter with nothing typed and one before the first problem are no try at a fact.
struct ProgressSummary {
    struct OperationFigures {
        OpType op = OpType::None;
        int judged = 0; // tries at a problem: answers typed to a problem drawn
        int correct = 0;
        std::optional<std::int64_t> medianCorrectMs; // of the correct answers
    };
    // The percent of judged tries that were right; none without any.
    static std::optional<double> accuracyOf(int correct, int judged);

    struct DayFigures {
        QDate day; // the local date of the answers and problems
        int problemsDone = 0;
        int judged = 0; // tries, as OperationFigures counts them
        int correct = 0;
        std::optional<std::int64_t> medianCorrectMs;
        std::optional<double> accuracy() const; // percent of judged; none without any
    };

    static constexpr int latestTries = 3;    // the tries a fact's fluency is read from
    static constexpr int practiseCount = 10; // the most problems to practise listed

    // entries oldest first, as the store gives them; problems those drawn in the period.
    static ProgressSummary of(const std::vector<JournalEntry> &entries,
                              const std::vector<DrawnProblem> &problems, int fluencyThresholdMs);

    // Adds up entries handed over in any order, as HistoryStore::takeEntryFacts reads
    // them: by its time and then its row, each entry is placed among the others.
    class Tally {
    public:
        Tally();
        ~Tally();
        Tally(const Tally &) = delete;
        Tally &operator=(const Tally &) = delete;

        void add(const EntryFacts &entry, std::int64_t row);
        // Problems done on a local day (a Julian day), as HistoryStore::problemsDone counts.
        void addProblemsDone(std::int64_t localDay, int problems);
        // Takes in what another tally added up, which is left empty and of no more use.
        void add(Tally &&other);
        // The figures of what was added; once.
        ProgressSummary summary(int fluencyThresholdMs);

    private:
        struct State;
        std::unique_ptr<State> state;
    };

    // The figures of the entries and problems from `from` up to but not including
    // `until`, read from the store's digests, the entries by a few threads at once.
    static ProgressSummary ofPeriod(HistoryStore &store, const QDateTime &from,
                                    const QDateTime &until, int fluencyThresholdMs);

    bool empty() const { return answers == 0; }

    int answers = 0;                          // judged answers and solves
    int daysPractised = 0;                    // local dates with an entry or a problem done
    int problemsDone = 0;                     // as the sessions' reports count them
    int emptyEnters = 0;                      // Enter with nothing typed
    std::int64_t drillSeconds = 0;            // the clock at each session's last answer, added up
    std::vector<OperationFigures> operations; // one per operation, in button order
    std::optional<std::int64_t> medianCorrectMs; // of the correct answers of every operation
    std::vector<DayFigures> days;                // oldest first, days practised only
    // Most missed (wrong tries and solves) first, then slowest: the problems with a
    // wrong try, a solve or a median slower than the threshold.
    std::vector<ProblemToPractise> toPractise;
    // Addition and multiplication, each when the period has a problem of it within
    // 1..12; the others count in the grid's `outside`.
    std::vector<FactGrid> grids;
};

// "1 h 05 min", "12 min 30 s", "45 s".
QString durationText(std::int64_t seconds);
