#include "ProgressSummary.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

struct FactKey {
    std::int16_t low;
    std::int16_t high;
    auto operator<=>(const FactKey &) const = default;
};

FactKey factOf(std::int16_t a, std::int16_t b) {
    return {std::min(a, b), std::max(a, b)};
}

// One try at a fact: right or not, and how long it took.
struct FactTry {
    bool correct;
    std::int64_t answerMs;
};

Fluency fluencyOf(const std::vector<FactTry> &tries, int thresholdMs) {
    if (tries.empty()) {
        return Fluency::NotMet;
    }
    const auto first = tries.size() > ProgressSummary::latestTries
                           ? tries.end() - ProgressSummary::latestTries
                           : tries.begin();
    bool slow = false;
    for (auto it = first; it != tries.end(); ++it) {
        if (!it->correct) {
            return Fluency::Wrong;
        }
        slow = slow || it->answerMs > thresholdMs;
    }
    return slow ? Fluency::Slow : Fluency::Fluent;
}

} // namespace

std::optional<double> ProgressSummary::DayFigures::accuracy() const {
    if (judged == 0) {
        return std::nullopt;
    }
    return 100.0 * correct / judged;
}

std::optional<std::int64_t> clockSeconds(const QString &clock) {
    const qsizetype point = clock.indexOf(QLatin1Char('.'));
    if (point < 0) {
        return std::nullopt;
    }
    bool minutesOk = false;
    bool secondsOk = false;
    const qint64 minutes = clock.left(point).toLongLong(&minutesOk);
    const qint64 seconds = clock.mid(point + 1).toLongLong(&secondsOk);
    if (!minutesOk || !secondsOk) {
        return std::nullopt;
    }
    return minutes * 60 + seconds;
}

std::optional<std::int64_t> median(std::vector<std::int64_t> values) {
    if (values.empty()) {
        return std::nullopt;
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    if (values.size() % 2 == 1) {
        return values[mid];
    }
    return (values[mid - 1] + values[mid]) / 2;
}

QString durationText(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t rest = seconds % 60;
    if (hours > 0) {
        return QStringLiteral("%1 h %2 min").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
    }
    if (minutes > 0) {
        return QStringLiteral("%1 min %2 s").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1 s").arg(rest);
}

ProgressSummary ProgressSummary::of(const std::vector<JournalEntry> &entries,
                                    int fluencyThresholdMs) {
    ProgressSummary summary;
    std::map<OpType, std::vector<std::int64_t>> correctMs;
    std::map<OpType, OperationFigures> byOperation;
    std::map<QDate, DayFigures> byDay;
    std::map<QDate, std::vector<std::int64_t>> dayCorrectMs;
    std::map<std::int64_t, QString> lastClock; // per session
    using ProblemKey = std::tuple<OpType, std::int16_t, std::int16_t>;
    std::map<ProblemKey, ProblemToPractise> problems;
    std::map<ProblemKey, std::vector<std::int64_t>> problemMs;
    std::map<OpType, std::map<FactKey, std::vector<FactTry>>> facts;
    std::set<OpType> outsideGrid;

    for (const JournalEntry &entry : entries) {
        ++summary.answers;
        std::visit(
            [&](const auto &e) {
                const QDate day = e.at.date();
                DayFigures &dayFigures = byDay[day];
                dayFigures.day = day;
                lastClock[e.session] = e.clock;
                if (!FactGrid::inGrid(e.num1) || !FactGrid::inGrid(e.num2)) {
                    outsideGrid.insert(e.op);
                }
                std::vector<FactTry> &factTries = facts[e.op][factOf(e.num1, e.num2)];
                using Entry = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<Entry, JudgedAnswer>) {
                    const bool correct = e.verdict == Verdict::Correct;
                    OperationFigures &op = byOperation[e.op];
                    op.op = e.op;
                    ++op.judged;
                    ++dayFigures.judged;
                    if (correct) {
                        ++op.correct;
                        ++dayFigures.correct;
                        ++dayFigures.problemsDone;
                        ++summary.problemsDone;
                        correctMs[e.op].push_back(e.answerMs);
                        dayCorrectMs[day].push_back(e.answerMs);
                    }
                    const ProblemKey key{e.op, e.num1, e.num2};
                    ProblemToPractise &problem = problems[key];
                    problem.op = e.op;
                    problem.num1 = e.num1;
                    problem.num2 = e.num2;
                    ++problem.tries;
                    problem.wrong += correct ? 0 : 1;
                    problemMs[key].push_back(e.answerMs);
                    factTries.push_back({correct, e.answerMs});
                } else {
                    // A solve finishes the problem, with help: for fluency it is no right try.
                    ++dayFigures.problemsDone;
                    ++summary.problemsDone;
                    factTries.push_back({false, 0});
                }
            },
            entry);
    }

    summary.daysPractised = static_cast<int>(byDay.size());
    for (const auto &[session, clock] : lastClock) {
        summary.drillSeconds += clockSeconds(clock).value_or(0);
    }
    for (const OpType op : ::operations) {
        OperationFigures figures = byOperation[op];
        figures.op = op;
        figures.medianCorrectMs = median(correctMs[op]);
        summary.operations.push_back(figures);
    }
    for (auto &[day, figures] : byDay) {
        figures.medianCorrectMs = median(dayCorrectMs[day]);
        summary.days.push_back(figures);
    }
    for (auto &[key, problem] : problems) {
        problem.medianAnswerMs = median(problemMs[key]).value_or(0);
        if (problem.wrong > 0 || problem.medianAnswerMs > fluencyThresholdMs) {
            summary.toPractise.push_back(problem);
        }
    }
    std::stable_sort(summary.toPractise.begin(), summary.toPractise.end(),
                     [](const ProblemToPractise &a, const ProblemToPractise &b) {
                         return std::tie(b.wrong, b.medianAnswerMs) <
                                std::tie(a.wrong, a.medianAnswerMs);
                     });
    if (summary.toPractise.size() > practiseCount) {
        summary.toPractise.resize(practiseCount);
    }
    for (const OpType op : {OpType::Add, OpType::Multi}) {
        if (!facts.contains(op) || outsideGrid.contains(op)) {
            continue;
        }
        FactGrid grid;
        grid.op = op;
        for (int a = 1; a <= FactGrid::size; ++a) {
            for (int b = 1; b <= FactGrid::size; ++b) {
                const auto found = facts[op].find(
                    factOf(static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)));
                grid.cells[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)] =
                    found == facts[op].end() ? Fluency::NotMet
                                             : fluencyOf(found->second, fluencyThresholdMs);
            }
        }
        summary.grids.push_back(grid);
    }
    return summary;
}
