#include "SessionReport.h"

#include "BuildReport.h"
#include "DrillSession.h"
#include "DrillTexts.h"
#include "HistoryStore.h"
#include "ReportDay.h"
#include "TranslatedDrillWording.h"

#include <algorithm>

std::optional<std::string> sessionReport(const std::vector<DrawnProblem> &problems,
                                         const std::vector<JournalEntry> &entries) {
    // In the progress window's language, as the rest of the report.
    const TranslatedDrillWording words;
    std::string drillLog;
    std::int16_t rightCount = 0;
    std::int16_t wrongCount = 0;
    for (const JournalEntry &entry : entries) {
        const auto *answer = std::get_if<JudgedAnswer>(&entry);
        if (answer == nullptr) {
            continue;
        }
        const bool correct = answer->verdict == Verdict::Correct;
        // The game judges an empty answer as 0 and logs it so.
        const std::string typed = answer->typed.isEmpty() ? "0" : answer->typed.toStdString();
        drillLog += DrillTexts::logLine(answer->num1, answer->op, answer->num2, typed, correct,
                                        answer->clock.toStdString(), words);
        countUp(correct ? rightCount : wrongCount);
    }
    if (rightCount + wrongCount == 0) {
        return std::nullopt;
    }

    // The last entry and its clock and time; a later draw, when there is one, instead.
    const auto [lastAt, lastClock] = std::visit(
        [](const auto &e) { return std::pair<QDateTime, QString>(e.at, e.clock); }, entries.back());
    QDateTime at = lastAt;
    QString clock = lastClock;
    // Problems are numbered per session, so the highest number drawn is the game's count.
    std::int16_t probCount = 0;
    for (const DrawnProblem &problem : problems) {
        probCount = std::max(probCount, problem.probCount);
    }
    if (!problems.empty()) {
        const DrawnProblem &latest = problems.back();
        if (latest.at >= lastAt) {
            at = latest.at;
            clock = latest.clock.isEmpty() ? lastClock : latest.clock;
        }
    }

    return BuildReport(reportDay(at.date()), drillLog, probCount, rightCount, wrongCount,
                       DrillTexts::percentScoreText(rightCount, wrongCount), clock.toStdString());
}

std::optional<std::string> sessionReport(HistoryStore &store, std::int64_t session) {
    return sessionReport(store.problems(session), store.entries(session));
}
