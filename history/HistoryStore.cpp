#include "HistoryStore.h"

#include "JournalCodes.h"
#include "JournalRows.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <QVariant>

namespace {

const QString fileName = QStringLiteral("history.sqlite");

// Waits inside SQLite for another writer, then a few more tries on top: two
// copies of the program on one account must both keep their answers.
constexpr int busyTimeoutMs = 400;
constexpr int busyRetries = 10;
constexpr unsigned long busyPauseMs = 50;

// The primary result codes of SQLite that change what we tell the caller.
enum SqliteCode {
    sqliteBusy = 5,
    sqliteLocked = 6,
    sqliteReadOnly = 8,
    sqliteIoError = 10,
    sqliteCorrupt = 11,
    sqliteFull = 13,
    sqliteNotADatabase = 26,
};

// The extended result code of a row whose session is not in the file.
constexpr int sqliteForeignKeyConstraint = 787;

int sqliteCode(const QSqlError &error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

// What an error of SQLite means for the caller.
JournalStatus statusOf(const QSqlError &error) {
    switch (sqliteCode(error)) {
    case sqliteBusy:
    case sqliteLocked:
        return JournalStatus::Busy;
    case sqliteReadOnly:
        return JournalStatus::ReadOnly;
    case sqliteIoError:
    case sqliteFull:
        return JournalStatus::DiskFull;
    default:
        return JournalStatus::Failed;
    }
}

// Whether an error of the system means that the disk refused to store more.
bool diskRefused(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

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

// One list of statements per schema version: step i takes a file from
// version i to version i + 1.
const std::array<std::vector<const char *>, HistoryStore::schemaVersion> migrationSteps = {{
    {
        R"(CREATE TABLE sessions (
            id INTEGER PRIMARY KEY,
            started_at TEXT NOT NULL,
            started_utc_ms INTEGER NOT NULL,
            cause TEXT NOT NULL CHECK (cause IN ('start', 'reset')),
            add_low INTEGER NOT NULL, add_high INTEGER NOT NULL,
            minus_low INTEGER NOT NULL, minus_high INTEGER NOT NULL,
            multi_low INTEGER NOT NULL, multi_high INTEGER NOT NULL))",
        R"(CREATE TABLE range_changes (
            id INTEGER PRIMARY KEY,
            session INTEGER NOT NULL REFERENCES sessions (id),
            at TEXT NOT NULL,
            at_utc_ms INTEGER NOT NULL,
            add_low INTEGER NOT NULL, add_high INTEGER NOT NULL,
            minus_low INTEGER NOT NULL, minus_high INTEGER NOT NULL,
            multi_low INTEGER NOT NULL, multi_high INTEGER NOT NULL))",
        R"(CREATE TABLE problems (
            id INTEGER PRIMARY KEY,
            session INTEGER NOT NULL REFERENCES sessions (id),
            at TEXT NOT NULL,
            at_utc_ms INTEGER NOT NULL,
            operation TEXT NOT NULL,
            num1 INTEGER NOT NULL,
            num2 INTEGER NOT NULL,
            prob_count INTEGER NOT NULL))",
        R"(CREATE TABLE answers (
            id INTEGER PRIMARY KEY,
            session INTEGER NOT NULL REFERENCES sessions (id),
            at TEXT NOT NULL,
            at_utc_ms INTEGER NOT NULL,
            operation TEXT NOT NULL,
            drawn_as TEXT NOT NULL,
            num1 INTEGER NOT NULL,
            num2 INTEGER NOT NULL,
            typed TEXT,
            expected INTEGER NOT NULL,
            verdict TEXT NOT NULL CHECK (verdict IN ('correct', 'wrong', 'solved')),
            try INTEGER,
            clock TEXT NOT NULL,
            think_ms INTEGER,
            answer_ms INTEGER))",
        "CREATE INDEX range_changes_by_session ON range_changes (session, id)",
        "CREATE INDEX problems_by_session ON problems (session, id)",
        "CREATE INDEX answers_by_session ON answers (session, id)",
        "CREATE INDEX answers_by_time ON answers (at_utc_ms, id)",
        "CREATE TABLE options (name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
    },
    {
        // The facts the progress figures need of each answer, packed per session and
        // block of answer ids (JournalRows::appendDigest), with their counts; filled
        // from the answers already kept by fillDigests.
        R"(CREATE TABLE answer_digests (
            id INTEGER PRIMARY KEY,
            session INTEGER NOT NULL REFERENCES sessions (id),
            block INTEGER NOT NULL,
            first_utc_ms INTEGER NOT NULL,
            last_utc_ms INTEGER NOT NULL,
            correct INTEGER NOT NULL,
            wrong INTEGER NOT NULL,
            solved INTEGER NOT NULL,
            data BLOB NOT NULL,
            UNIQUE (session, block)))",
        "CREATE INDEX answer_digests_by_end ON answer_digests (last_utc_ms)",
    },
    {
        // The clock text at each draw, for the report of a session that ends with one;
        // NULL in the rows kept before.
        "ALTER TABLE problems ADD COLUMN clock TEXT",
        // The problems done per session and local day: each draw but a session's first
        // finishes the problem before it (DrawnProblem::finishesOneBefore). The day is the
        // Julian day of the draw's own local date, the first ten characters of its time.
        R"(CREATE TABLE problem_digests (
            id INTEGER PRIMARY KEY,
            session INTEGER NOT NULL REFERENCES sessions (id),
            day INTEGER NOT NULL,
            first_utc_ms INTEGER NOT NULL,
            last_utc_ms INTEGER NOT NULL,
            done INTEGER NOT NULL,
            UNIQUE (session, day)))",
        // Of the problems already kept, and then of each one written, in its statement.
        R"(INSERT INTO problem_digests (session, day, first_utc_ms, last_utc_ms, done)
            SELECT session, CAST(julianday(substr(at, 1, 10)) + 0.5 AS INTEGER) AS day,
                   min(at_utc_ms), max(at_utc_ms), sum(prob_count > 1)
            FROM problems GROUP BY session, day)",
        R"(CREATE TRIGGER problem_digests_of_each AFTER INSERT ON problems BEGIN
            INSERT INTO problem_digests (session, day, first_utc_ms, last_utc_ms, done)
            VALUES (NEW.session, CAST(julianday(substr(NEW.at, 1, 10)) + 0.5 AS INTEGER),
                    NEW.at_utc_ms, NEW.at_utc_ms, NEW.prob_count > 1)
            ON CONFLICT (session, day) DO UPDATE SET
                first_utc_ms = min(first_utc_ms, excluded.first_utc_ms),
                last_utc_ms = max(last_utc_ms, excluded.last_utc_ms),
                done = done + excluded.done;
        END)",
        // Packed anew by fillDigests, with the flags of Enter with nothing typed and
        // before the first problem.
        "DELETE FROM answer_digests",
    },
}};

