/*
 * Runs the journal's queries and turns their rows into sessions, problems, entries, tries and
 * counts. A read builds its SQL, adds the condition from ofChild() where a child is chosen, and
 * hands it to selectRows() or eachEntry() or runs it itself. The outcome goes to the shared
 * connection, so an empty result means that nothing is there only if the status, looked at before
 * the next call, is Ok. Where the file has a digest, counts and facts come from it, and the rows
 * themselves are read where it does not suffice. Periods include their start and exclude their
 * end.
 */
#include "HistoryReads.h"

#include "DigestUnpacker.h"
#include "JournalCodes.h"
#include "JournalRows.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// How many of the last answers written the extent of one child looks among first.
constexpr int recentAnswers = 2000;

QDateTime dateTimeOf(const QVariant &value) {
    return JournalRows::timeOf(value.toString());
}

} // namespace

using namespace JournalRows;
using Status = JournalStatus;

// Binds values to the ? marks in order and makes a Row of each row through make, which reads the
// columns by position: a changed SELECT list needs its make changed too. After a failure the rows
// read before it are returned, so the status and not the size tells whether the list is whole. A
// raised stop ends the loop quietly, with the rows so far and the status Ok, so a caller that
// passes stop has to look at its own flag.
template <typename Row, typename Make>
std::vector<Row> HistoryReads::selectRows(const QString &sql, const QVariantList &values, Make make,
                                          const std::atomic<bool> *stop) {
    std::vector<Row> found;
    // Without a connection no query can run, so the reason given is how opening went.
    if (!connection.isConnected()) {
        connection.report(connection.openingStatus());
        return found;
    }
    QSqlQuery query(connection.database());
    // Has to be set before exec(). The rows are read once from front to back, so those already
    // passed need not be kept.
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant &value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        connection.fail(query);
        return found;
    }
    // The flag is looked at before next(), so no further row is fetched once it is seen. Relaxed
    // order is enough, as the flag guards no other data here.
    while ((!stop || !stop->load(std::memory_order_relaxed)) && query.next()) {
        found.push_back(make(query));
    }
    // next() returns false at the end of the rows and on an error alike; the last error tells the
    // two apart.
    if (query.lastError().isValid()) {
        connection.fail(query);
        return found;
    }
    connection.report(Status::Ok);
    return found;
}

// Gives a condition to append to a WHERE that is already there, which is why reads without a
// condition of their own say WHERE 1. sessionColumn names the column with the session's id;
// without it the condition is meant for the sessions table. For child 2 that is " AND child = 2",
// while with "session" it asks whether the row's session is one of child 2's. Empty when no child
// is chosen.
QString HistoryReads::ofChild(const char *sessionColumn) const {
    // Naming the child column in a file that lacks it would fail the query, so such a file is
    // dealt with first: child 1 gets all rows, child 2 none.
    if (!child || (*child == 1 && !connection.keepsChildren())) {
        return {};
    }
    if (!connection.keepsChildren()) {
        return QStringLiteral(" AND 0"); // every session is the first child's
    }
    if (sessionColumn == nullptr) {
        return QStringLiteral(" AND child = %1").arg(*child);
    }
    // A file of one child's sessions alone (a family of one) is read as a whole, its
    // sessions' list never made; the + keeps the term from choosing the index: each
    // read keeps the one it has without a child (by time, say), which finds fewer rows
    // than the child's sessions.
    return QStringLiteral(" AND (((SELECT min(child) FROM sessions) = %2 AND (SELECT max(child) "
                          "FROM sessions) = %2) OR +%1 IN (SELECT id FROM sessions WHERE child "
                          "= %2))")
        .arg(QLatin1String(sessionColumn))
        .arg(*child);
}

std::vector<JournalSession> HistoryReads::sessions() {
    // The list of columns is equally long in both cases: the ranges take positions 3 to 8, and
    // position 9 is the child or the constant 1.
    const bool withChild = connection.keepsChildren();
    return selectRows<JournalSession>(
        QStringLiteral("SELECT id, started_at, cause, ") + rangeColumns() +
            (withChild ? QStringLiteral(", child") : QStringLiteral(", 1")) +
            // In the order of the file: the child's index would find each row apart.
            QStringLiteral(" FROM sessions NOT INDEXED WHERE 1") + ofChild() +
            QStringLiteral(" ORDER BY id"),
        {}, [](const QSqlQuery &query) {
            return JournalSession{.id = query.value(0).toLongLong(),
                                  .startedAt = dateTimeOf(query.value(1)),
                                  .cause = causeOfCode(query.value(2).toString().toStdString()),
                                  .ranges = rangesOf(query, 3),
                                  .child = query.value(9).toInt()};
        });
}

