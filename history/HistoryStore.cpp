/*
 * Carries out the store's calls on one HistoryConnection. A write names its action with a Doing,
 * asks writable, and runs its statement through the connection; an answer or a solve also updates
 * its digest in the same transaction. Most reads go to a HistoryReads made for the call, bound to
 * the child that setChild chose. Erasing, exporting and the practice reads take their child as an
 * argument instead. Settings are text rows of the options table, queried afresh at each use.
 */
#include "HistoryStore.h"

#include "HistoryCsvExport.h"
#include "HistoryFile.h"
#include "HistoryReads.h"
#include "JournalRows.h"

#include <QDir>
#include <QIODevice>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <unordered_map>
#include <variant>

namespace {

// These names stand in the options table of files already kept: under a changed name the old value
// would no longer be found, and the fallback would apply.
const QString enabledOption = QStringLiteral("enabled");
const QString fluencyOption = QStringLiteral("fluency_threshold_ms");
const QString planOption = QStringLiteral("practice_plan");
const QString factSetOption = QStringLiteral("fact_set");

// A child's own option: "fluency_threshold_ms.child.2".
QString childOption(const QString &option, int child) {
    return option + QStringLiteral(".child.") + QString::number(child);
}

// The threshold option of a child: the first child's is the account's own.
QString fluencyOptionOf(int child) {
    return child == 1 ? fluencyOption : childOption(fluencyOption, child);
}

// Text that is no whole number, such as the null text for an option not kept, gives the fallback:
// "2500" gives 2500, "fast" gives the fallback. The range of the number is not looked at.
int thresholdOf(const QString &value, int fallback) {
    bool ok = false;
    const int ms = value.toInt(&ok);
    return ok ? ms : fallback;
}

} // namespace

using namespace JournalRows;

HistoryStore::HistoryStore() : HistoryStore(defaultFilePath()) {}

HistoryStore::HistoryStore(const QString &filePath, Access access) : connection(filePath, access) {}

HistoryStore::~HistoryStore() = default;

QString HistoryStore::defaultFilePath() {
    return HistoryFile::defaultPath();
}

QString HistoryStore::problem() const {
    return connection.problem();
}

QStringList HistoryStore::setAsideFiles() const {
    if (connection.openedToRead()) {
        return {};
    }
    return HistoryFile(connection.filePath()).setAsideFiles();
}

bool HistoryStore::isOpen() const {
    return connection.isOpen();
}

bool HistoryStore::canWrite() const {
    return connection.canWrite();
}

bool HistoryStore::hasSession(std::int64_t session) {
    if (!connection.isConnected()) {
        return false;
    }
    // A file without the child column would refuse a lookup by child, and a refused lookup counts
    // as found below, so a child other than the first is answered here.
    if (shownChild && *shownChild != 1 && !connection.keepsChildren()) {
        return false; // every session of the file is the first child's
    }
    // For the first child in such a file the id alone decides, as there is no column to compare.
    const bool ofChild = shownChild && connection.keepsChildren();
    QSqlQuery query(connection.database());
    query.prepare(ofChild ? QStringLiteral("SELECT 1 FROM sessions WHERE id = ? AND child = ?")
                          : QStringLiteral("SELECT 1 FROM sessions WHERE id = ?"));
    query.addBindValue(static_cast<qint64>(session));
    if (ofChild) {
        query.addBindValue(*shownChild);
    }
    // A lookup that fails says nothing of the session: it is taken to be there.
    return !query.exec() || query.next() || query.lastError().isValid();
}

// The gate before each write: Ok, or the reason, already reported to the connection. evenWhenOff
// lets options change and rows be erased while the journal is switched off; without it the journal
// could not be switched on again.
HistoryStore::Status HistoryStore::writable(bool evenWhenOff) {
    if (!connection.canWrite()) {
        // A store opened to read only opened well, and still writes nothing.
        const Status opened =
            connection.openedToRead() ? Status::ReadOnly : connection.openingStatus();
        return connection.report(opened == Status::SetAside ? Status::CannotOpen : opened);
    }
    // enabled() queries the file, so a switch made through another connection counts from the next
    // write on.
    if (!evenWhenOff && !enabled()) {
        return connection.report(Status::SwitchedOff);
    }
    // Not reported, as the write that follows reports its own outcome.
    return Status::Ok;
}