const QString enabledOption = QStringLiteral("enabled");
const QString fluencyOption = QStringLiteral("fluency_threshold_ms");

QDateTime dateTimeOf(const QVariant &value) {
    return JournalRows::timeOf(value.toString());
}

OpType operationOf(const QVariant &value) {
    return operationOfCode(value.toString().toStdString());
}

// Makes the missing folders of a path readable by their owner only.
bool makeFolder(const QString &folder) {
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    const QString parent = QFileInfo(folder).path();
    if (parent != folder && !makeFolder(parent)) {
        return false;
    }
    return ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) == 0 || errno == EEXIST;
}

// A field as RFC 4180 wants it: quoted when it holds a comma, a quote or a line
// break, or when asText asks for it, with each quote doubled.
QString csvField(const QString &value, bool asText = false) {
    const bool quote = asText || value.contains(QLatin1Char(',')) ||
                       value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\r')) ||
                       value.contains(QLatin1Char('\n'));
    if (!quote) {
        return value;
    }
    QString doubled = value;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

} // namespace

using namespace JournalRows;

HistoryStore::HistoryStore() : HistoryStore(defaultFilePath()) {}

HistoryStore::HistoryStore(const QString &filePath, Access access)
    : path(filePath),
      connectionName(QStringLiteral("abacuro-history-%1").arg(connectionCounter++)) {
    toReadOnly = access == Access::ToRead;
    open();
}

HistoryStore::~HistoryStore() {
    closeConnection();
}