// The changes come in the order of their ids. The ranges start at position 2, behind the session
// and the time.
std::vector<RangeChange> HistoryReads::rangeChanges(std::int64_t session) {
    return selectRows<RangeChange>(QStringLiteral("SELECT session, at, ") + rangeColumns() +
                                       QStringLiteral(" FROM range_changes WHERE session = ?") +
                                       ofChild("session") + QStringLiteral(" ORDER BY id"),
                                   {static_cast<qint64>(session)}, [](const QSqlQuery &query) {
                                       return RangeChange{.session = query.value(0).toLongLong(),
                                                          .at = dateTimeOf(query.value(1)),
                                                          .ranges = rangesOf(query, 2)};
                                   });
}

// The argument picks a list of columns that this file can serve; problemOf reads rows of either
// form.
std::vector<DrawnProblem> HistoryReads::problems(std::int64_t session) {
    return selectRows<DrawnProblem>(selectProblemsSql(connection.keepsProblemClocks()) +
                                        QStringLiteral("WHERE session = ?") + ofChild("session") +
                                        QStringLiteral(" ORDER BY id"),
                                    {static_cast<qint64>(session)}, &problemOf);
}

// Problems of the same millisecond are ordered by id, so that repeated reads agree. One drawn
// exactly at until belongs to the next period.
std::vector<DrawnProblem> HistoryReads::problems(const QDateTime &from, const QDateTime &until) {
    return selectRows<DrawnProblem>(
        selectProblemsSql(connection.keepsProblemClocks()) +
            QStringLiteral("WHERE at_utc_ms >= ? AND at_utc_ms < ?") + ofChild("session") +
            QStringLiteral(" ORDER BY at_utc_ms, id"),
        {from.toMSecsSinceEpoch(), until.toMSecsSinceEpoch()}, &problemOf);
}

// Counts the problems done by local day. A digest row that lies wholly within the period adds its
// count as it stands; one that the period cuts through is counted from the problems themselves. A
// day with nothing done has no element in the result.
std::vector<HistoryStore::DoneOnDay> HistoryReads::problemsDone(const QDateTime &from,
                                                                const QDateTime &until) {
    std::map<std::int64_t, int> byDay;
    const qint64 fromMs = from.toMSecsSinceEpoch();
    const qint64 untilMs = until.toMSecsSinceEpoch();
    // The problems of the period one by one, by the local day of each.
    const auto countRows = [&](const QString &where, const QVariantList &values,
                               std::int64_t onlyDay) {
        // A count has no use for the draws' clocks; leaving them out lets the same query fit files
        // with and without them.
        const std::vector<DrawnProblem> drawn = selectRows<DrawnProblem>(
            selectProblemsSql(false) + where + ofChild("session") + QStringLiteral(" AND ") +
                QLatin1String(finishesOneBeforeSql),
            values, &problemOf);
        for (const DrawnProblem &problem : drawn) {
            const std::int64_t day = writtenDay(problem.at);
            // 0 stands for all days. The filter keeps a day from being counted twice: if session 7
            // has digest rows for days 100 and 101 and the period cuts into day 100, this query
            // also finds the session's problems of day 101, but those are added through their own
            // digest row.
            if (onlyDay == 0 || day == onlyDay) {
                ++byDay[day];
            }
        }
        // selectRows() reports on each of its paths, so this is the status of the read just made.
        return connection.status() == Status::Ok;
    };
    const auto counted = [&] {
        std::vector<DoneOnDay> found;
        // The map is sorted by its key, so the days come out in ascending order.
        for (const auto &[day, problems] : byDay) {
            found.push_back({.localDay = day, .problems = problems});
        }
        return found;
    };
    // Without the digest, the whole period is counted problem by problem. If the read fails, what
    // was counted up to then is returned, with the failure in the status.
    if (!connection.keepsDigest()) {
        countRows(QStringLiteral("WHERE at_utc_ms >= ? AND at_utc_ms < ?"), {fromMs, untilMs}, 0);
        return counted();
    }
    struct Row {
        std::int64_t session;
        std::int64_t day;
        std::int64_t first;
        std::int64_t last;
        int done;
    };
    // Takes the rows that overlap the period, not just those inside it: for a period from 1000 to
    // 2000, a row from 900 to 1100 is taken and one that ends at 999 is not.
    const std::vector<Row> rows = selectRows<Row>(
        QStringLiteral("SELECT session, day, first_utc_ms, last_utc_ms, done FROM problem_digests "
                       "WHERE last_utc_ms >= ? AND first_utc_ms < ? AND done > 0") +
            ofChild("session"),
        {fromMs, untilMs}, [](const QSqlQuery &query) {
            return Row{query.value(0).toLongLong(), query.value(1).toLongLong(),
                       query.value(2).toLongLong(), query.value(3).toLongLong(),
                       query.value(4).toInt()};
        });
    for (const Row &row : rows) {
        // For a period from 1000 to 2000, a row from 1200 to 1900 is added whole. A row whose last
        // problem is at 2000 is not, as the end is excluded, and has its problems counted instead.
        if (row.first >= fromMs && row.last < untilMs) {
            byDay[row.day] += row.done;
        } else if (!countRows(QStringLiteral("WHERE session = ? AND at_utc_ms >= ? AND "
                                             "at_utc_ms < ?"),
                              {static_cast<qint64>(row.session), fromMs, untilMs}, row.day)) {
            // A day the period cuts through (the clocks moved since): its own rows.
            return {};
        }
    }
    return counted();
}