// Bears on hasSession and on the reads made afterwards, not on writes.
void HistoryStore::setChild(std::optional<int> child) {
    shownChild = child;
}

// Returns the id that the later records of this session carry, or nullopt when nothing was
// written, which includes a journal switched off.
std::optional<std::int64_t> HistoryStore::beginSession(const QDateTime &startedAt,
                                                       SessionCause cause,
                                                       const DrillRanges &ranges, int child) {
    const Doing doing(connection, Action::Beginning);
    if (writable(false) != Status::Ok) {
        return std::nullopt;
    }
    QSqlQuery query(connection.database());
    query.prepare(insertSessionSql());
    bindSession(query, startedAt, cause, ranges, child);
    if (connection.execWrite(query) != Status::Ok) {
        return std::nullopt;
    }
    return query.lastInsertId().toLongLong();
}

HistoryStore::Status HistoryStore::recordRangeChange(const RangeChange &change) {
    const Doing doing(connection, Action::Writing);
    if (const Status status = writable(false); status != Status::Ok) {
        return status;
    }
    QSqlQuery query(connection.database());
    query.prepare(insertRangeChangeSql());
    bindRangeChange(query, change);
    return connection.execWrite(query);
}

// The trigger problem_digests_of_each counts the draw within the same statement, so unlike an
// answer it needs no explicit transaction here.
HistoryStore::Status HistoryStore::recordProblem(const DrawnProblem &problem) {
    const Doing doing(connection, Action::Writing);
    if (const Status status = writable(false); status != Status::Ok) {
        return status;
    }
    QSqlQuery query(connection.database());
    query.prepare(insertProblemSql());
    bindProblem(query, problem);
    return connection.execWrite(query);
}

HistoryStore::Status HistoryStore::recordAnswer(const JudgedAnswer &answer) {
    const Doing doing(connection, Action::Writing);
    if (const Status status = writable(false); status != Status::Ok) {
        return status;
    }
    QSqlQuery query(connection.database());
    query.prepare(insertAnswerSql());
    bindAnswer(query, answer);
    return writeEntry(query, writtenFacts(answer));
}

// A solve goes into the answers table through the same statement as an answer, with its own
// binding and facts.
HistoryStore::Status HistoryStore::recordSolve(const SolvedProblem &solve) {
    const Doing doing(connection, Action::Writing);
    if (const Status status = writable(false); status != Status::Ok) {
        return status;
    }
    QSqlQuery query(connection.database());
    query.prepare(insertAnswerSql());
    bindSolve(query, solve);
    return writeEntry(query, writtenFacts(solve));
}

// Writes the row and its digest together or not at all. insert comes prepared and bound but not
// yet run; a further round can run it again, as Qt keeps its bound values.
HistoryStore::Status HistoryStore::writeEntry(QSqlQuery &insert, const EntryFacts &facts) {
    const QSqlDatabase db = connection.database();
    bool roomMade = false;
    for (;;) {
        QSqlQuery transaction(db);
        // IMMEDIATE takes the write lock at once, so a lock held elsewhere shows here, before
        // anything is written.
        transaction.prepare(QStringLiteral("BEGIN IMMEDIATE"));
        if (const Status status = connection.execWrite(transaction); status != Status::Ok) {
            return status;
        }
        // Declared outside the if, because failed may point to it until its error has been read.
        QSqlQuery digest(db);
        const QSqlQuery *failed = &insert;
        if (insert.exec()) {
            digest.prepare(upsertDigestSql());
            // The id has to be taken before the digest runs: SQLite keeps one last id per
            // connection, and the digest's own insert can replace it.
            bindDigest(digest, insert.lastInsertId().toLongLong(), facts);
            // Tested in order: COMMIT is not tried after a failed digest, and nullptr means that
            // the insert, the digest and the COMMIT all went through.
            failed = !digest.exec()                                ? &digest
                     : !transaction.exec(QStringLiteral("COMMIT")) ? &transaction
                                                                   : nullptr;
        }
        if (!failed) {
            return connection.report(Status::Ok);
        }
        const QSqlError refusal = failed->lastError();
        // After this neither row is there, so a further round does not write the answer twice.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        if (!connection.madeRoomFor(refusal, roomMade)) {
            return connection.fail(refusal);
        }
    }
}

