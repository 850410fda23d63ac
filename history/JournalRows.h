#pragma once

#include "DrawnProblem.h"
#include "EntryFacts.h"
#include "JournalEntry.h"
#include "JournalSession.h"
#include "JudgedAnswer.h"
#include "RangeChange.h"
#include "SolvedProblem.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <string_view>
#include <utility>

class QSqlQuery;

// How the journal's records become rows of its file: the insert statements and
// the values bound to them, shared by HistoryStore and HistoryBulkWriter so that
// both write exactly the same rows. Internal to the history library.
namespace JournalRows {

// A code of JournalCodes.h as a QString.
QString text(std::string_view code);

// "2026-12-22T08:15:03+01:00", with ".250" before the offset when withMs:
// the offset is always written, "+00:00" included.
QString isoWithOffset(const QDateTime &at, bool withMs);

// Reads a time as isoWithOffset writes it, with its milliseconds and offset.
QDateTime timeOf(const QString &stamp);

// The Julian day of a record's own local date, in SQL: the first ten characters of its
// time, the column or value `at`.
QString localDaySql(const QString &at);

// The six range columns, in the order bindRanges writes them.
QString rangeColumns();
// Reads six columns from `first` on, in the order bindRanges writes them.
DrillRanges rangesOf(const QSqlQuery &query, int first);

// Each statement takes its values from the bind function below it.
QString insertSessionSql();
void bindSession(QSqlQuery &query, const QDateTime &startedAt, SessionCause cause,
                 const DrillRanges &ranges, int child);
// The option that keeps the highest session id of a child whose sessions were erased.
inline constexpr char sessionsErasedUpTo[] = "sessions_erased_up_to";
QString insertRangeChangeSql();
void bindRangeChange(QSqlQuery &query, const RangeChange &change);
QString insertProblemSql();
void bindProblem(QSqlQuery &query, const DrawnProblem &problem);
// A problem as the store reads it back from the columns of selectProblemsSql, its
// clock from a column that may be NULL (journals kept without it).
QString selectProblemsSql(bool withClock);
DrawnProblem problemOf(const QSqlQuery &query);
// Judged answers and solves share the answers table; a solve is told by its verdict.
QString insertAnswerSql();
void bindAnswer(QSqlQuery &query, const JudgedAnswer &answer);
void bindSolve(QSqlQuery &query, const SolvedProblem &solve);
// A judged answer or solve as the store reads it back from the columns of
// selectEntriesSql.
QString selectEntriesSql();
JournalEntry entryOf(const QSqlQuery &query);
// The columns of an answer row that its facts are read from, and the reading: the
// answer's id comes first.
QString factColumns();
EntryFacts factsOfRow(const QSqlQuery &row);

// The digest of the answers: a row for each session and block of answer ids with
// its counts and the facts of each of its entries, packed, added to in the
// transaction that writes the entry. A block keeps a row small, however long the
// session: adding to it rewrites it whole. writtenFacts gives an entry's facts as
// the store will read its row back.
EntryFacts writtenFacts(const JudgedAnswer &answer);
EntryFacts writtenFacts(const SolvedProblem &solve);
inline constexpr std::int64_t idsPerDigestRow = 128;
std::int64_t digestBlock(std::int64_t answerId);
// The first and the last answer id of a block.
std::pair<std::int64_t, std::int64_t> digestBlockIds(std::int64_t block);
QString upsertDigestSql();
void bindDigest(QSqlQuery &query, std::int64_t answerId, const EntryFacts &facts);
// The packed form, one entry after the other: a byte of the operation, the kind and
// the two flags (nothing typed, never drawn), then LEB128 varints (zigzagged where
// signed) of the answer's row, its instant, its local day as a distance from the UTC
// day, the operands, the answer time (not for a solve) and the clock's seconds. The
// session is the row's.
void appendDigest(QByteArray &data, std::int64_t answerId, const EntryFacts &facts);

// The Julian day of a record's local date as its written time reads (isoWithOffset,
// which keeps no seconds of an offset): an answer's in its digest, a problem's in the
// row of the problems' digest, which the file keeps itself (HistoryStore's schema) for
// each session and local day, with the problems done on it.
std::int64_t writtenDay(const QDateTime &at);
// DrawnProblem::finishesOneBefore in SQL, on a row of the problems table.
inline constexpr char finishesOneBeforeSql[] = "prob_count > 1";

// Reads the packed entries of a row in the order they were written.
class DigestReader {
public:
    explicit DigestReader(const QByteArray &data)
        : p(data.constData()), end(data.constData() + data.size()) {}

    bool atEnd() const { return p == end; }
    // The next entry; false for data that is damaged. Leaves facts.session as it is.
    bool next(std::int64_t &answerId, EntryFacts &facts) {
        if (p >= end) {
            return false;
        }
        const auto tag = static_cast<std::uint8_t>(*p++);
        const unsigned kind = (tag >> kindShift) & 3;
        if (kind > static_cast<unsigned>(EntryFacts::Kind::Solved) || tag >> flagsEnd != 0) {
            return false;
        }
        facts.op = digestOps[tag & 3];
        facts.kind = static_cast<EntryFacts::Kind>(kind);
        facts.nothingTyped = (tag & nothingTypedBit) != 0;
        facts.neverDrawn = (tag & neverDrawnBit) != 0;
        std::uint64_t id = 0;
        std::int64_t dayShift = 0;
        std::int64_t num1 = 0;
        std::int64_t num2 = 0;
        facts.answerMs = 0;
        if (!varint(id) || !signedVarint(facts.atUtcMs) || !signedVarint(dayShift) ||
            !signedVarint(num1) || !signedVarint(num2) ||
            (facts.kind != EntryFacts::Kind::Solved && !signedVarint(facts.answerMs)) ||
            !signedVarint(facts.clockSeconds)) {
            return false;
        }
        answerId = static_cast<std::int64_t>(id);
        facts.localDay = utcJulianDay(facts.atUtcMs) + dayShift;
        facts.num1 = static_cast<std::int16_t>(num1);
        facts.num2 = static_cast<std::int16_t>(num2);
        return true;
    }

    // The operations by the index the tag byte keeps in its two low bits; the kind
    // follows in the next two, then the flags.
    static constexpr OpType digestOps[] = {OpType::None, OpType::Add, OpType::Minus, OpType::Multi};
    static constexpr int kindShift = 2;
    static constexpr std::uint8_t nothingTypedBit = 1 << 4;
    static constexpr std::uint8_t neverDrawnBit = 1 << 5;
    static constexpr int flagsEnd = 6;

    // The Julian day of the UTC date of an instant.
    static constexpr std::int64_t utcJulianDay(std::int64_t utcMs) {
        constexpr std::int64_t msPerDay = 24 * 3600 * 1000;
        constexpr std::int64_t julianDayOfEpoch = 2440588;
        std::int64_t days = utcMs / msPerDay;
        if (utcMs % msPerDay != 0 && utcMs < 0) {
            --days;
        }
        return days + julianDayOfEpoch;
    }

private:
    bool varint(std::uint64_t &value) {
        value = 0;
        for (int shift = 0; p < end && shift < 64; shift += 7) {
            const auto byte = static_cast<std::uint8_t>(*p++);
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (byte < 0x80) {
                return true;
            }
        }
        return false;
    }

    bool signedVarint(std::int64_t &value) {
        std::uint64_t raw = 0;
        if (!varint(raw)) {
            return false;
        }
        value = static_cast<std::int64_t>(raw >> 1) ^ -static_cast<std::int64_t>(raw & 1);
        return true;
    }

    const char *p;
    const char *end;
};

} // namespace JournalRows
