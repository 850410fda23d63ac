/*
 * Keeps the column lists of the selects next to the code that reads their rows back into journal
 * records. The readers go by position, not by name: a column added, dropped or moved in a list
 * shifts the numbers in its reader, and a change to a shared piece, such as the two columns of a
 * time or the six of the ranges, shifts whatever follows it. They take the query's current row, so
 * next() must have succeeded before.
 */
#include "ClassRows.h"

#include "JournalCodes.h"

#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

namespace {

// login, computer, local_session and local_id fill columns 0 to 3 of an answer's row, so its time
// begins at 4.
constexpr int firstOwnColumn = 4;

OpType operationOf(const QSqlQuery &query, int column) {
    return operationOfCode(query.value(column).toString().toStdString());
}

// A null or unreadable value comes out as 0; a number beyond 16 bits does not survive the cast.
std::int16_t shortOf(const QSqlQuery &query, int column) {
    return static_cast<std::int16_t>(query.value(column).toInt());
}

// The six bounds, lowest first for each operation in button order.
QString rangeColumnList() {
    return QStringLiteral("add_low, add_high, minus_low, minus_high, multi_low, multi_high");
}

// The list has each low bound before its high one, while the record names the high one first,
// hence the crossed offsets: with first = 5, addLow is column 5 and addHigh column 6.
DrillRanges rangesOf(const QSqlQuery &query, int first) {
    return {.addHigh = shortOf(query, first + 1),
            .addLow = shortOf(query, first),
            .minusHigh = shortOf(query, first + 3),
            .minusLow = shortOf(query, first + 2),
            .multiHigh = shortOf(query, first + 5),
            .multiLow = shortOf(query, first + 4)};
}

} // namespace

namespace ClassRows {

QString timeColumns(const char *at, const char *offset) {
    return QStringLiteral("(extract(epoch FROM %1) * 1000)::bigint, %2")
        .arg(QLatin1String(at), QLatin1String(offset));
}

// The instant and its offset in seconds give the child's local time: 1500 with 3600 is
// 01:00:01.500 on 1 January 1970.
QDateTime timeOf(const QSqlQuery &query, int first) {
    return QDateTime::fromMSecsSinceEpoch(query.value(first).toLongLong(),
                                          QTimeZone(query.value(first + 1).toInt()));
}

QString answerColumns() {
    return QStringLiteral("login, computer, local_session, local_id, ") +
           timeColumns("at", "at_offset_s") +
           QStringLiteral(", operation, drawn_as, num1, num2, typed, expected, verdict, try, "
                          "clock, think_ms, answer_ms");
}

// For a solve the typed text, the try and the times are not read, and its result is the `expected`
// column. Of the other verdicts, whatever is not the code for correct is read as Wrong.
JournalEntry entryOf(const QSqlQuery &query) {
    const int c = firstOwnColumn;
    const std::int64_t session = query.value(answerSession).toLongLong();
    const QDateTime at = timeOf(query, c);
    const OpType op = operationOf(query, c + 2);
    const OpType drawnAs = operationOf(query, c + 3);
    const QString verdict = query.value(c + 8).toString();
    if (verdict == QLatin1String(solvedCode.data(), static_cast<qsizetype>(solvedCode.size()))) {
        return SolvedProblem{.session = session,
                             .at = at,
                             .op = op,
                             .drawnAs = drawnAs,
                             .num1 = shortOf(query, c + 4),
                             .num2 = shortOf(query, c + 5),
                             .result = query.value(c + 7).toInt(),
                             .clock = query.value(c + 10).toString()};
    }
    // A null think time is kept apart from 0, so that a median can leave it out.
    const QVariant thinkMs = query.value(c + 11);
    return JudgedAnswer{
        .session = session,
        .at = at,
        .op = op,
        .drawnAs = drawnAs,
        .num1 = shortOf(query, c + 4),
        .num2 = shortOf(query, c + 5),
        .typed = query.value(c + 6).toString(),
        .expected = query.value(c + 7).toInt(),
        .verdict =
            verdict == QLatin1String(correctCode.data(), static_cast<qsizetype>(correctCode.size()))
                ? Verdict::Correct
                : Verdict::Wrong,
        .tryNumber = query.value(c + 9).toInt(),
        .clock = query.value(c + 10).toString(),
        .thinkMs =
            thinkMs.isNull() ? std::nullopt : std::optional<std::int64_t>(thinkMs.toLongLong()),
        .answerMs = query.value(c + 12).toLongLong()};
}

QString sessionColumns() {
    return QStringLiteral("computer, local_id, ") + timeColumns("started_at", "started_offset_s") +
           QStringLiteral(", cause, ") + rangeColumnList();
}

// Column 0, the computer, does not go into the record; a caller who needs it reads it from the
// query.
JournalSession sessionOf(const QSqlQuery &query) {
    return {.id = query.value(1).toLongLong(),
            .startedAt = timeOf(query, 2),
            .cause = causeOfCode(query.value(4).toString().toStdString()),
            .ranges = rangesOf(query, 5)};
}

// The first columns of a record of a session: its computer, its session, its time.
QString inSessionColumns() {
    return QStringLiteral("computer, local_session, ") + timeColumns("at", "at_offset_s");
}

QString problemColumns() {
    return inSessionColumns() + QStringLiteral(", operation, num1, num2, prob_count, clock");
}

DrawnProblem problemOf(const QSqlQuery &query) {
    return {.session = query.value(1).toLongLong(),
            .at = timeOf(query, 2),
            .op = operationOf(query, 4),
            .num1 = shortOf(query, 5),
            .num2 = shortOf(query, 6),
            .probCount = shortOf(query, 7),
            .clock = query.value(8).toString()};
}

QString rangeChangeColumns() {
    return inSessionColumns() + QStringLiteral(", ") + rangeColumnList();
}

// The time takes columns 2 and 3, so the ranges start at 4, one earlier than a session's, which
// has its cause in between.
RangeChange rangeChangeOf(const QSqlQuery &query) {
    return {.session = query.value(1).toLongLong(),
            .at = timeOf(query, 2),
            .ranges = rangesOf(query, 4)};
}

} // namespace ClassRows