// This and the reads down to extent() differ in the method they call; each takes shownChild as it
// is at that moment.
std::vector<JournalSession> HistoryStore::sessions() {
    return HistoryReads(connection, shownChild).sessions();
}

std::vector<RangeChange> HistoryStore::rangeChanges(std::int64_t session) {
    return HistoryReads(connection, shownChild).rangeChanges(session);
}

std::vector<DrawnProblem> HistoryStore::problems(std::int64_t session) {
    return HistoryReads(connection, shownChild).problems(session);
}

std::vector<DrawnProblem> HistoryStore::problems(const QDateTime &from, const QDateTime &until) {
    return HistoryReads(connection, shownChild).problems(from, until);
}

std::vector<JournalEntry> HistoryStore::entries(std::int64_t session) {
    return HistoryReads(connection, shownChild).entries(session);
}

std::vector<JournalEntry> HistoryStore::entries(const QDateTime &from, const QDateTime &until) {
    return HistoryReads(connection, shownChild).entries(from, until);
}

void HistoryStore::takeEntryFacts(const QDateTime &from, const QDateTime &until,
                                  const FactsTaker &take, int parts) {
    HistoryReads(connection, shownChild).takeEntryFacts(from, until, take, parts);
}

std::vector<EntryFacts> HistoryStore::entryFacts(const QDateTime &from, const QDateTime &until) {
    return HistoryReads(connection, shownChild).entryFacts(from, until);
}

std::vector<HistoryStore::DoneOnDay> HistoryStore::problemsDone(const QDateTime &from,
                                                                const QDateTime &until) {
    return HistoryReads(connection, shownChild).problemsDone(from, until);
}

std::vector<HistoryStore::SessionTally> HistoryStore::sessionTallies() {
    return HistoryReads(connection, shownChild).sessionTallies();
}

HistoryStore::Extent HistoryStore::extent() {
    return HistoryReads(connection, shownChild).extent();
}

// The fallback serves for a journal not connected, a failed query and a name without a row; of
// these, the failed query is the one reported here. An empty text that is kept is returned as it
// is.
QString HistoryStore::option(const QString &name, const QString &fallback) {
    if (!connection.isConnected()) {
        return fallback;
    }
    QSqlQuery query(connection.database());
    query.prepare(QStringLiteral("SELECT value FROM options WHERE name = ?"));
    query.addBindValue(name);
    if (!query.exec()) {
        connection.fail(query);
        return fallback;
    }
    return query.next() ? query.value(0).toString() : fallback;
}

HistoryStore::Status HistoryStore::setOption(const QString &name, const QString &value) {
    return setOptions({{name, value}});
}

HistoryStore::Status
HistoryStore::setOptions(const std::vector<std::pair<QString, QString>> &values) {
    const Doing doing(connection, Action::Changing);
    if (const Status status = writable(true); status != Status::Ok) {
        return status;
    }
    // One statement, so that the options change together or not at all.
    QStringList rows;
    // One group for each pair: two pairs give "(?, ?), (?, ?)" and four values, bound in that
    // order below. At least one pair is needed, as VALUES without a group is no valid statement.
    for (std::size_t i = 0; i < values.size(); ++i) {
        rows << QStringLiteral("(?, ?)");
    }
    QSqlQuery query(connection.database());
    query.prepare(QStringLiteral("INSERT INTO options (name, value) VALUES ") +
                  rows.join(QStringLiteral(", ")) +
                  QStringLiteral(" ON CONFLICT (name) DO UPDATE SET value = excluded.value"));
    for (const auto &[name, value] : values) {
        query.addBindValue(name);
        // An empty text, not NULL, which the column refuses.
        query.addBindValue(value.isNull() ? QStringLiteral("") : value);
    }
    return connection.execWrite(query);
}

