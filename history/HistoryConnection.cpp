#include "HistoryConnection.h"

#include "HistoryFile.h"
#include "HistorySchema.h"
#include "HistoryStore.h"
#include "SqliteError.h"

#include <atomic>
#include <mutex>

#include <QFileInfo>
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

} // namespace

// The counter's address tells this copy of the code from another in the same process
// (a program that links the history code and loads the journal's library too), whose
// connections share Qt's one list of names.
HistoryConnection::HistoryConnection(const QString &filePath, JournalStore::Access access)
    : path(filePath), connectionName(QStringLiteral("abacuro-history-%1-%2")
                                         .arg(reinterpret_cast<quintptr>(&connectionCounter), 0, 16)
                                         .arg(connectionCounter++)) {
    toReadOnly = access == JournalStore::Access::ToRead;
    open();
}

HistoryConnection::~HistoryConnection() {
    closeConnection();
}

QSqlDatabase HistoryConnection::database() const {
    return QSqlDatabase::database(connectionName, false);
}

QString HistoryConnection::problem() const {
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

void HistoryConnection::open() {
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
            QSqlQuery query(database());
            int version = 0;
            bool read = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
            if (!read && readOnly && !unchanging) {
                // The log cannot be read (its index cannot be made in a folder that may
                // not be changed): what the file itself holds can.
                query = QSqlQuery();
                closeConnection();
                unchanging = true;
                if (openConnection(true)) {
                    query = QSqlQuery(database());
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
                read && !HistorySchema(database()).holdsJournal(&version, &lastDetail);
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
            if (version > HistoryStore::schemaVersion) {
                // Reopened read-only so that not even a pragma can change it.
                closeConnection();
                readOnly = true;
                openStatus = openConnection(true) ? Status::NewerSchema : Status::CannotOpen;
            } else if (connected && readOnly) {
                openStatus = toReadOnly ? Status::Ok : Status::ReadOnly;
                digestKept = version >= HistorySchema::digestSince;
                childKept = version >= HistorySchema::childrenSince;
            } else if (connected && !migrate()) {
                closeConnection();
                openStatus = lastStatus == Status::DiskFull ? Status::DiskFull : Status::CannotOpen;
            } else {
                digestKept = connected;
                childKept = connected;
            }
        }
    }
    report(openStatus);
    if (openStatus != Status::Ok) {
        warn(QStringLiteral("Practice journal: %1 %2").arg(problem(), lastDetail));
    }
}

bool HistoryConnection::openConnection(bool asReadOnly) {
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

void HistoryConnection::closeConnection() {
    if (QSqlDatabase::contains(connectionName)) {
        database().close();
        QSqlDatabase::removeDatabase(connectionName);
    }
    connected = false;
}

bool HistoryConnection::prepareFile() {
    if (const Status prepared = HistoryFile(path).prepare(&lastDetail); prepared != Status::Ok) {
        report(prepared);
        return false;
    }
    return true;
}

bool HistoryConnection::setDamagedFileAside() {
    const QString aside = HistoryFile(path).setAside(&lastDetail);
    if (aside.isEmpty()) {
        return false;
    }
    damagedPath = aside;
    return true;
}

bool HistoryConnection::migrate() {
    QSqlDatabase db = database();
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

HistoryConnection::Status HistoryConnection::execWrite(QSqlQuery &query) {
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

bool HistoryConnection::madeRoomFor(const QSqlError &refusal, bool &roomMade) {
    if (roomMade || SqliteError::statusOf(refusal) != Status::DiskFull) {
        return false;
    }
    roomMade = true;
    return makeRoom();
}

// Most of a full disk's room is often the write-ahead log's own: folded into the file,
// the log is emptied, and what the file grows by is a fraction of it.
bool HistoryConnection::makeRoom() {
    QSqlQuery query(database());
    return query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && query.next() &&
           query.value(0).toInt() == 0;
}

HistoryConnection::Status HistoryConnection::fail(const QSqlError &error) {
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

HistoryConnection::Status HistoryConnection::fail(const QSqlQuery &query) {
    return fail(query.lastError());
}

HistoryConnection::Status HistoryConnection::report(Status status) {
    if (status == Status::Ok && lastStatus != Status::Ok) {
        forgetWarning(); // what goes wrong again is said again
    }
    lastStatus = status;
    lastAction = action;
    return status;
}

// A newer schema keeps what this one added.
bool HistoryConnection::keepsProblemClocks() const {
    return digestKept || openStatus == Status::NewerSchema;
}

bool HistoryConnection::keepsChildren() const {
    return childKept || openStatus == Status::NewerSchema;
}