QString HistoryStore::defaultFilePath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A relative XDG_DATA_HOME is to be ignored, as the XDG base-directory rule says; Qt
    // takes it as it stands, below the current folder.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!dataHome.isEmpty() && QDir::isRelativePath(dataHome) && folder.startsWith(dataHome)) {
        folder = QDir::homePath() + QStringLiteral("/.local/share") + folder.mid(dataHome.size());
    }
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + fileName;
}

QString HistoryStore::problem() const {
    if (const QString fitting = fittingProblem(); !fitting.isEmpty()) {
        return fitting;
    }
    const QString name = QDir::toNativeSeparators(path);
    switch (lastStatus) {
    case Status::Ok:
        return {};
    case Status::SwitchedOff:
        return tr("The practice journal is switched off, so this was not written "
                  "down.");
    case Status::SetAside:
        return tr("The practice journal was damaged. It was put aside as %1, and a "
                  "new, empty journal was started.")
            .arg(QDir::toNativeSeparators(damagedPath));
    case Status::NewerSchema:
        return tr("The practice journal %1 was written by a newer Abacuro. It can be "
                  "read, but nothing new is written into it.")
            .arg(name);
    case Status::ReadOnly:
        return tr("The practice journal %1 may not be changed, so new answers are not "
                  "written down.")
            .arg(name);
    case Status::FolderInTheWay:
        return tr("There is a folder named %1 where the practice journal should be, "
                  "so nothing is written down.")
            .arg(name);
    case Status::CannotOpen:
        return tr("The practice journal %1 could not be opened, so nothing is written "
                  "down.")
            .arg(name);
    case Status::DiskFull:
        return tr("The disk is full or refused to write, so the last answer was not "
                  "written down in the practice journal.");
    case Status::Busy:
        return tr("Another Abacuro kept the practice journal busy for too long, so "
                  "the last answer was not written down.");
    case Status::Failed:
        break;
    }
    return tr("Something went wrong with the practice journal %1, so the last answer "
              "was not written down.")
        .arg(name);
}

QString HistoryStore::fittingProblem() const {
    const QString name = QDir::toNativeSeparators(path);
    // A status that opening left, reported again by a later call.
    const Action doing =
        !connected && !absent && lastStatus == openStatus ? Action::Opening : lastAction;
    switch (lastStatus) {
    case Status::SetAside:
        if (foreignAside) {
            return tr("The file %1 was not a practice journal but another program's. It was put "
                      "aside as %2, unchanged, and a new, empty journal was started.")
                .arg(name, QDir::toNativeSeparators(damagedPath));
        }
        break;
    case Status::ReadOnly:
        if (folderReadOnly) {
            return tr("The folder %1 that holds the practice journal may not be changed, so new "
                      "answers are not written down. What the journal holds can still be read. "
                      "To keep a history again, give your user account the right to write in "
                      "that folder.")
                .arg(QDir::toNativeSeparators(QFileInfo(path).path()));
        }
        break;
    case Status::DiskFull:
        switch (doing) {
        case Action::Opening:
            return tr("The disk is full, so the practice journal %1 could not be made ready and "
                      "nothing is written down. Free some space on the disk: a game that is "
                      "running writes its answers as soon as there is room.")
                .arg(name);
        case Action::Reading:
            return tr("The disk could not read all of the practice journal %1, so some answers "
                      "may be missing here.")
                .arg(name);
        case Action::Beginning:
            return tr("The disk is full or refused to write, so a new session could "
                      "not be begun in the practice journal.");
        case Action::Changing:
            return tr("The disk is full or refused to write, so the change was not "
                      "saved in the practice journal. Free some space on the disk and "
                      "try again.");
        case Action::Writing:
            break;
        }
        break;
    case Status::Busy:
        switch (doing) {
        case Action::Opening:
        case Action::Reading:
            return tr("Another Abacuro kept the practice journal busy for too long, so "
                      "it could not be read just now. Try again in a moment.");
        case Action::Beginning:
            return tr("Another Abacuro kept the practice journal busy for too long, so "
                      "a new session could not be begun in it.");
        case Action::Changing:
            return tr("Another Abacuro kept the practice journal busy for too long, so "
                      "the change was not saved. Try again in a moment.");
        case Action::Writing:
            break;
        }
        break;
    case Status::Failed:
        switch (doing) {
        case Action::Opening:
        case Action::Reading:
            return tr("Part of the practice journal %1 could not be read: the file may be "
                      "damaged. Nothing in it was changed.")
                .arg(name);
        case Action::Beginning:
            return tr("Something went wrong with the practice journal %1, so a "
                      "new session could not be begun in it.")
                .arg(name);
        case Action::Changing:
            return tr("Something went wrong with the practice journal %1, so "
                      "the change was not saved.")
                .arg(name);
        case Action::Writing:
            break;
        }
        break;
    default:
        break;
    }
    return {};
}

