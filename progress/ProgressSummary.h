#pragma once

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

// The figures of the progress window for the judged answers and solves of one period,
// worked out without any widget. Operations are the ones in effect at Enter or Solve.
struct ProgressSummary {
    struct OperationFigures {
        OpType op = OpType::None;
        int judged = 0;
        int correct = 0;
        std::optional<std::int64_t> medianCorrectMs; // of the correct answers
    };
    struct DayFigures {
        QDate day; // the local date of the answers
        int problemsDone = 0;
        int judged = 0;
        int correct = 0;
        std::optional<std::int64_t> medianCorrectMs;
        std::optional<double> accuracy() const; // percent of judged; none without any
    };

    static constexpr int latestTries = 3;    // the tries a fact's fluency is read from
    static constexpr int practiseCount = 10; // the most problems to practise listed

    // entries oldest first, as the store gives them.
    static ProgressSummary of(const std::vector<JournalEntry> &entries, int fluencyThresholdMs);

    // Adds up entries handed over in any order, as HistoryStore::takeEntryFacts reads
    // them: by its time and then its row, each entry is placed among the others.
    class Tally {
    public:
        Tally();
        ~Tally();
        Tally(const Tally &) = delete;
        Tally &operator=(const Tally &) = delete;

        void add(const EntryFacts &entry, std::int64_t row);
        // Takes in what another tally added up, which is left empty and of no more use.
        void add(Tally &&other);
        // The figures of what was added; once.
        ProgressSummary summary(int fluencyThresholdMs);

    private:
        struct State;
        std::unique_ptr<State> state;
    };

    // The figures of the entries from `from` up to but not including `until`, read
    // from the store's digest by a few threads at once.
    static ProgressSummary ofPeriod(HistoryStore &store, const QDateTime &from,
                                    const QDateTime &until, int fluencyThresholdMs);

    bool empty() const { return answers == 0; }

    int answers = 0;                          // judged answers and solves
    int daysPractised = 0;                    // local dates with an answer or a solve
    int problemsDone = 0;                     // problems finished: answered right or solved
    std::int64_t drillSeconds = 0;            // the clock at each session's last answer, added up
    std::vector<OperationFigures> operations; // one per operation, in button order
    std::vector<DayFigures> days;             // oldest first, days practised only
    // Most wrong first, then slowest: the problems with a wrong try or a median
    // slower than the threshold.
    std::vector<ProblemToPractise> toPractise;
    // Addition and multiplication, each only when all its problems lie within 1..12.
    std::vector<FactGrid> grids;
};

// "1 h 05 min", "12 min 30 s", "45 s".
QString durationText(std::int64_t seconds);
