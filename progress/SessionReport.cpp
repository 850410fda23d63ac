#include "SessionReport.h"

#include "BuildReport.h"
#include "DrillSession.h"
#include "DrillTexts.h"
#include "HistoryStore.h"
#include "ReportDay.h"
#include "TranslatedDrillWording.h"

std::optional<std::string> sessionReport(const std::vector<DrawnProblem> &problems,
                                         const std::vector<JournalEntry> &entries) {
    // In the progress window's language, as the rest of the report.
    const TranslatedDrillWording words;
    std::string drillLog;
    std::int16_t rightCount = 0;
    std::int16_t wrongCount = 0;
    const JudgedAnswer *last = nullptr;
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
        last = answer;
    }
    if (last == nullptr) {
        return std::nullopt;
    }

    std::int16_t probCount = 0;
    for (const DrawnProblem &problem : problems) {
        if (problem.at < last->at) {
            probCount = problem.probCount;
        }
    }
    if (last->verdict == Verdict::Correct) {
        countUp(probCount);
    }

    return BuildReport(reportDay(last->at.date()), drillLog, probCount, rightCount, wrongCount,
                       DrillTexts::percentScoreText(rightCount, wrongCount),
                       last->clock.toStdString());
}

std::optional<std::string> sessionReport(HistoryStore &store, std::int64_t session) {
    return sessionReport(store.problems(session), store.entries(session));
}