QStringList HistoryStore::setAsideFiles() const {
    if (toReadOnly) {
        return {};
    }
    const QFileInfo journal(path);
    QStringList found;
    const QFileInfoList files =
        QDir(journal.path())
            .entryInfoList({journal.fileName() + QStringLiteral(".damaged-*")},
                           QDir::Files | QDir::Hidden, QDir::Name | QDir::Reversed);
    for (const QFileInfo &file : files) {
        if (!file.fileName().endsWith(QStringLiteral("-wal")) &&
            !file.fileName().endsWith(QStringLiteral("-shm"))) {
            found << file.filePath();
        }
    }
    return found;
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
        readOnly = toReadOnly || !mayWrite(fileWritable, folderWritable);
        folderReadOnly = readOnly && !toReadOnly && !folderWritable;
        // Where SQLite could not make its side files, or would make them as read-only
        // as the file, a file with nothing in its log is read as it lies.
        unchanging = readOnly && (!fileWritable || !folderWritable) &&
                     QFileInfo(path + QStringLiteral("-wal")).size() == 0;
        // SQLite would take some of these for an empty database and write over them.
        if (!readOnly && !hasDatabaseShape()) {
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
            const int code = read ? 0 : sqliteCode(query.lastError());
            query = QSqlQuery();
            const bool damaged = code == sqliteNotADatabase || code == sqliteCorrupt;
            const bool foreign = read && !holdsJournal(version);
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

// Empty (a new journal), or SQLite's header and whole pages: the shape of every
// database, a journal cut short by a failing disk or a copy excepted.
bool HistoryStore::hasDatabaseShape() const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return true; // SQLite says what is wrong
    }
    const qint64 size = file.size();
    if (size == 0) {
        return true;
    }
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3", 16))) {
        return false;
    }
    int pageSize =
        (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    if (pageSize == 1) {
        pageSize = 65536;
    }
    return pageSize >= 512 && (pageSize & (pageSize - 1)) == 0 && size % pageSize == 0;
}

// A file with tables holds the journal when it has the journal's version and its
// sessions and answers; another program's database is no journal. A read that fails
// for another reason than damage says nothing of the file.
bool HistoryStore::holdsJournal(int version) {
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"))) {
        const int code = sqliteCode(query.lastError());
        lastDetail = query.lastError().text();
        return code != sqliteNotADatabase && code != sqliteCorrupt;
    }
    QStringList tables;
    while (query.next()) {
        tables << query.value(0).toString();
    }
    if (tables.isEmpty()) {
        return version == 0;
    }
    if (version > 0 && tables.contains(QStringLiteral("sessions")) &&
        tables.contains(QStringLiteral("answers"))) {
        return true;
    }
    lastDetail = QStringLiteral("it holds the tables %1 of another program")
                     .arg(tables.join(QStringLiteral(", ")));
    return false;
}

// Whether this program may change the file, given whether the file and its folder are
// writable: the file writable, and SQLite's side files
// (the log and its index) writable, or where missing, makeable in the folder. Side files
// of the owner's that a read-only connection left as read-only as the file was are given
// their write permission back: SQLite makes them with the file's permissions.
bool HistoryStore::mayWrite(bool fileWritable, bool folderWritable) const {
    if (!fileWritable) {
        return false;
    }
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QFileInfo side(path + suffix);
        if (!side.exists()) {
            if (!folderWritable) {
                return false;
            }
        } else if (!side.isWritable() && (side.ownerId() != ::geteuid() ||
                                          ::chmod(QFile::encodeName(side.filePath()).constData(),
                                                  S_IRUSR | S_IWUSR) != 0)) {
            return false;
        }
    }
    return true;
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

