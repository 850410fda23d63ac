#include "HistoryStore.h"

#include "DigestUnpacker.h"
#include "HistoryCsvExport.h"
#include "HistoryFile.h"
#include "HistoryProblem.h"
#include "HistorySchema.h"
#include "JournalCodes.h"
#include "JournalRows.h"
#include "SqliteError.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <tuple>

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>

namespace {

// Waits inside SQLite for another writer, then a few more tries on top: two
// copies of the program on one account must both keep their answers.
constexpr int busyTimeoutMs = 400;
constexpr int busyRetries = 10;
constexpr unsigned long busyPauseMs = 50;

std::atomic<int> connectionCounter{0};

// What went wrong, on standard error: once for as long as the same thing goes on
// going wrong, as a game keeps trying a full disk every few seconds.
std::mutex warningMutex;
QString lastWarning;

void warn(const QString &text) {
    const std::lock_guard lock(warningMutex);
    if (text != lastWarning) {
        lastWarning = text;
        qWarning("%s", qPrintable(text));
    }
}

void forgetWarning() {
    const std::lock_guard lock(warningMutex);
    lastWarning.clear();
}

const QString enabledOption = QStringLiteral("enabled");
const QString fluencyOption = QStringLiteral("fluency_threshold_ms");

QDateTime dateTimeOf(const QVariant &value) {
    return JournalRows::timeOf(value.toString());
}

} // namespace

using namespace JournalRows;

HistoryStore::HistoryStore() : HistoryStore(defaultFilePath()) {}

// The counter's address tells this copy of the code from another in the same process
// (a program that links the history code and loads the journal's library too), whose
// connections share Qt's one list of names.
HistoryStore::HistoryStore(const QString &filePath, Access access)
    : path(filePath), connectionName(QStringLiteral("abacuro-history-%1-%2")
                                         .arg(reinterpret_cast<quintptr>(&connectionCounter), 0, 16)
                                         .arg(connectionCounter++)) {
    toReadOnly = access == Access::ToRead;
    open();
}

HistoryStore::~HistoryStore() {
    closeConnection();
}

QString HistoryStore::defaultFilePath() {
    return HistoryFile::defaultPath();
}

QString HistoryStore::problem() const {
    // A status that opening left, reported again by a later call.
    const Action doing =
        !connected && !absent && lastStatus == openStatus ? Action::Opening : lastAction;
    return HistoryProblem{.status = lastStatus,
                          .doing = doing,
                          .path = path,
                          .damagedPath = damagedPath,
                          .foreignAside = foreignAside,
                          .folderReadOnly = folderReadOnly}
        .words();
}

QStringList HistoryStore::setAsideFiles() const {
    if (toReadOnly) {
        return {};
    }
    return HistoryFile(path).setAsideFiles();
}

bool HistoryStore::isOpen() const {
    return connected || absent;
}

bool HistoryStore::canWrite() const {
    return connected && !readOnly;
}

bool HistoryStore::hasSession(std::int64_t session) {
    if (!connected) {
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("SELECT 1 FROM sessions WHERE id = ?"));
    query.addBindValue(static_cast<qint64>(session));
    // A lookup that fails says nothing of the session: it is taken to be there.
    return !query.exec() || query.next() || query.lastError().isValid();
}

