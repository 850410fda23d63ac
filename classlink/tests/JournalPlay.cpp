/*
 * Writes a drill into the store with contents that follow from the number of the draw alone, so
 * that tests can work out what must arrive elsewhere. begin() opens the session that answer() and
 * changeRanges() write to, so it comes first. The public counts run on across sessions and are
 * compared with the rows found later; they hold as long as each call returned true.
 */
#include "JournalPlay.h"

#include <QTimeZone>

// The offset is fixed at one hour, whatever the machine's zone or the season, so a test can expect
// 3600 seconds in each row.
QDateTime JournalPlay::now() const {
    // The local time with its offset, as the game stamps it.
    return QDateTime::currentDateTime().toTimeZone(QTimeZone(3600));
}

bool JournalPlay::begin() {
    const DrillRanges ranges{
        .addHigh = 25, .addLow = 5, .minusHigh = 30, .minusLow = 2, .multiHigh = 12, .multiLow = 3};
    const std::optional<std::int64_t> id =
        store.beginSession(now(), SessionCause::ProgramStart, ranges, child);
    if (!id) {
        return false;
    }
    session = *id;
    // The draws start again with each session, and with them the pattern of wrong and solved
    // problems.
    drawn = 0;
    ++sessions;
    return true;
}

bool JournalPlay::answer() {
    ++drawn;
    // num1 runs from 3 to 11: draw 1 gives 4 + 7, draw 9 gives 3 + 7. The sum therefore lies
    // between 10 and 18.
    const auto num1 = static_cast<std::int16_t>(3 + drawn % 9);
    const std::int16_t num2 = 7;
    const QString clock = QStringLiteral("00.%1").arg(drawn % 60, 2, 10, QLatin1Char('0'));
    if (store.recordProblem({.session = session,
                             .at = now(),
                             .op = OpType::Add,
                             .num1 = num1,
                             .num2 = num2,
                             .probCount = static_cast<std::int16_t>(drawn),
                             .clock = clock}) != JournalStatus::Ok) {
        return false;
    }
    ++problems;
    // Looked at before the wrong answers, so draw 15 is solved and has no wrong try. Twelve draws
    // give 2 solves (5 and 10), 4 wrong answers (3, 6, 9 and 12) and 10 right ones, 16 answers in
    // all.
    if (drawn % 5 == 0) {
        ++answers;
        return store.recordSolve({.session = session,
                                  .at = now(),
                                  .op = OpType::Add,
                                  .drawnAs = OpType::Add,
                                  .num1 = num1,
                                  .num2 = num2,
                                  .result = num1 + num2,
                                  .clock = clock}) == JournalStatus::Ok;
    }
    const auto judged = [&](const QString &typed, Verdict verdict, int tryNumber) {
        ++answers;
        return store.recordAnswer({.session = session,
                                   .at = now(),
                                   .op = OpType::Add,
                                   .drawnAs = OpType::Add,
                                   .num1 = num1,
                                   .num2 = num2,
                                   .typed = typed,
                                   .expected = num1 + num2,
                                   .verdict = verdict,
                                   .tryNumber = tryNumber,
                                   .clock = clock,
                                   .thinkMs = 800 + drawn,
                                   .answerMs = 1200 + drawn}) == JournalStatus::Ok;
    };
    // The sum is at least 10, so 007 is wrong for every draw; its zeros show whether the typed
    // text is kept as text.
    if (drawn % 3 == 0 && !judged(QStringLiteral("007"), Verdict::Wrong, 1)) {
        return false;
    }
    // The right answer is the second try only where a wrong one came before it.
    return judged(QString::number(num1 + num2), Verdict::Correct, drawn % 3 == 0 ? 2 : 1);
}

bool JournalPlay::changeRanges() {
    // Only the range for addition differs from the one begin() sets: 10 to 40 instead of 5 to 25.
    const DrillRanges ranges{.addHigh = 40,
                             .addLow = 10,
                             .minusHigh = 30,
                             .minusLow = 2,
                             .multiHigh = 12,
                             .multiLow = 3};
    if (store.recordRangeChange({.session = session, .at = now(), .ranges = ranges}) !=
        JournalStatus::Ok) {
        return false;
    }
    ++rangeChanges;
    return true;
}