// The entries of one session in the order of their ids. The connection is checked here, before a
// query is made on it, as readEntries() runs what it is given.
std::vector<JournalEntry> HistoryReads::entries(std::int64_t session) {
    if (!connection.isConnected()) {
        connection.report(connection.openingStatus());
        return {};
    }
    QSqlQuery query(connection.database());
    query.prepare(selectEntriesSql() + QStringLiteral("WHERE session = ?") + ofChild("session") +
                  QStringLiteral(" ORDER BY id"));
    query.addBindValue(static_cast<qint64>(session));
    return readEntries(query);
}

// Ordering by time first mixes the entries of different sessions as they happened; the id settles
// those of the same millisecond.
std::vector<JournalEntry> HistoryReads::entries(const QDateTime &from, const QDateTime &until) {
    if (!connection.isConnected()) {
        connection.report(connection.openingStatus());
        return {};
    }
    QSqlQuery query(connection.database());
    query.prepare(selectEntriesSql() + QStringLiteral("WHERE at_utc_ms >= ? AND at_utc_ms < ?") +
                  ofChild("session") + QStringLiteral(" ORDER BY at_utc_ms, id"));
    query.addBindValue(from.toMSecsSinceEpoch());
    query.addBindValue(until.toMSecsSinceEpoch());
    return readEntries(query);
}

// takeEntryFacts() hands the facts over in no set order, those of damaged blocks after the rest,
// so they are gathered with their row ids and sorted here. After a failure the facts taken before
// it are still returned.
std::vector<EntryFacts> HistoryReads::entryFacts(const QDateTime &from, const QDateTime &until) {
    std::vector<std::pair<std::int64_t, EntryFacts>> taken;
    takeEntryFacts(from, until, [&](const EntryFacts &facts, std::int64_t row, int) {
        taken.emplace_back(row, facts);
    });
    // std::sort does not keep the order of equal elements, so the row id decides: two answers at
    // 5000 ms with ids 9 and 8 come out as 8, 9.
    std::sort(taken.begin(), taken.end(), [](const auto &a, const auto &b) {
        return std::tie(a.second.atUtcMs, a.first) < std::tie(b.second.atUtcMs, b.first);
    });
    std::vector<EntryFacts> found;
    found.reserve(taken.size());
    for (const auto &[row, facts] : taken) {
        found.push_back(facts);
    }
    return found;
}