void HistoryStore::open() {
    if (path.isEmpty()) {
        openStatus = Status::CannotOpen;
    } else if (QFileInfo(path).isDir()) {
        openStatus = Status::FolderInTheWay;
    } else if (toReadOnly && !QFileInfo::exists(path)) {
        openStatus = Status::Ok; // nothing kept yet, and nothing made for it
        absent = true;
    } else if (!toReadOnly && !prepareFile()) {
        openStatus = lastStatus == Status::DiskFull ? Status::DiskFull : Status::CannotOpen;
    } else {
        openStatus = Status::Ok;
        const bool fileWritable = QFileInfo(path).isWritable();
        const bool folderWritable = QFileInfo(QFileInfo(path).path()).isWritable();
        readOnly = toReadOnly || !HistoryFile(path).mayWrite(fileWritable, folderWritable);
        folderReadOnly = readOnly && !toReadOnly && !folderWritable;
        // Where SQLite could not make its side files, or would make them as read-only
        // as the file, a file with nothing in its log is read as it lies.
        unchanging = readOnly && (!fileWritable || !folderWritable) &&
                     QFileInfo(path + QStringLiteral("-wal")).size() == 0;
        // SQLite would take some of these for an empty database and write over them.
        if (!readOnly && !HistoryFile(path).hasDatabaseShape()) {
            lastDetail = QStringLiteral("it is no SQLite database");
            openStatus =
                setDamagedFileAside() && prepareFile() ? Status::SetAside : Status::CannotOpen;
        }
        if (openStatus == Status::CannotOpen || !openConnection(readOnly)) {
            openStatus = Status::CannotOpen;
        } else {
            QSqlQuery query(QSqlDatabase::database(connectionName, false));
            int version = 0;
            bool read = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
            if (!read && readOnly && !unchanging) {
                // The log cannot be read (its index cannot be made in a folder that may
                // not be changed): what the file itself holds can.
                query = QSqlQuery();
                closeConnection();
                unchanging = true;
                if (openConnection(true)) {
                    query = QSqlQuery(QSqlDatabase::database(connectionName, false));
                    read = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
                }
            }
            if (read) {
                version = query.value(0).toInt();
            } else {
                lastDetail = query.lastError().text();
            }
            const int code = read ? 0 : SqliteError::code(query.lastError());
            query = QSqlQuery();
            const bool damaged = code == SqliteError::notADatabase || code == SqliteError::corrupt;
            const bool foreign =
                read && !HistorySchema(QSqlDatabase::database(connectionName, false))
                             .holdsJournal(version, &lastDetail);
            if ((damaged || foreign) && !readOnly) {
                closeConnection();
                version = 0;
                foreignAside = foreign;
                if (setDamagedFileAside() && prepareFile() && openConnection(false)) {
                    openStatus = Status::SetAside;
                } else {
                    openStatus = Status::CannotOpen;
                }
            } else if (!read || foreign) {
                closeConnection();
                version = 0;
                openStatus = Status::CannotOpen;
            }
            query = QSqlQuery();
            if (version > schemaVersion) {
                // Reopened read-only so that not even a pragma can change it.
                closeConnection();
                readOnly = true;
                openStatus = openConnection(true) ? Status::NewerSchema : Status::CannotOpen;
            } else if (connected && readOnly) {
                openStatus = toReadOnly ? Status::Ok : Status::ReadOnly;
                digestKept = version == schemaVersion;
            } else if (connected && !migrate()) {
                closeConnection();
                openStatus = lastStatus == Status::DiskFull ? Status::DiskFull : Status::CannotOpen;
            } else {
                digestKept = connected;
            }
        }
    }
    report(openStatus);
    if (openStatus != Status::Ok) {
        warn(QStringLiteral("Practice journal: %1 %2").arg(problem(), lastDetail));
    }
}

bool HistoryStore::openConnection(bool asReadOnly) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
        if (asReadOnly) {
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        }
        if (asReadOnly && unchanging) {
            // Read without the locks and the side files SQLite would make beside it.
            db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                               QStringLiteral("?immutable=1"));
            options += QStringLiteral(";QSQLITE_OPEN_URI");
        }
        db.setConnectOptions(options);
        connected = db.open();
        if (!connected) {
            lastDetail = db.lastError().text();
        }
    }
    if (!connected) {
        QSqlDatabase::removeDatabase(connectionName);
    }
    return connected;
}

void HistoryStore::closeConnection() {
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
    connected = false;
}

bool HistoryStore::prepareFile() {
    if (const Status prepared = HistoryFile(path).prepare(&lastDetail); prepared != Status::Ok) {
        report(prepared);
        return false;
    }
    return true;
}

bool HistoryStore::setDamagedFileAside() {
    const QString aside = HistoryFile(path).setAside(&lastDetail);
    if (aside.isEmpty()) {
        return false;
    }
    damagedPath = aside;
    return true;
}