// Off is the text "0" alone; other text counts as on. Without a row, or without a connection,
// defaultEnabled decides.
bool HistoryStore::enabled() {
    return option(enabledOption, QString::number(defaultEnabled ? 1 : 0)) != QStringLiteral("0");
}

HistoryStore::Status HistoryStore::setEnabled(bool on) {
    return setOption(enabledOption, QString::number(on ? 1 : 0));
}

int HistoryStore::fluencyThresholdMs() {
    return thresholdOf(option(fluencyOption, QString()), defaultFluencyThresholdMs);
}

HistoryStore::Status HistoryStore::setFluencyThresholdMs(int ms) {
    return setOption(fluencyOption, QString::number(ms));
}

// Looks for the child's own value, then the account's, then defaultFluencyThresholdMs: with 2500
// for the account and nothing for child 2, child 2 gets 2500.
int HistoryStore::fluencyThresholdMs(int child) {
    const int account = fluencyThresholdMs();
    return child == 1 ? account : thresholdOf(option(fluencyOptionOf(child), QString()), account);
}

// For child 1 this sets the account's value, and with it the threshold of each child that has none
// of its own.
HistoryStore::Status HistoryStore::setFluencyThresholdMs(int child, int ms) {
    return setOption(fluencyOptionOf(child), QString::number(ms));
}

// Child 1 has a suffixed name here too, unlike its threshold. Without rows the choice is no plan
// and an empty fact set.
HistoryStore::PracticeChoice HistoryStore::practiceChoice(int child) {
    return {.plan =
                option(childOption(planOption, child), QStringLiteral("0")) == QStringLiteral("1"),
            .factSet = option(childOption(factSetOption, child), QString())};
}

// Reads for the child given, whatever setChild chose.
std::vector<PracticeTry> HistoryStore::practiceTries(int child, const std::atomic<bool> &stop) {
    return HistoryReads(connection, child).practiceTries(stop);
}

std::vector<PracticeTry> HistoryStore::practiceTries(int child) {
    const std::atomic<bool> never{false};
    return practiceTries(child, never);
}

// Both values go in one statement, so the file does not hold the plan of one choice beside the
// fact set of another.
HistoryStore::Status HistoryStore::setPracticeChoice(int child, const PracticeChoice &choice) {
    return setOptions({{childOption(planOption, child), QString::number(choice.plan ? 1 : 0)},
                       {childOption(factSetOption, child), choice.factSet}});
}

// Deletes the journal rows of one child, or of all with nullopt, in one transaction. Thresholds,
// practice choices and the switch stay in the options table.
HistoryStore::Status HistoryStore::erase(std::optional<int> child) {
    const Doing doing(connection, Action::Changing);
    if (const Status status = writable(true); status != Status::Ok) {
        return status;
    }
    QSqlQuery query(connection.database());
    // The write lock is taken before the highest id is read, so no other connection can add a
    // session between that and the deletes.
    query.prepare(QStringLiteral("BEGIN IMMEDIATE"));
    if (const Status status = connection.execWrite(query); status != Status::Ok) {
        return status;
    }
    // Of one child, its sessions' rows; the highest of their ids is kept, so that no
    // session is given one of them again (insertSessionSql).
    QStringList statements;
    QString ofSessions;
    if (child) {
        // Comes before the deletes, which remove the ids it reads. GROUP BY yields no row for a
        // child without sessions, where a bare max would yield NULL, which the value column
        // refuses.
        statements << QStringLiteral("INSERT INTO options (name, value) SELECT '%1', max(id) "
                                     "FROM sessions WHERE child = %2 GROUP BY child ON CONFLICT "
                                     "(name) DO UPDATE SET value = max(CAST(value AS INTEGER), "
                                     "excluded.value)")
                          .arg(QLatin1String(sessionsErasedUpTo))
                          .arg(*child);
        ofSessions = QStringLiteral(" WHERE session IN (SELECT id FROM sessions WHERE child = %1)")
                         .arg(*child);
    }
    // The digests are named too, since no trigger of the schema takes erased answers or problems
    // out of them. With an empty ofSessions the whole tables are emptied.
    for (const QString &table :
         {QStringLiteral("answers"), QStringLiteral("answer_digests"), QStringLiteral("problems"),
          QStringLiteral("problem_digests"), QStringLiteral("range_changes")}) {
        statements << QStringLiteral("DELETE FROM ") + table + ofSessions;
    }
    // Last, because the deletes before it find a child's rows through sessions, and those rows
    // refer to it.
    statements << QStringLiteral("DELETE FROM sessions") +
                      (child ? QStringLiteral(" WHERE child = %1").arg(*child) : QString());
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            // Reported before the rollback, which runs on the same query and would replace its
            // error.
            const Status status = connection.fail(query);
            query.exec(QStringLiteral("ROLLBACK"));
            return status;
        }
    }
    // Has to come before VACUUM, which SQLite refuses inside a transaction. A COMMIT that fails
    // can leave the transaction open, hence the rollback.
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const Status status = connection.fail(query);
        query.exec(QStringLiteral("ROLLBACK"));
        return status;
    }
    // The erased answers must not linger in free pages or the write-ahead log.
    if (!query.exec(QStringLiteral("VACUUM")) ||
        !query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"))) {
        // The deletes are committed by now, so a failure here is logged and the result stays Ok.
        qWarning("Practice journal: the erased space was not given back: %s",
                 qPrintable(query.lastError().text()));
    }
    return connection.report(Status::Ok);
}

