/*
 * Writes journal rows through prepared statements on a connection of its own, gathering them into
 * large transactions. The constructor lets a HistoryStore set up the file, then opens the
 * connection and prepares the statements; if any of this fails, connected ends up false and the
 * record methods return at once. Each record method binds its statement and hands it to insert(),
 * which begins a transaction when none is open and commits when enough rows are in. finish() and
 * the destructor commit what remains.
 */
#include "HistoryBulkWriter.h"

#include "HistoryStore.h"
#include "JournalRows.h"

#include <algorithm>
#include <atomic>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Qt looks connections up by name in one list for the process, so each writer needs a name of its
// own.
std::atomic<int> connectionCounter{0};

} // namespace

HistoryBulkWriter::HistoryBulkWriter(const QString &filePath, int rowsPerTransaction)
    : connectionName(QStringLiteral("abacuro-history-bulk-%1").arg(connectionCounter++)),
      rowsPerTransaction(std::max(1, rowsPerTransaction)) {
    {
        // The store makes the file, its folder and its schema, as the game would.
        HistoryStore store(filePath);
        if (!store.canWrite()) {
            lastProblem = store.problem();
            return;
        }
        if (!store.enabled()) {
            lastProblem = QStringLiteral("The practice journal %1 is switched off.").arg(filePath);
            return;
        }
    }
    {
        // The handle lives only in this block: Qt wants no QSqlDatabase copy left when
        // removeDatabase() is called below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(filePath);
        connected = db.open();
        if (!connected) {
            lastProblem = db.lastError().text();
        }
    }
    if (!connected) {
        QSqlDatabase::removeDatabase(connectionName);
        return;
    }
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery pragmas(db);
    pragmas.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // SQLite keeps this setting per connection and ignores a change inside a transaction, so it is
    // made here, before the first insert.
    pragmas.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    const auto prepared = [&](const QString &sql) {
        auto query = std::make_unique<QSqlQuery>(db);
        if (!query->prepare(sql) && lastProblem.isEmpty()) {
            lastProblem = query->lastError().text();
        }
        return query;
    };
    sessionInsert = prepared(JournalRows::insertSessionSql());
    rangeChangeInsert = prepared(JournalRows::insertRangeChangeSql());
    problemInsert = prepared(JournalRows::insertProblemSql());
    answerInsert = prepared(JournalRows::insertAnswerSql());
    digestUpsert = prepared(JournalRows::upsertDigestSql());
    connected = lastProblem.isEmpty();
}

HistoryBulkWriter::~HistoryBulkWriter() {
    if (connected && !commit()) {
        qWarning("Practice journal: the last rows were not written: %s", qPrintable(lastProblem));
    }
    // The statements go before the connection, as Qt wants no query left on a connection that is
    // removed.
    sessionInsert.reset();
    rangeChangeInsert.reset();
    problemInsert.reset();
    answerInsert.reset();
    digestUpsert.reset();
    // After a failed open the name is already gone, but after a failed prepare the connection is
    // still there to close.
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
}

std::optional<std::int64_t> HistoryBulkWriter::beginSession(const QDateTime &startedAt,
                                                            SessionCause cause,
                                                            const DrillRanges &ranges, int child) {
    if (!connected) {
        return std::nullopt;
    }
    JournalRows::bindSession(*sessionInsert, startedAt, cause, ranges, child);
    if (!insert(*sessionInsert)) {
        return std::nullopt;
    }
    return sessionInsert->lastInsertId().toLongLong();
}

bool HistoryBulkWriter::recordRangeChange(const RangeChange &change) {
    if (!connected) {
        return false;
    }
    JournalRows::bindRangeChange(*rangeChangeInsert, change);
    return insert(*rangeChangeInsert);
}

bool HistoryBulkWriter::recordProblem(const DrawnProblem &problem) {
    if (!connected) {
        return false;
    }
    JournalRows::bindProblem(*problemInsert, problem);
    return insert(*problemInsert);
}

bool HistoryBulkWriter::recordAnswer(const JudgedAnswer &answer) {
    if (!connected) {
        return false;
    }
    JournalRows::bindAnswer(*answerInsert, answer);
    return insert(*answerInsert, JournalRows::writtenFacts(answer));
}

bool HistoryBulkWriter::recordSolve(const SolvedProblem &solve) {
    if (!connected) {
        return false;
    }
    JournalRows::bindSolve(*answerInsert, solve);
    return insert(*answerInsert, JournalRows::writtenFacts(solve));
}

bool HistoryBulkWriter::finish() {
    if (!connected || !commit()) {
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    return query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) ||
           fail(QStringLiteral("The write-ahead log was not moved into the file"), query);
}

bool HistoryBulkWriter::insert(QSqlQuery &query, std::optional<EntryFacts> facts) {
    if (!inTransaction) {
        QSqlQuery begin(QSqlDatabase::database(connectionName, false));
        // IMMEDIATE takes the write lock at once, so another writer is met here and not halfway
        // through the rows.
        if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            return fail(QStringLiteral("No transaction could be begun"), begin);
        }
        inTransaction = true;
    }
    if (!query.exec()) {
        return fail(QStringLiteral("A row was refused"), query);
    }
    if (facts) {
        // Read before the digest is written, as SQLite keeps one last row id per connection; it
        // also names the answer to delete if the digest is refused.
        const qint64 id = query.lastInsertId().toLongLong();
        JournalRows::bindDigest(*digestUpsert, id, *facts);
        if (!digestUpsert->exec()) {
            fail(QStringLiteral("An answer's digest was refused"), *digestUpsert);
            // Neither is kept, as the store keeps neither.
            QSqlQuery undo(QSqlDatabase::database(connectionName, false));
            undo.prepare(QStringLiteral("DELETE FROM answers WHERE id = ?"));
            undo.addBindValue(id);
            undo.exec();
            return false;
        }
    }
    // With 3 rows per transaction the third insert commits, and its result is the commit's: false
    // then means that the whole batch was rolled back, not just this row. An answer and its digest
    // count as one row.
    if (++rowsInTransaction >= rowsPerTransaction) {
        return commit();
    }
    return true;
}

bool HistoryBulkWriter::commit() {
    if (!inTransaction) {
        return true;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    // Cleared before COMMIT, so that after a failure too the next insert begins a new transaction.
    inTransaction = false;
    rowsInTransaction = 0;
    if (!query.exec(QStringLiteral("COMMIT"))) {
        // The error text is taken first, because the ROLLBACK below runs on the same query and
        // replaces it.
        fail(QStringLiteral("The rows were not committed"), query);
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

bool HistoryBulkWriter::fail(const QString &what, const QSqlQuery &query) {
    lastProblem = what + QStringLiteral(": ") + query.lastError().text();
    return false;
}