bool HistoryStore::migrate() {
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    query.exec(QStringLiteral("PRAGMA foreign_keys=ON"));

    query.prepare(QStringLiteral("BEGIN IMMEDIATE"));
    if (execWrite(query) != Status::Ok) {
        return false;
    }
    QSqlError failure;
    bool done = HistorySchema(db).upgrade(&failure);
    if (done && !query.exec(QStringLiteral("COMMIT"))) {
        failure = query.lastError();
        done = false;
    }
    if (!done) {
        lastDetail = failure.text();
        report(SqliteError::statusOf(failure));
        query.exec(QStringLiteral("ROLLBACK"));
    }
    return done;
}

HistoryStore::Status HistoryStore::writable(bool evenWhenOff) {
    if (!connected || readOnly) {
        return report(openStatus == Status::SetAside ? Status::CannotOpen : openStatus);
    }
    if (!evenWhenOff && !enabled()) {
        return report(Status::SwitchedOff);
    }
    return Status::Ok;
}

HistoryStore::Status HistoryStore::execWrite(QSqlQuery &query) {
    bool roomMade = false;
    for (int attempt = 0;; ++attempt) {
        if (query.exec()) {
            return report(Status::Ok);
        }
        if (madeRoomFor(query.lastError(), roomMade)) {
            continue;
        }
        const int code = SqliteError::code(query.lastError());
        if ((code != SqliteError::busy && code != SqliteError::locked) || attempt == busyRetries) {
            return fail(query);
        }
        QThread::msleep(busyPauseMs);
    }
}

bool HistoryStore::madeRoomFor(const QSqlError &refusal, bool &roomMade) {
    if (roomMade || SqliteError::statusOf(refusal) != Status::DiskFull) {
        return false;
    }
    roomMade = true;
    return makeRoom();
}

// Most of a full disk's room is often the write-ahead log's own: folded into the file,
// the log is emptied, and what the file grows by is a fraction of it.
bool HistoryStore::makeRoom() {
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    return query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && query.next() &&
           query.value(0).toInt() == 0;
}

HistoryStore::Status HistoryStore::fail(const QSqlError &error) {
    lastDetail = error.text();
    const Status status = SqliteError::statusOf(error);
    report(status);
    // A line of a session no longer in the file (erased meanwhile) is the caller's to
    // handle: the writer begins a new session for it.
    if (error.nativeErrorCode() != QString::number(SqliteError::foreignKeyConstraint)) {
        warn(QStringLiteral("Practice journal: %1 %2").arg(problem(), lastDetail));
    }
    return status;
}

HistoryStore::Status HistoryStore::fail(const QSqlQuery &query) {
    return fail(query.lastError());
}

HistoryStore::Status HistoryStore::report(Status status) {
    if (status == Status::Ok && lastStatus != Status::Ok) {
        forgetWarning(); // what goes wrong again is said again
    }
    lastStatus = status;
    lastAction = action;
    return status;
}