// Makes the folder and an empty file, readable and writable by the owner only,
// before SQLite sees it: SQLite would make it with the umask's permissions.
bool HistoryStore::prepareFile() {
    if (!makeFolder(QFileInfo(path).path())) {
        lastDetail = QString::fromLocal8Bit(std::strerror(errno));
        report(diskRefused(errno) ? Status::DiskFull : Status::CannotOpen);
        return false;
    }
    if (QFileInfo::exists(path)) {
        return true;
    }
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        const int error = errno;
        lastDetail = QString::fromLocal8Bit(std::strerror(error));
        report(diskRefused(error) ? Status::DiskFull : Status::CannotOpen);
        return error == EEXIST;
    }
    const bool made = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return made;
}

// Renames the file that is no database, with its write-ahead files, to
// history.sqlite.damaged-2026-12-22T081503 beside it. Never deletes it.
bool HistoryStore::setDamagedFileAside() {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    }
    if (!QFile::rename(path, aside)) {
        lastDetail = QStringLiteral("could not rename it to %1").arg(aside);
        return false;
    }
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + suffix)) {
            QFile::rename(path + suffix, aside + suffix);
        }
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

    // The version is read again under the write lock: another copy of the
    // program may have migrated the file in the meantime.
    query.prepare(QStringLiteral("BEGIN IMMEDIATE"));
    if (execWrite(query) != Status::Ok) {
        return false;
    }
    int version = 0;
    if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next()) {
        version = query.value(0).toInt();
    }
    bool done = true;
    for (int step = version; done && step < schemaVersion; ++step) {
        for (const char *statement : migrationSteps[static_cast<std::size_t>(step)]) {
            if (!query.exec(QString::fromLatin1(statement))) {
                lastDetail = query.lastError().text();
                done = false;
                break;
            }
        }
    }
    if (done && version < schemaVersion) {
        done = fillDigests();
    }
    if (done && version < schemaVersion) {
        done = query.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
    }
    done = done && query.exec(QStringLiteral("COMMIT"));
    if (!done) {
        lastDetail = query.lastError().text();
        report(statusOf(query.lastError()));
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
        if (!roomMade && statusOf(query.lastError()) == Status::DiskFull) {
            roomMade = true;
            if (makeRoom()) {
                continue;
            }
        }
        const int code = sqliteCode(query.lastError());
        if ((code != sqliteBusy && code != sqliteLocked) || attempt == busyRetries) {
            return fail(query);
        }
        QThread::msleep(busyPauseMs);
    }
}

// Most of a full disk's room is often the write-ahead log's own: folded into the file,
// the log is emptied, and what the file grows by is a fraction of it.
bool HistoryStore::makeRoom() {
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    return query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && query.next() &&
           query.value(0).toInt() == 0;
}

HistoryStore::Status HistoryStore::fail(const QSqlQuery &query) {
    lastDetail = query.lastError().text();
    const Status status = statusOf(query.lastError());
    report(status);
    // A line of a session no longer in the file (erased meanwhile) is the caller's to
    // handle: the writer begins a new session for it.
    if (query.lastError().nativeErrorCode() != QString::number(sqliteForeignKeyConstraint)) {
        warn(QStringLiteral("Practice journal: %1 %2").arg(problem(), lastDetail));
    }
    return status;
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

namespace {

const QString selectAnswers = QStringLiteral(
    "SELECT session, at, operation, drawn_as, num1, num2, typed, expected, verdict, try, clock, "
    "think_ms, answer_ms FROM answers ");

} // namespace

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

HistoryStore::Status HistoryStore::writeEntry(QSqlQuery &insert, const EntryFacts &facts,
                                              bool roomMade) {
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery transaction(db);
    transaction.prepare(QStringLiteral("BEGIN IMMEDIATE"));
    if (const Status status = execWrite(transaction); status != Status::Ok) {
        return status;
    }
    const auto undo = [&](const QSqlQuery &failed) {
        if (!roomMade && statusOf(failed.lastError()) == Status::DiskFull) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            if (makeRoom()) {
                return writeEntry(insert, facts, true);
            }
        }
        const Status status = fail(failed);
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return status;
    };
    if (!insert.exec()) {
        return undo(insert);
    }
    QSqlQuery digest(db);
    digest.prepare(upsertDigestSql());
    bindDigest(digest, insert.lastInsertId().toLongLong(), facts);
    if (!digest.exec()) {
        return undo(digest);
    }
    if (!transaction.exec(QStringLiteral("COMMIT"))) {
        return undo(transaction);
    }
    return report(Status::Ok);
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
    query.prepare(selectAnswers + QStringLiteral("WHERE session = ? ORDER BY id"));
    query.addBindValue(static_cast<qint64>(session));
    return readEntries(query);
}

