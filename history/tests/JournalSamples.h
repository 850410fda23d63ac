#pragma once

#include "JudgedAnswer.h"

#include <QDateTime>
#include <QTimeZone>

#include <cstdint>

// The records the tests and the writer driver share.
namespace JournalSamples {

// 2026-12-22 08:15:03 at UTC+01:00, plus whole seconds.
inline QDateTime morning(int seconds = 0, int offsetSeconds = 3600) {
    return QDateTime(QDate(2026, 12, 22), QTime(8, 15, 3), QTimeZone(offsetSeconds))
        .addSecs(seconds);
}

// The n-th right answer to 7 + 5 in a session.
inline JudgedAnswer answer(std::int64_t session, int n) {
    return {.session = session,
            .at = morning(n),
            .op = OpType::Add,
            .drawnAs = OpType::Add,
            .num1 = 7,
            .num2 = 5,
            .typed = QStringLiteral("12"),
            .expected = 12,
            .verdict = Verdict::Correct,
            .tryNumber = 1,
            .clock = QStringLiteral("00.01"),
            .thinkMs = 900,
            .answerMs = 1400};
}

} // namespace JournalSamples