std::optional<std::int64_t> HistoryStore::beginSession(const QDateTime &startedAt,
                                                       SessionCause cause,
                                                       const DrillRanges &ranges) {
    const Doing doing(*this, Action::Beginning);
    if (writable(false) != Status::Ok) {
        return std::nullopt;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(insertSessionSql());
    bindSession(query, startedAt, cause, ranges);
    if (execWrite(query) != Status::Ok) {
        return std::nullopt;
    }
    return query.lastInsertId().toLongLong();
}

HistoryStore::Status HistoryStore::recordRangeChange(const RangeChange &change) {
    const Doing doing(*this, Action::Writing);
    if (const Status status = writable(false); status != Status::Ok) {
        return status;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(insertRangeChangeSql());
    bindRangeChange(query, change);
    return execWrite(query);
}

HistoryStore::Status HistoryStore::recordProblem(const DrawnProblem &problem) {
    const Doing doing(*this, Action::Writing);
    if (const Status status = writable(false); status != Status::Ok) {
        return status;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(insertProblemSql());
    bindProblem(query, problem);
    return execWrite(query);
}

HistoryStore::Status HistoryStore::recordAnswer(const JudgedAnswer &answer) {
    const Doing doing(*this, Action::Writing);
    if (const Status status = writable(false); status != Status::Ok) {
        return status;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(insertAnswerSql());
    bindAnswer(query, answer);
    return writeEntry(query, writtenFacts(answer));
}

HistoryStore::Status HistoryStore::recordSolve(const SolvedProblem &solve) {
    const Doing doing(*this, Action::Writing);
    if (const Status status = writable(false); status != Status::Ok) {
        return status;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(insertAnswerSql());
    bindSolve(query, solve);
    return writeEntry(query, writtenFacts(solve));
}

HistoryStore::Status HistoryStore::writeEntry(QSqlQuery &insert, const EntryFacts &facts) {
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    bool roomMade = false;
    for (;;) {
        QSqlQuery transaction(db);
        transaction.prepare(QStringLiteral("BEGIN IMMEDIATE"));
        if (const Status status = execWrite(transaction); status != Status::Ok) {
            return status;
        }
        QSqlQuery digest(db);
        const QSqlQuery *failed = &insert;
        if (insert.exec()) {
            digest.prepare(upsertDigestSql());
            bindDigest(digest, insert.lastInsertId().toLongLong(), facts);
            failed = !digest.exec()                                ? &digest
                     : !transaction.exec(QStringLiteral("COMMIT")) ? &transaction
                                                                   : nullptr;
        }
        if (!failed) {
            return report(Status::Ok);
        }
        const QSqlError refusal = failed->lastError();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        if (!madeRoomFor(refusal, roomMade)) {
            return fail(refusal);
        }
    }
}

template <typename Row, typename Make>
std::vector<Row> HistoryStore::selectRows(const QString &sql, const QVariantList &values,
                                          Make make) {
    std::vector<Row> found;
    if (!connected) {
        report(openStatus);
        return found;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant &value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        fail(query);
        return found;
    }
    while (query.next()) {
        found.push_back(make(query));
    }
    if (query.lastError().isValid()) {
        fail(query);
        return found;
    }
    report(Status::Ok);
    return found;
}

std::vector<JournalSession> HistoryStore::sessions() {
    return selectRows<JournalSession>(
        QStringLiteral("SELECT id, started_at, cause, ") + rangeColumns() +
            QStringLiteral(" FROM sessions ORDER BY id"),
        {}, [](const QSqlQuery &query) {
            return JournalSession{.id = query.value(0).toLongLong(),
                                  .startedAt = dateTimeOf(query.value(1)),
                                  .cause = causeOfCode(query.value(2).toString().toStdString()),
                                  .ranges = rangesOf(query, 3)};
        });
}

std::vector<RangeChange> HistoryStore::rangeChanges(std::int64_t session) {
    return selectRows<RangeChange>(
        QStringLiteral("SELECT session, at, ") + rangeColumns() +
            QStringLiteral(" FROM range_changes WHERE session = ? ORDER BY id"),
        {static_cast<qint64>(session)}, [](const QSqlQuery &query) {
            return RangeChange{.session = query.value(0).toLongLong(),
                               .at = dateTimeOf(query.value(1)),
                               .ranges = rangesOf(query, 2)};
        });
}

std::vector<DrawnProblem> HistoryStore::problems(std::int64_t session) {
    return selectRows<DrawnProblem>(selectProblemsSql(keepsProblemClocks()) +
                                        QStringLiteral("WHERE session = ? ORDER BY id"),
                                    {static_cast<qint64>(session)}, &problemOf);
}

std::vector<DrawnProblem> HistoryStore::problems(const QDateTime &from, const QDateTime &until) {
    return selectRows<DrawnProblem>(
        selectProblemsSql(keepsProblemClocks()) +
            QStringLiteral("WHERE at_utc_ms >= ? AND at_utc_ms < ? ORDER BY at_utc_ms, id"),
        {from.toMSecsSinceEpoch(), until.toMSecsSinceEpoch()}, &problemOf);
}

std::vector<HistoryStore::DoneOnDay> HistoryStore::problemsDone(const QDateTime &from,
                                                                const QDateTime &until) {
    std::map<std::int64_t, int> byDay;
    const qint64 fromMs = from.toMSecsSinceEpoch();
    const qint64 untilMs = until.toMSecsSinceEpoch();
    // The problems of the period one by one, by the local day of each.
    const auto countRows = [&](const QString &where, const QVariantList &values,
                               std::int64_t onlyDay) {
        const std::vector<DrawnProblem> drawn =
            selectRows<DrawnProblem>(selectProblemsSql(false) + where + QStringLiteral(" AND ") +
                                         QLatin1String(finishesOneBeforeSql),
                                     values, &problemOf);
        for (const DrawnProblem &problem : drawn) {
            const std::int64_t day = writtenDay(problem.at);
            if (onlyDay == 0 || day == onlyDay) {
                ++byDay[day];
            }
        }
        return lastStatus == Status::Ok;
    };
    const auto counted = [&] {
        std::vector<DoneOnDay> found;
        for (const auto &[day, problems] : byDay) {
            found.push_back({.localDay = day, .problems = problems});
        }
        return found;
    };
    if (!digestKept) {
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
    const std::vector<Row> rows = selectRows<Row>(
        QStringLiteral("SELECT session, day, first_utc_ms, last_utc_ms, done FROM problem_digests "
                       "WHERE last_utc_ms >= ? AND first_utc_ms < ? AND done > 0"),
        {fromMs, untilMs}, [](const QSqlQuery &query) {
            return Row{query.value(0).toLongLong(), query.value(1).toLongLong(),
                       query.value(2).toLongLong(), query.value(3).toLongLong(),
                       query.value(4).toInt()};
        });
    for (const Row &row : rows) {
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

bool HistoryStore::keepsProblemClocks() const {
    // A newer schema keeps what this one added.
    return digestKept || openStatus == Status::NewerSchema;
}

std::vector<JournalEntry> HistoryStore::entries(std::int64_t session) {
    if (!connected) {
        report(openStatus);
        return {};
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(selectEntriesSql() + QStringLiteral("WHERE session = ? ORDER BY id"));
    query.addBindValue(static_cast<qint64>(session));
    return readEntries(query);
}

std::vector<JournalEntry> HistoryStore::entries(const QDateTime &from, const QDateTime &until) {
    if (!connected) {
        report(openStatus);
        return {};
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(selectEntriesSql() +
                  QStringLiteral("WHERE at_utc_ms >= ? AND at_utc_ms < ? ORDER BY at_utc_ms, id"));
    query.addBindValue(from.toMSecsSinceEpoch());
    query.addBindValue(until.toMSecsSinceEpoch());
    return readEntries(query);
}

std::vector<EntryFacts> HistoryStore::entryFacts(const QDateTime &from, const QDateTime &until) {
    std::vector<std::pair<std::int64_t, EntryFacts>> taken;
    takeEntryFacts(from, until, [&](const EntryFacts &facts, std::int64_t row, int) {
        taken.emplace_back(row, facts);
    });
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

void HistoryStore::takeEntryFacts(const QDateTime &from, const QDateTime &until,
                                  const FactsTaker &take, int parts) {
    if (!connected) {
        report(openStatus);
        return;
    }
    const qint64 fromMs = from.toMSecsSinceEpoch();
    const qint64 untilMs = until.toMSecsSinceEpoch();
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    // The answers' rows themselves, on the store's thread, as the first part.
    const auto takeRows = [&](const QString &where, std::initializer_list<qint64> values) {
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.prepare(factColumns() + where);
        for (const qint64 value : values) {
            rows.addBindValue(value);
        }
        if (!rows.exec()) {
            fail(rows);
            return false;
        }
        while (rows.next()) {
            take(factsOfRow(rows), rows.value(0).toLongLong(), 0);
        }
        if (rows.lastError().isValid()) {
            fail(rows);
            return false;
        }
        return true;
    };
    if (!digestKept) {
        if (takeRows(QStringLiteral("WHERE at_utc_ms >= ? AND at_utc_ms < ?"), {fromMs, untilMs})) {
            report(Status::Ok);
        }
        return;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The index on the end times finds the sessions of a recent period; a period that
    // reaches back before every session's end is quicker read straight through.
    query.exec(QStringLiteral("SELECT min(last_utc_ms) FROM answer_digests"));
    const bool all =
        query.next() && (query.value(0).isNull() || query.value(0).toLongLong() >= fromMs);
    query.finish();
    query.prepare(QStringLiteral("SELECT session, block, data FROM answer_digests %1 WHERE "
                                 "last_utc_ms >= ? AND first_utc_ms < ?")
                      .arg(all ? QStringLiteral("NOT INDEXED")
                               : QStringLiteral("INDEXED BY answer_digests_by_end")));
    query.addBindValue(fromMs);
    query.addBindValue(untilMs);
    if (!query.exec()) {
        fail(query);
        return;
    }
    DigestUnpacker unpacker(fromMs, untilMs, take, parts);
    if (QSqlError failure; !unpacker.unpack(query, &failure)) {
        fail(failure);
        return;
    }
    for (const auto &[session, block] : unpacker.damaged()) {
        qWarning("Practice journal: the digest of session %lld is damaged; its answers are "
                 "read one by one.",
                 static_cast<long long>(session));
        const auto [firstId, lastId] = digestBlockIds(block);
        if (!takeRows(QStringLiteral("WHERE session = ? AND id >= ? AND id <= ? AND "
                                     "at_utc_ms >= ? AND at_utc_ms < ?"),
                      {session, firstId, lastId, fromMs, untilMs})) {
            return;
        }
    }
    report(Status::Ok);
}

std::vector<HistoryStore::SessionTally> HistoryStore::sessionTallies() {
    // The answers' counts and the problems done of each session, in one list of rows.
    const QString counted =
        digestKept ? QStringLiteral(
                         "SELECT session, correct, wrong, solved, 0 AS done FROM answer_digests "
                         "UNION ALL SELECT session, 0, 0, 0, done FROM problem_digests")
                   : QStringLiteral("SELECT session, verdict = 'correct' AS correct, "
                                    "verdict NOT IN ('correct', 'solved') AS wrong, "
                                    "verdict = 'solved' AS solved, 0 AS done FROM answers "
                                    "UNION ALL SELECT session, 0, 0, 0, %1 FROM problems")
                         .arg(QLatin1String(finishesOneBeforeSql));
    return selectRows<SessionTally>(
        QStringLiteral("SELECT session, sum(correct), sum(wrong), sum(solved), sum(done) FROM (") +
            counted +
            QStringLiteral(") GROUP BY session HAVING sum(done) > 0 OR "
                           "sum(correct) + sum(wrong) + sum(solved) > 0 ORDER BY session"),
        {}, [](const QSqlQuery &query) {
            return SessionTally{.session = query.value(0).toLongLong(),
                                .correct = query.value(1).toInt(),
                                .wrong = query.value(2).toInt(),
                                .solved = query.value(3).toInt(),
                                .problemsDone = query.value(4).toInt()};
        });
}

HistoryStore::Extent HistoryStore::extent() {
    Extent found;
    if (!connected) {
        report(openStatus);
        return found;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    if (!query.exec(QStringLiteral("SELECT (SELECT count(*) FROM sessions), (SELECT max(id) FROM "
                                   "sessions), (SELECT max(id) FROM answers)")) ||
        !query.next()) {
        fail(query);
        return found;
    }
    found.sessions = static_cast<std::size_t>(query.value(0).toLongLong());
    found.latestSession = query.value(1).toLongLong();
    found.lastEntry = query.value(2).toLongLong();
    found.anyEntries = found.lastEntry != 0;
    query.finish();
    query.prepare(QStringLiteral("SELECT count(*) FROM answers WHERE session = ?"));
    query.addBindValue(static_cast<qint64>(found.latestSession));
    if (!query.exec() || !query.next()) {
        fail(query);
        return Extent{};
    }
    found.latestEntries = static_cast<std::size_t>(query.value(0).toLongLong());
    report(Status::Ok);
    return found;
}

std::vector<JournalEntry> HistoryStore::readEntries(QSqlQuery &query) {
    std::vector<JournalEntry> found;
    eachEntry(query, [&](JournalEntry &&entry) { found.push_back(std::move(entry)); });
    return found;
}

bool HistoryStore::eachEntry(QSqlQuery &query, const std::function<void(JournalEntry &&)> &take) {
    query.setForwardOnly(true);
    if (!query.exec()) {
        fail(query);
        return false;
    }
    while (query.next()) {
        take(entryOf(query));
    }
    // A page that cannot be read ends the rows early.
    if (query.lastError().isValid()) {
        fail(query);
        return false;
    }
    report(Status::Ok);
    return true;
}

QString HistoryStore::option(const QString &name, const QString &fallback) {
    if (!connected) {
        return fallback;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("SELECT value FROM options WHERE name = ?"));
    query.addBindValue(name);
    if (!query.exec()) {
        fail(query);
        return fallback;
    }
    return query.next() ? query.value(0).toString() : fallback;
}

HistoryStore::Status HistoryStore::setOption(const QString &name, const QString &value) {
    const Doing doing(*this, Action::Changing);
    if (const Status status = writable(true); status != Status::Ok) {
        return status;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("INSERT INTO options (name, value) VALUES (?, ?) "
                                 "ON CONFLICT (name) DO UPDATE SET value = excluded.value"));
    query.addBindValue(name);
    query.addBindValue(value);
    return execWrite(query);
}

bool HistoryStore::enabled() {
    return option(enabledOption, QString::number(defaultEnabled ? 1 : 0)) != QStringLiteral("0");
}

HistoryStore::Status HistoryStore::setEnabled(bool on) {
    return setOption(enabledOption, QString::number(on ? 1 : 0));
}

int HistoryStore::fluencyThresholdMs() {
    bool ok = false;
    const int ms = option(fluencyOption, QString()).toInt(&ok);
    return ok ? ms : defaultFluencyThresholdMs;
}

HistoryStore::Status HistoryStore::setFluencyThresholdMs(int ms) {
    return setOption(fluencyOption, QString::number(ms));
}

HistoryStore::Status HistoryStore::erase() {
    const Doing doing(*this, Action::Changing);
    if (const Status status = writable(true); status != Status::Ok) {
        return status;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("BEGIN IMMEDIATE"));
    if (const Status status = execWrite(query); status != Status::Ok) {
        return status;
    }
    for (const QString &table : {QStringLiteral("answers"), QStringLiteral("answer_digests"),
                                 QStringLiteral("problems"), QStringLiteral("problem_digests"),
                                 QStringLiteral("range_changes"), QStringLiteral("sessions")}) {
        if (!query.exec(QStringLiteral("DELETE FROM ") + table)) {
            const Status status = fail(query);
            query.exec(QStringLiteral("ROLLBACK"));
            return status;
        }
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const Status status = fail(query);
        query.exec(QStringLiteral("ROLLBACK"));
        return status;
    }
    // The erased answers must not linger in free pages or the write-ahead log.
    if (!query.exec(QStringLiteral("VACUUM")) ||
        !query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"))) {
        qWarning("Practice journal: the erased space was not given back: %s",
                 qPrintable(query.lastError().text()));
    }
    return report(Status::Ok);
}

HistoryStore::Export HistoryStore::exportRows(QIODevice &out) {
    HistoryCsvExport csv(out);
    bool read = false;
    if (connected) {
        QSqlQuery query(QSqlDatabase::database(connectionName, false));
        query.prepare(selectEntriesSql() + QStringLiteral("ORDER BY at_utc_ms, id"));
        read = eachEntry(query, [&](JournalEntry &&entry) { csv.add(entry); });
    } else if (absent) {
        read = true; // nothing kept yet: the header alone
    } else {
        report(openStatus);
    }
    Export done;
    done.rows = csv.rows();
    // What was read before the journal could not be read further is kept.
    if (!csv.finish()) {
        done.result = Export::Result::Failed;
        done.problem = tr("The practice journal could not be exported: %1").arg(out.errorString());
    } else if (read && lastStatus == Status::Ok) {
        done.result = Export::Result::Whole;
    } else if (connected && done.rows > 0) {
        done.result = Export::Result::Partial;
        done.problem =
            tr("The export is not complete: the practice journal %1 could not be read past its "
               "answer of %2; the file may be damaged. The answers up to then are in the "
               "export. Rows written: %3.")
                .arg(QDir::toNativeSeparators(path),
                     QLocale().toString(csv.lastAt(), QLocale::ShortFormat))
                .arg(done.rows);
    } else {
        done.result = Export::Result::Failed;
        done.problem = problem();
    }
    return done;
}
