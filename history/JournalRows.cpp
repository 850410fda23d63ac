/*
 * Turns journal values into rows of the SQLite file and back, and packs the facts of an entry into
 * the bytes of a digest. Each insert text has a bind function that adds its values by position,
 * and each select text has a function that reads the columns by number, so the two of a pair must
 * change together. Times go through isoWithOffset() on the way in and timeOf() on the way out,
 * which keeps the local date of the writing. The facts taken from an entry in memory pass through
 * the same conversions, so that they equal those read back from its row.
 */
#include "JournalRows.h"

#include "JournalCodes.h"

#include <QSqlQuery>
#include <QVariant>

#include <optional>

namespace JournalRows {

namespace {

// Fills two placeholders, so every insert must name the text column and its UTC milliseconds side
// by side, in this order. The text keeps the local date and offset; the number compares rightly
// between rows written under different offsets.
void bindTime(QSqlQuery &query, const QDateTime &at) {
    query.addBindValue(isoWithOffset(at, true));
    query.addBindValue(at.toMSecsSinceEpoch());
}

// Adds low before high for each operation. The order of `operations` must therefore be that of
// rangeColumns(): add, minus, multi. Another order would store the bounds under the wrong
// operation without any SQL error.
void bindRanges(QSqlQuery &query, const DrillRanges &ranges) {
    for (const OpType op : operations) {
        const auto [low, high] = ranges.bounds(op);
        query.addBindValue(low);
        query.addBindValue(high);
    }
}

// The operation whose code a column holds.
OpType operationIn(const QSqlQuery &query, int column) {
    // A NULL or an unknown word comes out as OpType::None, as operationOfCode() finds no match for
    // it.
    return operationOfCode(query.value(column).toString().toStdString());
}

// A null value that still has an integer type; it is bound as SQL NULL, which stays distinct from
// a stored 0.
QVariant nullInt() {
    return QVariant(QMetaType::fromType<qlonglong>());
}

// The digest's numbers are LEB128 varints, signed ones zigzagged first, so that
// the usual entry takes some seventeen bytes.
void putVarint(QByteArray &out, std::uint64_t value) {
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02,
    // and anything below 128 takes one byte.
    while (value >= 0x80) {
        out.append(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.append(static_cast<char>(value));
}

void putSigned(QByteArray &out, std::int64_t value) {
    // Zigzag puts the sign in the lowest bit, so small negatives stay short: 0, -1, 1, -2 become
    // 0, 1, 2, 3. Without it -1 would have all 64 bits set and take ten bytes. The cast comes
    // before the left shift so that the shift is done on an unsigned value.
    putVarint(out,
              (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

// The place of the operation in DigestReader::digestOps, which is what the digest stores; an
// operation not in that table gets 0.
int digestOpIndex(OpType op) {
    for (int i = 0; i < 4; ++i) {
        if (DigestReader::digestOps[i] == op) {
            return i;
        }
    }
    return 0;
}

template <typename Entry> EntryFacts factsAsWritten(const Entry &entry) {
    // The day and the operation are then replaced by what a reader of the row would get, so that a
    // digest entry and factsOfRow() agree on the same answer.
    EntryFacts facts = factsOf(JournalEntry(entry));
    facts.localDay = writtenDay(entry.at);
    // There and back through the stored word: a value without a word of its own is written as
    // "none" and so becomes OpType::None here too.
    facts.op = operationOfCode(operationCode(entry.op));
    return facts;
}

} // namespace

QDateTime timeOf(const QString &stamp) {
    // By the fixed places of its digits, "2026-12-22T08:15:03.250+01:00", and anything
    // else through Qt's ISO reader: Qt's reader takes microseconds a row, which a
    // history of a million answers feels.
    const auto digits = [&](qsizetype first, qsizetype count, int &out) {
        // Reads `count` decimal digits from `first` on, and gives false at the first character
        // that is not one. It does not check the length, so the caller must.
        out = 0;
        for (qsizetype i = first; i < first + count; ++i) {
            const char16_t c = stamp[i].unicode();
            if (c < u'0' || c > u'9') {
                return false;
            }
            out = out * 10 + (c - u'0');
        }
        return true;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0, offsetHours = 0,
        offsetMinutes = 0;
    // The size is tested first, and && stops at the first failure, so no index below can run past
    // the end of a shorter stamp.
    const bool fixedShape = stamp.size() == 29 && stamp[4] == u'-' && stamp[7] == u'-' &&
                            stamp[10] == u'T' && stamp[13] == u':' && stamp[16] == u':' &&
                            stamp[19] == u'.' && (stamp[23] == u'+' || stamp[23] == u'-') &&
                            stamp[26] == u':' && digits(0, 4, year) && digits(5, 2, month) &&
                            digits(8, 2, day) && digits(11, 2, hour) && digits(14, 2, minute) &&
                            digits(17, 2, second) && digits(20, 3, ms) &&
                            digits(24, 2, offsetHours) && digits(27, 2, offsetMinutes);
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, ms);
    // A stamp of another shape, such as one without milliseconds, lands here, and so does one
    // whose digits make no real date or time, such as month 13.
    if (!fixedShape || !date.isValid() || !time.isValid()) {
        return QDateTime::fromString(stamp, Qt::ISODateWithMs);
    }
    // In seconds, with the sign applied to hours and minutes together: "-05:30" gives -(5 * 3600 +
    // 30 * 60) = -19800.
    const int offset = (stamp[23] == u'-' ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
    // Keeps the offset of the stamp instead of converting to the zone of this machine, so date()
    // is the day the writer saw on the calendar.
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

QString localDaySql(const QString &at) {
    // Takes the local date from the first ten characters of the stamp. SQLite's julianday() of a
    // midnight ends in .5, so adding a half gives the whole number that QDate::toJulianDay() has:
    // 2000-01-01 is 2451544.5 and becomes 2451545. `at` is put in as SQL, so it must be a column
    // or an expression.
    return QStringLiteral("CAST(julianday(substr(%1, 1, 10)) + 0.5 AS INTEGER)").arg(at);
}

QString text(std::string_view code) {
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

QString isoWithOffset(const QDateTime &at, bool withMs) {
    const int offset = at.offsetFromUtc();
    // The same instant under a fixed offset, so that the digits printed and the offset added below
    // belong together.
    const QDateTime local = at.toOffsetFromUtc(offset);
    // With milliseconds and a four-digit year the result has the 29 characters that timeOf() reads
    // by place; without them it goes through Qt's reader.
    QString out = local.toString(withMs ? QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")
                                        : QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    // The sign is taken off before dividing and written on its own: -19800 seconds become 330
    // minutes, then "-05:30".
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    out += QLatin1Char(offset < 0 ? '-' : '+');
    out += QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return out;
}

QString rangeColumns() {
    // The one place for this order; bindRanges() and rangesOf() both count on it.
    return QStringLiteral("add_low, add_high, minus_low, minus_high, multi_low, multi_high");
}

DrillRanges rangesOf(const QSqlQuery &query, int first) {
    // `first` is the column of add_low, and the other five follow it. The numbers below look
    // crossed because the fields must be named in the order DrillRanges declares them, high before
    // low, while the columns have low first.
    const auto value = [&](int i) {
        return static_cast<std::int16_t>(query.value(first + i).toInt());
    };
    return {.addHigh = value(1),
            .addLow = value(0),
            .minusHigh = value(3),
            .minusLow = value(2),
            .multiHigh = value(5),
            .multiLow = value(4)};
}

// The new id is one above the larger of the highest id present and the one noted in the options:
// with 7 present and 9 noted it is 10. An empty table with no such option gives 1, as each missing
// value counts as 0.
QString insertSessionSql() {
    // The id follows every id given before, those of a child's erased sessions too
    // (sessionsErasedUpTo): a session of the erased child that a running game still
    // writes into must not be found again as another child's.
    return QStringLiteral("INSERT INTO sessions (id, started_at, started_utc_ms, cause, ") +
           rangeColumns() +
           QStringLiteral(", child) VALUES ((SELECT max(coalesce(max(id), 0), coalesce((SELECT "
                          "CAST(value AS INTEGER) FROM options WHERE name = '%1'), 0)) + 1 FROM "
                          "sessions), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
               .arg(QLatin1String(sessionsErasedUpTo));
}

// Fills the ten placeholders of insertSessionSql(); the id has none, as the statement works it out
// itself.
void bindSession(QSqlQuery &query, const QDateTime &startedAt, SessionCause cause,
                 const DrillRanges &ranges, int child) {
    bindTime(query, startedAt);
    query.addBindValue(text(causeCode(cause)));
    bindRanges(query, ranges);
    query.addBindValue(child);
}

QString insertRangeChangeSql() {
    return QStringLiteral("INSERT INTO range_changes (session, at, at_utc_ms, ") + rangeColumns() +
           QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
}

void bindRangeChange(QSqlQuery &query, const RangeChange &change) {
    query.addBindValue(static_cast<qint64>(change.session));
    bindTime(query, change.at);
    bindRanges(query, change.ranges);
}

QString insertProblemSql() {
    return QStringLiteral("INSERT INTO problems (session, at, at_utc_ms, operation, num1, "
                          "num2, prob_count, clock) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
}

void bindProblem(QSqlQuery &query, const DrawnProblem &problem) {
    query.addBindValue(static_cast<qint64>(problem.session));
    bindTime(query, problem.at);
    query.addBindValue(text(operationCode(problem.op)));
    query.addBindValue(problem.num1);
    query.addBindValue(problem.num2);
    query.addBindValue(problem.probCount);
    // An empty clock is stored as NULL, which problemOf() reads back as an empty string.
    query.addBindValue(problem.clock.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                               : QVariant(problem.clock));
}

// Without the clock a NULL takes its place, so the column numbers in problemOf() hold either way.
// The text ends in a space, ready for a WHERE or ORDER BY.
QString selectProblemsSql(bool withClock) {
    return QStringLiteral(
               "SELECT session, at, operation, num1, num2, prob_count, %1 FROM problems ")
        .arg(withClock ? QStringLiteral("clock") : QStringLiteral("NULL"));
}

DrawnProblem problemOf(const QSqlQuery &query) {
    return {.session = query.value(0).toLongLong(),
            .at = timeOf(query.value(1).toString()),
            .op = operationIn(query, 2),
            .num1 = static_cast<std::int16_t>(query.value(3).toInt()),
            .num2 = static_cast<std::int16_t>(query.value(4).toInt()),
            .probCount = static_cast<std::int16_t>(query.value(5).toInt()),
            .clock = query.value(6).toString()};
}

QString selectEntriesSql() {
    return QStringLiteral("SELECT session, at, operation, drawn_as, num1, num2, typed, expected, "
                          "verdict, try, clock, think_ms, answer_ms FROM answers ");
}

// Reads the columns by their place in selectEntriesSql(). The verdict decides which of the two
// types comes out, and `expected` holds the result when the row is a solve.
JournalEntry entryOf(const QSqlQuery &query) {
    const auto int16 = [&](int column) {
        return static_cast<std::int16_t>(query.value(column).toInt());
    };
    const QString verdict = query.value(8).toString();
    if (verdict == text(solvedCode)) {
        return SolvedProblem{.session = query.value(0).toLongLong(),
                             .at = timeOf(query.value(1).toString()),
                             .op = operationIn(query, 2),
                             .drawnAs = operationIn(query, 3),
                             .num1 = int16(4),
                             .num2 = int16(5),
                             .result = query.value(7).toInt(),
                             .clock = query.value(10).toString()};
    }
    // NULL has to be tested for, since toLongLong() would turn it into 0, a think time of no
    // length instead of none.
    std::optional<std::int64_t> thinkMs;
    if (!query.value(11).isNull()) {
        thinkMs = query.value(11).toLongLong();
    }
    return JudgedAnswer{.session = query.value(0).toLongLong(),
                        .at = timeOf(query.value(1).toString()),
                        .op = operationIn(query, 2),
                        .drawnAs = operationIn(query, 3),
                        .num1 = int16(4),
                        .num2 = int16(5),
                        .typed = query.value(6).toString(),
                        .expected = query.value(7).toInt(),
                        .verdict = verdict == text(correctCode) ? Verdict::Correct : Verdict::Wrong,
                        .tryNumber = query.value(9).toInt(),
                        .clock = query.value(10).toString(),
                        .thinkMs = thinkMs,
                        .answerMs = query.value(12).toLongLong()};
}

// Column 0, the id, is not read by factsOfRow(); it is there for callers that need the row number.
QString factColumns() {
    return QStringLiteral("SELECT id, session, at, at_utc_ms, operation, num1, num2, verdict, "
                          "clock, answer_ms, typed, drawn_as FROM answers ");
}

// Must give the same facts as writtenFacts() gives for the entry when it is written. A solve has
// no answer time and counts 0, a clock that cannot be read counts 0 too, and the day comes from
// the local stamp, not from at_utc_ms.
EntryFacts factsOfRow(const QSqlQuery &row) {
    const QString verdict = row.value(7).toString();
    const bool solved = verdict == text(solvedCode);
    return {.session = row.value(1).toLongLong(),
            .atUtcMs = row.value(3).toLongLong(),
            .answerMs = solved ? 0 : row.value(9).toLongLong(),
            .clockSeconds = clockSeconds(row.value(8).toString()).value_or(0),
            .localDay = timeOf(row.value(2).toString()).date().toJulianDay(),
            .num1 = static_cast<std::int16_t>(row.value(5).toInt()),
            .num2 = static_cast<std::int16_t>(row.value(6).toInt()),
            .op = operationIn(row, 4),
            .kind = solved                         ? EntryFacts::Kind::Solved
                    : verdict == text(correctCode) ? EntryFacts::Kind::Correct
                                                   : EntryFacts::Kind::Wrong,
            .nothingTyped = !solved && row.value(10).toString().isEmpty(),
            .neverDrawn = operationIn(row, 11) == OpType::None};
}

// Goes through the stored text on purpose: the day is then the one timeOf() finds in the row.
std::int64_t writtenDay(const QDateTime &at) {
    return timeOf(isoWithOffset(at, true)).date().toJulianDay();
}

// Answers and solves share this statement, so bindAnswer() and bindSolve() must each add fourteen
// values in this order.
QString insertAnswerSql() {
    return QStringLiteral(
        "INSERT INTO answers (session, at, at_utc_ms, operation, drawn_as, num1, num2, typed, "
        "expected, verdict, try, clock, think_ms, answer_ms) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
}

void bindAnswer(QSqlQuery &query, const JudgedAnswer &answer) {
    query.addBindValue(static_cast<qint64>(answer.session));
    bindTime(query, answer.at);
    query.addBindValue(text(operationCode(answer.op)));
    query.addBindValue(text(operationCode(answer.drawnAs)));
    query.addBindValue(answer.num1);
    query.addBindValue(answer.num2);
    // An empty text, never NULL: NULL marks a solve, which has no typed answer.
    query.addBindValue(answer.typed.isNull() ? QStringLiteral("") : answer.typed);
    query.addBindValue(answer.expected);
    query.addBindValue(text(answer.verdict == Verdict::Correct ? correctCode : wrongCode));
    query.addBindValue(answer.tryNumber);
    query.addBindValue(answer.clock);
    // An unknown think time is stored as NULL, so that entryOf() can tell it from 0.
    query.addBindValue(answer.thinkMs ? QVariant(static_cast<qlonglong>(*answer.thinkMs))
                                      : nullInt());
    query.addBindValue(static_cast<qlonglong>(answer.answerMs));
}

// The columns a solve has no value for are still bound, as NULL; leaving one out would shift every
// later value by a column.
void bindSolve(QSqlQuery &query, const SolvedProblem &solve) {
    query.addBindValue(static_cast<qint64>(solve.session));
    bindTime(query, solve.at);
    query.addBindValue(text(operationCode(solve.op)));
    query.addBindValue(text(operationCode(solve.drawnAs)));
    query.addBindValue(solve.num1);
    query.addBindValue(solve.num2);
    query.addBindValue(QVariant(QMetaType::fromType<QString>()));
    query.addBindValue(solve.result);
    query.addBindValue(text(solvedCode));
    query.addBindValue(nullInt());
    query.addBindValue(solve.clock);
    query.addBindValue(nullInt());
    query.addBindValue(nullInt());
}

EntryFacts writtenFacts(const JudgedAnswer &answer) {
    return factsAsWritten(answer);
}

EntryFacts writtenFacts(const SolvedProblem &solve) {
    return factsAsWritten(solve);
}

// Starts a row for the session and block, or folds one more entry into it: counts are added, the
// time span widened, and the bytes put at the end without unpacking the old ones. Running it twice
// for one answer would count that answer twice, so it belongs in the same transaction as the
// answer's insert.
QString upsertDigestSql() {
    return QStringLiteral(
        "INSERT INTO answer_digests (session, block, first_utc_ms, last_utc_ms, correct, wrong, "
        "solved, data) VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (session, block) DO UPDATE SET "
        "first_utc_ms = min(first_utc_ms, excluded.first_utc_ms), "
        "last_utc_ms = max(last_utc_ms, excluded.last_utc_ms), "
        "correct = correct + excluded.correct, wrong = wrong + excluded.wrong, "
        "solved = solved + excluded.solved, "
        // || makes a text of the bytes, which the cast gives back as they are.
        "data = CAST(data || excluded.data AS BLOB)");
}

std::int64_t digestBlock(std::int64_t answerId) {
    // Whole division, so neighbouring ids share a block. If idsPerDigestRow were 100, ids 200 to
    // 299 would all be in block 2.
    return answerId / idsPerDigestRow;
}

// The reverse of digestBlock(): the first and the last id of the block, both included.
std::pair<std::int64_t, std::int64_t> digestBlockIds(std::int64_t block) {
    return {block * idsPerDigestRow, block * idsPerDigestRow + idsPerDigestRow - 1};
}

void bindDigest(QSqlQuery &query, std::int64_t answerId, const EntryFacts &facts) {
    query.addBindValue(static_cast<qint64>(facts.session));
    query.addBindValue(static_cast<qint64>(digestBlock(answerId)));
    // Bound twice, as first and as last time: a single entry spans one moment, and the upsert
    // widens the span from there.
    query.addBindValue(static_cast<qint64>(facts.atUtcMs));
    query.addBindValue(static_cast<qint64>(facts.atUtcMs));
    // One of these three is 1 and the others 0, which the upsert adds to the counts of the row.
    query.addBindValue(facts.kind == EntryFacts::Kind::Correct ? 1 : 0);
    query.addBindValue(facts.kind == EntryFacts::Kind::Wrong ? 1 : 0);
    query.addBindValue(facts.kind == EntryFacts::Kind::Solved ? 1 : 0);
    QByteArray data;
    appendDigest(data, answerId, facts);
    query.addBindValue(data);
}

// Entries follow one another with no length or separator, so a reader finds the next one only by
// unpacking every field in exactly this order. A change here makes stored digests unreadable
// unless the reader and the old rows change with it.
void appendDigest(QByteArray &data, std::int64_t answerId, const EntryFacts &facts) {
    data.append(static_cast<char>(digestOpIndex(facts.op) |
                                  static_cast<int>(facts.kind) << DigestReader::kindShift |
                                  (facts.nothingTyped ? DigestReader::nothingTypedBit : 0) |
                                  (facts.neverDrawn ? DigestReader::neverDrawnBit : 0)));
    putVarint(data, static_cast<std::uint64_t>(answerId));
    putSigned(data, facts.atUtcMs);
    // Only the distance from the UTC day is kept, which fits one byte where a full Julian day
    // takes four. At 00:30 with offset +01:00 it is still the day before in UTC, so 1 is stored.
    // The time must come earlier, as the day is worked out from it.
    putSigned(data, facts.localDay - DigestReader::utcJulianDay(facts.atUtcMs));
    putSigned(data, facts.num1);
    putSigned(data, facts.num2);
    // A solve leaves this field out altogether; the kind in the first byte tells the reader
    // whether to expect it.
    if (facts.kind != EntryFacts::Kind::Solved) {
        putSigned(data, facts.answerMs);
    }
    putSigned(data, facts.clockSeconds);
}

} // namespace JournalRows