// Hands the facts of the period's answers to take one by one, with the row's id and the number of
// a part. They come from the digest's blocks, or from the answers table when the file has no
// digest or a block is damaged. take may have had some facts before a failure, so its caller has
// to look at the status before trusting what it gathered.
void HistoryReads::takeEntryFacts(const QDateTime &from, const QDateTime &until,
                                  const FactsTaker &take, int parts) {
    if (!connection.isConnected()) {
        connection.report(connection.openingStatus());
        return;
    }
    const qint64 fromMs = from.toMSecsSinceEpoch();
    const qint64 untilMs = until.toMSecsSinceEpoch();
    const QSqlDatabase db = connection.database();
    // The answers' rows themselves, on the store's thread, as the first part.
    const auto takeRows = [&](const QString &where, std::initializer_list<qint64> values) {
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.prepare(factColumns() + where + ofChild("session"));
        for (const qint64 value : values) {
            rows.addBindValue(value);
        }
        if (!rows.exec()) {
            connection.fail(rows);
            return false;
        }
        while (rows.next()) {
            // The first column has to stay the row's id, as it is passed on as such. Rows read
            // here count as part 0.
            take(factsOfRow(rows), rows.value(0).toLongLong(), 0);
        }
        if (rows.lastError().isValid()) {
            connection.fail(rows);
            return false;
        }
        // Ok is not reported here, as further blocks may still have to be read; the outer method
        // does so once all of them are done.
        return true;
    };
    if (!connection.keepsDigest()) {
        if (takeRows(QStringLiteral("WHERE at_utc_ms >= ? AND at_utc_ms < ?"), {fromMs, untilMs})) {
            connection.report(Status::Ok);
        }
        return;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The index on the end times finds the sessions of a recent period; a period that
    // reaches back before every session's end is quicker read straight through.
    query.exec(QStringLiteral("SELECT min(last_utc_ms) FROM answer_digests"));
    // True when no block ends before the period, or when there are no blocks: the test on
    // last_utc_ms would then drop nothing. With the earliest end at 5000, a period from 4000 reads
    // the table straight through, and one from 6000 uses the index.
    const bool all =
        query.next() && (query.value(0).isNull() || query.value(0).toLongLong() >= fromMs);
    // Ends the first statement before the same object is prepared with another.
    query.finish();
    // Finds the blocks that overlap the period. A block may thus hold answers outside it, which is
    // why the unpacker is given both bounds. SQLite refuses a query whose INDEXED BY names an
    // index that is not there, so a renamed index has to be renamed here as well.
    query.prepare(QStringLiteral("SELECT session, block, data FROM answer_digests %1 WHERE "
                                 "last_utc_ms >= ? AND first_utc_ms < ?")
                      .arg(all ? QStringLiteral("NOT INDEXED")
                               : QStringLiteral("INDEXED BY answer_digests_by_end")) +
                  ofChild("session"));
    query.addBindValue(fromMs);
    query.addBindValue(untilMs);
    if (!query.exec()) {
        connection.fail(query);
        return;
    }
    DigestUnpacker unpacker(fromMs, untilMs, take, parts);
    if (QSqlError failure; !unpacker.unpack(query, &failure)) {
        connection.fail(failure);
        return;
    }
    // A damaged block does not fail the whole read: the unpacker lists it, and its answers are
    // taken from the answers table instead.
    for (const auto &[session, block] : unpacker.damaged()) {
        qWarning("Practice journal: the digest of session %lld is damaged; its answers are "
                 "read one by one.",
                 static_cast<long long>(session));
        // The range of ids follows from the block's number alone, so the session is tested too,
        // and the period again, as the block may reach beyond it.
        const auto [firstId, lastId] = digestBlockIds(block);
        if (!takeRows(QStringLiteral("WHERE session = ? AND id >= ? AND id <= ? AND "
                                     "at_utc_ms >= ? AND at_utc_ms < ?"),
                      {session, firstId, lastId, fromMs, untilMs})) {
            return;
        }
    }
    connection.report(Status::Ok);
}

// Lists the tries at addition, subtraction and multiplication facts in order of time. When stop is
// raised, the list is cut short while the status is still Ok.
std::vector<PracticeTry> HistoryReads::practiceTries(const std::atomic<bool> &stop) {
    // The rows themselves, in one pass (the digest keeps no think times), each value a
    // number: a million rows read in about a second. An entry judged under another
    // operation than it was drawn with, or before the first problem, is no try at a fact.
    const auto code = [](OpType op) {
        // The codes are text in the file, hence the quotes. They are constants of the program, so
        // they go into the SQL without being bound.
        return QLatin1Char('\'') + text(operationCode(op)) + QLatin1Char('\'');
    };
    // The enum's own number, which the row's value is cast back from further down.
    const auto number = [](OpType op) { return QString::number(static_cast<int>(op)); };
    // ELSE stands for multiplication because the WHERE lets just these three operations through;
    // another one added there needs a WHEN of its own, or it would be read as multiplication. The
    // two comparisons of the verdict give 1 or 0, so a wrong answer has 0 in both.
    const QString sql =
        QStringLiteral("SELECT CASE operation WHEN ") + code(OpType::Add) +
        QStringLiteral(" THEN ") + number(OpType::Add) + QStringLiteral(" WHEN ") +
        code(OpType::Minus) + QStringLiteral(" THEN ") + number(OpType::Minus) +
        QStringLiteral(" ELSE ") + number(OpType::Multi) +
        QStringLiteral(" END, num1, num2, verdict = '") + text(correctCode) +
        QStringLiteral("', verdict = '") + text(solvedCode) +
        QStringLiteral("', think_ms, at_utc_ms, ") + localDaySql(QStringLiteral("at")) +
        QStringLiteral(" FROM answers WHERE operation = drawn_as AND operation IN (") +
        code(OpType::Add) + QStringLiteral(", ") + code(OpType::Minus) + QStringLiteral(", ") +
        code(OpType::Multi) + QStringLiteral(")") + ofChild("session") +
        QStringLiteral(" ORDER BY at_utc_ms, id");
    return selectRows<PracticeTry>(
        sql, {},
        [](const QSqlQuery &row) {
            // toLongLong() would make 0 of a NULL, so a think time that was not recorded is kept
            // apart from one of 0 ms.
            const QVariant think = row.value(5);
            return PracticeTry{.fact = FactKey::of(static_cast<OpType>(row.value(0).toInt()),
                                                   static_cast<std::int16_t>(row.value(1).toInt()),
                                                   static_cast<std::int16_t>(row.value(2).toInt())),
                               .correct = row.value(3).toBool(),
                               .solved = row.value(4).toBool(),
                               .thinkMs = think.isNull()
                                              ? std::nullopt
                                              : std::optional<std::int64_t>(think.toLongLong()),
                               .atUtcMs = row.value(6).toLongLong(),
                               .localDay = row.value(7).toLongLong()};
        },
        &stop);
}

// Adds up several rows for a session: answer rows with 10, 2, 0 and 5, 1, 1 and a problem row with
// 18 done give 15 correct, 3 wrong, 1 solved and 18 done. The list has the same columns with and
// without the digest, so one sum serves both.
std::vector<HistoryStore::SessionTally> HistoryReads::sessionTallies() {
    // The answers' counts and the problems done of each session, in one list of rows.
    const QString counted =
        connection.keepsDigest()
            ? QStringLiteral(
                  "SELECT session, correct, wrong, solved, 0 AS done FROM answer_digests "
                  "UNION ALL SELECT session, 0, 0, 0, done FROM problem_digests")
            : QStringLiteral("SELECT session, verdict = 'correct' AS correct, "
                             "verdict NOT IN ('correct', 'solved') AS wrong, "
                             "verdict = 'solved' AS solved, 0 AS done FROM answers "
                             "UNION ALL SELECT session, 0, 0, 0, %1 FROM problems")
                  .arg(QLatin1String(finishesOneBeforeSql));
    // The parts are joined with UNION ALL because a plain UNION merges equal rows: without the
    // digest, two correct answers of one session are the same row twice. HAVING drops a session
    // that has nothing but zeros, such as one whose problems were drawn but not finished.
    return selectRows<SessionTally>(
        QStringLiteral("SELECT session, sum(correct), sum(wrong), sum(solved), sum(done) FROM (") +
            counted + QStringLiteral(") WHERE 1") + ofChild("session") +
            QStringLiteral(" GROUP BY session HAVING sum(done) > 0 OR "
                           "sum(correct) + sum(wrong) + sum(solved) > 0 ORDER BY session"),
        {}, [](const QSqlQuery &query) {
            return SessionTally{.session = query.value(0).toLongLong(),
                                .correct = query.value(1).toInt(),
                                .wrong = query.value(2).toInt(),
                                .solved = query.value(3).toInt(),
                                .problemsDone = query.value(4).toInt()};
        });
}

// Tells how much the journal holds, without reading the entries. If either query fails, an empty
// Extent is returned and not a half-filled one.
HistoryStore::Extent HistoryReads::extent() {
    Extent found;
    if (!connection.isConnected()) {
        connection.report(connection.openingStatus());
        return found;
    }
    QSqlQuery query(connection.database());
    // For one child, its last answer among the last answers written, where a child
    // who plays has one; else the last of each of its sessions, each found by the index.
    const QString counts =
        ofChild().isEmpty()
            ? QStringLiteral("SELECT (SELECT count(*) FROM sessions), (SELECT max(id) FROM "
                             "sessions), (SELECT max(id) FROM answers)")
            : QStringLiteral("SELECT count(*), max(id), coalesce((SELECT max(recent.id) FROM "
                             "(SELECT id, session FROM answers ORDER BY id DESC LIMIT %1) AS "
                             "recent JOIN sessions AS mine ON mine.id = recent.session WHERE "
                             "1%2), (SELECT max((SELECT max(id) FROM answers WHERE session = "
                             "mine.id)) FROM sessions AS mine WHERE 1%2)) FROM sessions WHERE 1%2")
                  .arg(recentAnswers)
                  .arg(ofChild());
    // If the child has an answer among the 2000 with the highest ids, the highest of those is its
    // last of all, and coalesce() need not go on to the search by session. The child's condition
    // is put in at three places, so each of them has a WHERE 1 before it.
    if (!query.exec(counts) || !query.next()) {
        connection.fail(query);
        return found;
    }
    found.sessions = static_cast<std::size_t>(query.value(0).toLongLong());
    // max(id) is NULL when there are no sessions and is read as 0, so 0 means that there is no
    // latest session.
    found.latestSession = query.value(1).toLongLong();
    found.lastEntry = query.value(2).toLongLong();
    // A NULL from max(id) is read as 0 here too, so this relies on no answer having the id 0.
    found.anyEntries = found.lastEntry != 0;
    query.finish();
    query.prepare(QStringLiteral("SELECT count(*) FROM answers WHERE session = ?"));
    query.addBindValue(static_cast<qint64>(found.latestSession));
    if (!query.exec() || !query.next()) {
        connection.fail(query);
        return Extent{};
    }
    found.latestEntries = static_cast<std::size_t>(query.value(0).toLongLong());
    connection.report(Status::Ok);
    return found;
}

// The query has to come prepared, with its values bound. After a failure the entries read before
// it are returned.
std::vector<JournalEntry> HistoryReads::readEntries(QSqlQuery &query) {
    std::vector<JournalEntry> found;
    eachEntry(query, [&](JournalEntry &&entry) { found.push_back(std::move(entry)); });
    return found;
}

// Passes the entries on in order of time without gathering them, so that a long history need not
// fit in memory. When it returns false, take may already have had some of them.
bool HistoryReads::everyEntry(const std::function<void(JournalEntry &&)> &take) {
    QSqlQuery query(connection.database());
    query.prepare(selectEntriesSql() + QStringLiteral("WHERE 1") + ofChild("session") +
                  QStringLiteral(" ORDER BY at_utc_ms, id"));
    return eachEntry(query, take);
}

// Runs a prepared query over the columns of selectEntriesSql(), which entryOf() makes an entry of.
// Each entry is handed over as a temporary, so take may move it into a place of its own.
bool HistoryReads::eachEntry(QSqlQuery &query, const std::function<void(JournalEntry &&)> &take) {
    query.setForwardOnly(true);
    if (!query.exec()) {
        connection.fail(query);
        return false;
    }
    while (query.next()) {
        take(entryOf(query));
    }
    // A page that cannot be read ends the rows early.
    if (query.lastError().isValid()) {
        connection.fail(query);
        return false;
    }
    // Reported after the last row, so Ok means that the entries were read to their end.
    connection.report(Status::Ok);
    return true;
}
