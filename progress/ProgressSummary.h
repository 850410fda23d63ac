#pragma once

#include "FactGrid.h"
#include "JournalEntry.h"
#include "OpType.h"
#include "ProblemToPractise.h"

#include <QDate>

#include <cstdint>
#include <optional>
#include <vector>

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

// The seconds of a drill clock text: "03.27" is 3 min 27 s; nothing for a text that is none.
std::optional<std::int64_t> clockSeconds(const QString &clock);
// The median of the values (the mean of the middle two for an even count); none for none.
std::optional<std::int64_t> median(std::vector<std::int64_t> values);
// "1 h 05 min", "12 min 30 s", "45 s".
QString durationText(std::int64_t seconds);
