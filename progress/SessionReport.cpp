#include "SessionReport.h"

#include "BuildReport.h"
#include "DrillTexts.h"
#include "HistoryStore.h"
#include "TranslatedDrillWording.h"

#include <chrono>
#include <cmath>

namespace {

constexpr std::int16_t maxCount = 32767; // the game's 16-bit counters stop here

void countUp(std::int16_t &counter) {
    if (counter < maxCount) {
        ++counter;
    }
}

std::chrono::year_month_day dayOf(const QDate &date) {
    return std::chrono::year_month_day{std::chrono::year{date.year()},
                                       std::chrono::month{static_cast<unsigned>(date.month())},
                                       std::chrono::day{static_cast<unsigned>(date.day())}};
}

} // namespace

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

    const std::int32_t judged = std::int32_t{rightCount} + wrongCount;
    const double percent = static_cast<double>(rightCount) / judged * 100.0;
    const std::string score =
        DrillTexts::scoreText(static_cast<long long>(std::nearbyint(percent)));
    return BuildReport(dayOf(last->at.date()), drillLog, probCount, rightCount, wrongCount, score,
                       last->clock.toStdString());
}

std::optional<std::string> sessionReport(HistoryStore &store, std::int64_t session) {
    return sessionReport(store.problems(session), store.entries(session));
}