std::vector<JournalEntry> HistoryStore::entries(const QDateTime &from, const QDateTime &until) {
    if (!connected) {
        report(openStatus);
        return {};
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(selectAnswers +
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

namespace {

// The columns of an answer row that its facts are read from, and the reading.
const QString factColumns =
    QStringLiteral("SELECT id, session, at, at_utc_ms, operation, num1, num2, verdict, clock, "
                   "answer_ms, typed, drawn_as FROM answers ");

EntryFacts rowFacts(const QSqlQuery &row) {
    const QString verdict = row.value(7).toString();
    const bool solved = verdict == text(solvedCode);
    return {.session = row.value(1).toLongLong(),
            .atUtcMs = row.value(3).toLongLong(),
            .answerMs = solved ? 0 : row.value(9).toLongLong(),
            .clockSeconds = clockSeconds(row.value(8).toString()).value_or(0),
            .localDay = dateTimeOf(row.value(2)).date().toJulianDay(),
            .num1 = static_cast<std::int16_t>(row.value(5).toInt()),
            .num2 = static_cast<std::int16_t>(row.value(6).toInt()),
            .op = operationOf(row.value(4)),
            .kind = solved                         ? EntryFacts::Kind::Solved
                    : verdict == text(correctCode) ? EntryFacts::Kind::Correct
                                                   : EntryFacts::Kind::Wrong,
            .nothingTyped = !solved && row.value(10).toString().isEmpty(),
            .neverDrawn = operationOf(row.value(11)) == OpType::None};
}

} // namespace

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
        rows.prepare(factColumns + where);
        for (const qint64 value : values) {
            rows.addBindValue(value);
        }
        if (!rows.exec()) {
            fail(rows);
            return false;
        }
        while (rows.next()) {
            take(rowFacts(rows), rows.value(0).toLongLong(), 0);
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
    // The rows are read here, and unpacked meanwhile by the helpers, a run of rows
    // at a time; then here too. A row's entries are all checked before any is handed
    // over: damaged data is left to be read from the answers' rows.
    struct Packed {
        std::int64_t session;
        std::int64_t block;
        QByteArray data;
    };
    constexpr std::size_t rowsPerRun = 256;
    parts = std::max(parts, 1);
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::vector<Packed>> runs;
    bool allRead = false;
    std::vector<std::vector<std::pair<std::int64_t, std::int64_t>>> damaged(
        static_cast<std::size_t>(parts));
    const auto unpack = [&](int part) {
        std::vector<std::pair<std::int64_t, EntryFacts>> session;
        for (;;) {
            std::vector<Packed> run;
            {
                std::unique_lock lock(mutex);
                ready.wait(lock, [&] { return !runs.empty() || allRead; });
                if (runs.empty()) {
                    return;
                }
                run = std::move(runs.front());
                runs.pop_front();
            }
            for (const Packed &packed : run) {
                DigestReader reader(packed.data);
                session.clear();
                EntryFacts facts;
                facts.session = packed.session;
                std::int64_t row = 0;
                bool whole = true;
                while (whole && !reader.atEnd()) {
                    whole = reader.next(row, facts);
                    if (whole && facts.atUtcMs >= fromMs && facts.atUtcMs < untilMs) {
                        session.emplace_back(row, facts);
                    }
                }
                if (!whole) {
                    damaged[static_cast<std::size_t>(part)].emplace_back(packed.session,
                                                                         packed.block);
                    continue;
                }
                for (const auto &[entryRow, entryFacts] : session) {
                    take(entryFacts, entryRow, part);
                }
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int part = 1; part < parts; ++part) {
            helpers.emplace_back(unpack, part);
        }
        std::vector<Packed> run;
        const auto handOver = [&] {
            {
                const std::lock_guard lock(mutex);
                runs.push_back(std::move(run));
            }
            ready.notify_one();
            run = {};
        };
        while (query.next()) {
            run.push_back({query.value(0).toLongLong(), query.value(1).toLongLong(),
                           query.value(2).toByteArray()});
            if (run.size() == rowsPerRun) {
                handOver();
            }
        }
        const bool readWell = !query.lastError().isValid();
        if (!readWell) {
            fail(query);
        }
        query.finish();
        if (!run.empty()) {
            handOver();
        }
        {
            const std::lock_guard lock(mutex);
            allRead = true;
        }
        ready.notify_all();
        unpack(0);
        if (!readWell) {
            return;
        }
    }
    for (const auto &blocks : damaged) {
        for (const auto &[session, block] : blocks) {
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
    }
    report(Status::Ok);
}

// The digest of every answer already kept, written by a schema without one.
bool HistoryStore::fillDigests() {
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    QSqlQuery insert(db);
    if (!rows.exec(factColumns + QStringLiteral("ORDER BY session, id")) ||
        !insert.prepare(upsertDigestSql())) {
        lastDetail = rows.lastError().text() + insert.lastError().text();
        return false;
    }
    // The row of one session's block at a time, its entries packed as the writes
    // would have.
    std::int64_t session = 0;
    std::int64_t block = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::array<int, 3> counts{};
    QByteArray data;
    const auto flush = [&] {
        if (data.isEmpty()) {
            return true;
        }
        insert.addBindValue(static_cast<qint64>(session));
        insert.addBindValue(static_cast<qint64>(block));
        insert.addBindValue(static_cast<qint64>(first));
        insert.addBindValue(static_cast<qint64>(last));
        for (const int count : counts) {
            insert.addBindValue(count);
        }
        insert.addBindValue(data);
        data.clear();
        counts = {};
        if (!insert.exec()) {
            lastDetail = insert.lastError().text();
            return false;
        }
        return true;
    };
    while (rows.next()) {
        const EntryFacts facts = rowFacts(rows);
        const std::int64_t id = rows.value(0).toLongLong();
        if ((facts.session != session || digestBlock(id) != block) && !flush()) {
            return false;
        }
        if (data.isEmpty()) {
            session = facts.session;
            block = digestBlock(id);
            first = facts.atUtcMs;
            last = facts.atUtcMs;
        }
        first = std::min(first, facts.atUtcMs);
        last = std::max(last, facts.atUtcMs);
        ++counts[static_cast<std::size_t>(facts.kind)];
        appendDigest(data, id, facts);
    }
    if (rows.lastError().isValid()) {
        lastDetail = rows.lastError().text();
        return false;
    }
    return flush();
}

std::vector<HistoryStore::SessionTally> HistoryStore::sessionTallies() {
    std::vector<SessionTally> found;
    if (!connected) {
        report(openStatus);
        return found;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.setForwardOnly(true);
    const QString sql =
        digestKept
            ? QStringLiteral("SELECT session, sum(correct), sum(wrong), sum(solved) FROM "
                             "answer_digests GROUP BY session ORDER BY session")
            : QStringLiteral("SELECT session, sum(verdict = 'correct'), "
                             "sum(verdict NOT IN ('correct', 'solved')), sum(verdict = 'solved') "
                             "FROM answers GROUP BY session ORDER BY session");
    if (!query.exec(sql)) {
        fail(query);
        return found;
    }
    while (query.next()) {
        found.push_back({.session = query.value(0).toLongLong(),
                         .correct = query.value(1).toInt(),
                         .wrong = query.value(2).toInt(),
                         .solved = query.value(3).toInt()});
    }
    // The problems done of each session, by session too, into the same list.
    const QString doneSql =
        digestKept ? QStringLiteral("SELECT session, sum(done) FROM problem_digests GROUP BY "
                                    "session ORDER BY session")
                   : QStringLiteral("SELECT session, sum(%1) FROM problems GROUP BY session "
                                    "ORDER BY session")
                         .arg(QLatin1String(finishesOneBeforeSql));
    if (!query.exec(doneSql)) {
        fail(query);
        return {};
    }
    std::vector<SessionTally> merged;
    merged.reserve(found.size());
    auto next = found.begin();
    while (query.next()) {
        const std::int64_t session = query.value(0).toLongLong();
        for (; next != found.end() && next->session < session; ++next) {
            merged.push_back(*next);
        }
        SessionTally tally{.session = session};
        if (next != found.end() && next->session == session) {
            tally = *next++;
        }
        tally.problemsDone = query.value(1).toInt();
        if (tally.problemsDone > 0 || tally.correct + tally.wrong + tally.solved > 0) {
            merged.push_back(tally);
        }
    }
    merged.insert(merged.end(), next, found.end());
    report(Status::Ok);
    return merged;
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
        const auto int16 = [&](int column) {
            return static_cast<std::int16_t>(query.value(column).toInt());
        };
        const QString verdict = query.value(8).toString();
        if (verdict == text(solvedCode)) {
            take(SolvedProblem{.session = query.value(0).toLongLong(),
                               .at = dateTimeOf(query.value(1)),
                               .op = operationOf(query.value(2)),
                               .drawnAs = operationOf(query.value(3)),
                               .num1 = int16(4),
                               .num2 = int16(5),
                               .result = query.value(7).toInt(),
                               .clock = query.value(10).toString()});
            continue;
        }
        std::optional<std::int64_t> thinkMs;
        if (!query.value(11).isNull()) {
            thinkMs = query.value(11).toLongLong();
        }
        take(JudgedAnswer{.session = query.value(0).toLongLong(),
                          .at = dateTimeOf(query.value(1)),
                          .op = operationOf(query.value(2)),
                          .drawnAs = operationOf(query.value(3)),
                          .num1 = int16(4),
                          .num2 = int16(5),
                          .typed = query.value(6).toString(),
                          .expected = query.value(7).toInt(),
                          .verdict =
                              verdict == text(correctCode) ? Verdict::Correct : Verdict::Wrong,
                          .tryNumber = query.value(9).toInt(),
                          .clock = query.value(10).toString(),
                          .thinkMs = thinkMs,
                          .answerMs = query.value(12).toLongLong()});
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
    // Written out a block at a time, so that a long history never sits in
    // memory whole.
    constexpr qsizetype blockBytes = 1 << 20;
    const QByteArray crlf = QByteArrayLiteral("\r\n");
    QByteArray block =
        QByteArrayLiteral(
            "time,operation,num1,num2,typed,expected,verdict,try,think_ms,answer_ms") +
        crlf;
    bool written = true;
    const auto writeBlock = [&] {
        written = written && out.write(block) == block.size();
        block.clear();
    };
    const auto line = [&](const QStringList &fields) {
        block += fields.join(QLatin1Char(',')).toUtf8() + crlf;
        if (block.size() >= blockBytes) {
            writeBlock();
        }
    };
    bool read = false;
    Export done;
    QDateTime lastAt; // of the last row written
    if (connected) {
        QSqlQuery query(QSqlDatabase::database(connectionName, false));
        query.prepare(selectAnswers + QStringLiteral("ORDER BY at_utc_ms, id"));
        read = eachEntry(query, [&](JournalEntry &&entry) {
            if (!written) {
                return;
            }
            ++done.rows;
            lastAt = std::visit([](const auto &row) { return row.at; }, entry);
            if (const auto *answer = std::get_if<JudgedAnswer>(&entry)) {
                line({isoWithOffset(answer->at, false), text(operationCode(answer->op)),
                      QString::number(answer->num1), QString::number(answer->num2),
                      // The typed digits are text: "007" must not become 7.
                      csvField(answer->typed, true), QString::number(answer->expected),
                      text(answer->verdict == Verdict::Correct ? correctCode : wrongCode),
                      QString::number(answer->tryNumber),
                      answer->thinkMs ? QString::number(*answer->thinkMs) : QString(),
                      QString::number(answer->answerMs)});
            } else {
                const auto &solve = std::get<SolvedProblem>(entry);
                line({isoWithOffset(solve.at, false), text(operationCode(solve.op)),
                      QString::number(solve.num1), QString::number(solve.num2), QString(),
                      QString::number(solve.result), text(solvedCode), QString(), QString(),
                      QString()});
            }
        });
    } else if (absent) {
        read = true; // nothing kept yet: the header alone
    } else {
        report(openStatus);
    }
    // What was read before the journal could not be read further is kept.
    writeBlock();
    if (!written) {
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
                     QLocale().toString(lastAt, QLocale::ShortFormat))
                .arg(done.rows);
    } else {
        done.result = Export::Result::Failed;
        done.problem = problem();
    }
    return done;
}

JournalStore *abacuro_make_journal_store(const QString &filePath, JournalStore::Access access) {
    return new HistoryStore(filePath.isEmpty() ? HistoryStore::defaultFilePath() : filePath,
                            access);
}