// Writes the entries to out as CSV while they are read, then settles the outcome in order: an
// error of out, a whole read, a partial one with at least one row, and otherwise a failure.
HistoryStore::Export HistoryStore::exportRows(QIODevice &out, const ExportChoice &choice) {
    HistoryCsvExport csv(out);
    bool read = false;
    if (connection.isConnected()) {
        HistoryReads reads(connection, choice.child);
        // The name of each session's child, when there are names to give.
        std::unordered_map<std::int64_t, QString> names;
        // An entry carries its session and not its child, so names need the list of sessions
        // first; without names that read is spared.
        if (!choice.childNames.empty()) {
            for (const JournalSession &session : reads.sessions()) {
                if (const auto name = choice.childNames.find(session.child);
                    name != choice.childNames.end()) {
                    names.emplace(session.id, name->second);
                }
            }
        }
        read = reads.everyEntry([&](JournalEntry &&entry) {
            // An entry is either an answer or a solve; both have a session, so one generic visitor
            // serves.
            const std::int64_t session =
                std::visit([](const auto &row) { return row.session; }, entry);
            // A session whose child has no name in the choice gets an empty one.
            const auto name = names.find(session);
            csv.add(entry, name == names.end() ? QString() : name->second);
        });
    } else if (connection.isAbsent()) {
        read = true; // nothing kept yet: the header alone
    } else {
        // Puts the opening's status on the connection, which is asked for its status and problem
        // below.
        connection.report(connection.openingStatus());
    }
    Export done;
    done.rows = csv.rows();
    // What was read before the journal could not be read further is kept.
    if (!csv.finish()) {
        // The error of out is the one told, whatever the reading brought.
        done.result = Export::Result::Failed;
        done.problem = tr("The practice journal could not be exported: %1").arg(out.errorString());
    } else if (read && connection.status() == Status::Ok) {
        // A failed list of sessions shows in no return value here, so the connection's status is
        // asked beside read.
        done.result = Export::Result::Whole;
    } else if (connection.isConnected() && done.rows > 0) {
        // At least one row is needed, as the text names the time of the last one.
        done.result = Export::Result::Partial;
        done.problem =
            tr("The export is not complete: the practice journal %1 could not be read past its "
               "answer of %2; the file may be damaged. The answers up to then are in the "
               "export. Rows written: %3.")
                .arg(QDir::toNativeSeparators(connection.filePath()),
                     QLocale().toString(csv.lastAt(), QLocale::ShortFormat))
                .arg(done.rows);
    } else {
        // Reached when the journal was not connected or gave no row before the failure, so the
        // connection's own text explains it.
        done.result = Export::Result::Failed;
        done.problem = problem();
    }
    return done;
}
