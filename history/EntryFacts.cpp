/*
 * Reduces a journal entry, whichever alternative of the variant it holds, to its plain facts, and
 * reads the clock text this needs into seconds.
 */
#include "EntryFacts.h"

#include <type_traits>
#include <variant>

EntryFacts factsOf(const JournalEntry &entry) {
    return std::visit(
        [](const auto &e) {
            // Filled as for a solve; a clock text that cannot be read counts as 0 seconds.
            EntryFacts facts{.session = e.session,
                             .atUtcMs = e.at.toMSecsSinceEpoch(),
                             .clockSeconds = clockSeconds(e.clock).value_or(0),
                             .localDay = e.at.date().toJulianDay(),
                             .num1 = e.num1,
                             .num2 = e.num2,
                             .op = e.op,
                             .kind = EntryFacts::Kind::Solved,
                             .neverDrawn = e.drawnAs == OpType::None};
            // Decided at compile time, since the lambda is also built for the other alternative,
            // which need not have these members.
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, JudgedAnswer>) {
                facts.answerMs = e.answerMs;
                facts.kind = e.verdict == Verdict::Correct ? EntryFacts::Kind::Correct
                                                           : EntryFacts::Kind::Wrong;
                facts.nothingTyped = e.typed.isEmpty();
            }
            return facts;
        },
        entry);
}

std::optional<std::int64_t> clockSeconds(const QString &clock) {
    const qsizetype point = clock.indexOf(QLatin1Char('.'));
    if (point < 0) {
        return std::nullopt;
    }
    // Both halves must be whole numbers: "03.27" gives 3 * 60 + 27 = 207, while "3." or "1.2.3"
    // gives nothing. Seconds above 59 are not refused.
    bool minutesOk = false;
    bool secondsOk = false;
    const qint64 minutes = clock.left(point).toLongLong(&minutesOk);
    const qint64 seconds = clock.mid(point + 1).toLongLong(&secondsOk);
    if (!minutesOk || !secondsOk) {
        return std::nullopt;
    }
    return minutes * 60 + seconds;
}
