/*
 * Tells the journal's SQLite file from other databases and brings an older one up to date. The
 * check judges by the stored version and the table names, read in one transaction. The upgrade
 * runs the statement lists from the file's version on, packs the answer digests where the file
 * predates their present form, and writes the new version last. It neither begins nor ends a
 * transaction, so a caller that is told of a failure has to roll back.
 */
#include "HistorySchema.h"

#include "HistoryStore.h"
#include "JournalRows.h"
#include "SqliteError.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// One list of statements per schema version: step i takes a file from
// version i to version i + 1.
const std::array<QStringList, HistoryStore::schemaVersion> &migrationSteps() {
    // A file past a step does not run it again, so a change of schema needs a new list at the end,
    // not an edit of an old one. Raise schemaVersion with it: a list too many does not compile,
    // while a missing one would be an empty step. In the problem digests, prob_count > 1 counts as
    // 0 or 1, so draws numbered 1, 2 and 3 on one day make 0 + 1 + 1 = 2 problems done.
    static const std::array<QStringList, HistoryStore::schemaVersion> steps = {{
        {
            QStringLiteral(R"(CREATE TABLE sessions (
            id INTEGER PRIMARY KEY,
            started_at TEXT NOT NULL,
            started_utc_ms INTEGER NOT NULL,
            cause TEXT NOT NULL CHECK (cause IN ('start', 'reset')),
            add_low INTEGER NOT NULL, add_high INTEGER NOT NULL,
            minus_low INTEGER NOT NULL, minus_high INTEGER NOT NULL,
            multi_low INTEGER NOT NULL, multi_high INTEGER NOT NULL))"),
            QStringLiteral(R"(CREATE TABLE range_changes (
            id INTEGER PRIMARY KEY,
            session INTEGER NOT NULL REFERENCES sessions (id),
            at TEXT NOT NULL,
            at_utc_ms INTEGER NOT NULL,
            add_low INTEGER NOT NULL, add_high INTEGER NOT NULL,
            minus_low INTEGER NOT NULL, minus_high INTEGER NOT NULL,
            multi_low INTEGER NOT NULL, multi_high INTEGER NOT NULL))"),
            QStringLiteral(R"(CREATE TABLE problems (
            id INTEGER PRIMARY KEY,
            session INTEGER NOT NULL REFERENCES sessions (id),
            at TEXT NOT NULL,
            at_utc_ms INTEGER NOT NULL,
            operation TEXT NOT NULL,
            num1 INTEGER NOT NULL,
            num2 INTEGER NOT NULL,
            prob_count INTEGER NOT NULL))"),
            QStringLiteral(R"(CREATE TABLE answers (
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
            answer_ms INTEGER))"),
            QStringLiteral("CREATE INDEX range_changes_by_session ON range_changes (session, id)"),
            QStringLiteral("CREATE INDEX problems_by_session ON problems (session, id)"),
            QStringLiteral("CREATE INDEX answers_by_session ON answers (session, id)"),
            QStringLiteral("CREATE INDEX answers_by_time ON answers (at_utc_ms, id)"),
            QStringLiteral(
                "CREATE TABLE options (name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID"),
        },
        {
            // The facts the progress figures need of each answer, packed per session and
            // block of answer ids (JournalRows::appendDigest), with their counts; filled
            // from the answers already kept by fillDigests.
            QStringLiteral(R"(CREATE TABLE answer_digests (
            id INTEGER PRIMARY KEY,
            session INTEGER NOT NULL REFERENCES sessions (id),
            block INTEGER NOT NULL,
            first_utc_ms INTEGER NOT NULL,
            last_utc_ms INTEGER NOT NULL,
            correct INTEGER NOT NULL,
            wrong INTEGER NOT NULL,
            solved INTEGER NOT NULL,
            data BLOB NOT NULL,
            UNIQUE (session, block)))"),
            QStringLiteral("CREATE INDEX answer_digests_by_end ON answer_digests (last_utc_ms)"),
        },
        {
            // The clock text at each draw, for the report of a session that ends with one;
            // NULL in the rows kept before.
            QStringLiteral("ALTER TABLE problems ADD COLUMN clock TEXT"),
            // The problems done per session and local day: each draw but a session's first
            // finishes the problem before it (DrawnProblem::finishesOneBefore).
            QStringLiteral(R"(CREATE TABLE problem_digests (
            id INTEGER PRIMARY KEY,
            session INTEGER NOT NULL REFERENCES sessions (id),
            day INTEGER NOT NULL,
            first_utc_ms INTEGER NOT NULL,
            last_utc_ms INTEGER NOT NULL,
            done INTEGER NOT NULL,
            UNIQUE (session, day)))"),
            // Of the problems already kept, and then of each one written, in its statement.
            QStringLiteral(
                R"(INSERT INTO problem_digests (session, day, first_utc_ms, last_utc_ms, done)
            SELECT session, %1 AS day,
                   min(at_utc_ms), max(at_utc_ms), sum(prob_count > 1)
            FROM problems GROUP BY session, day)")
                .arg(JournalRows::localDaySql(QStringLiteral("at"))),
            QStringLiteral(R"(CREATE TRIGGER problem_digests_of_each AFTER INSERT ON problems BEGIN
            INSERT INTO problem_digests (session, day, first_utc_ms, last_utc_ms, done)
            VALUES (NEW.session, %1,
                    NEW.at_utc_ms, NEW.at_utc_ms, NEW.prob_count > 1)
            ON CONFLICT (session, day) DO UPDATE SET
                first_utc_ms = min(first_utc_ms, excluded.first_utc_ms),
                last_utc_ms = max(last_utc_ms, excluded.last_utc_ms),
                done = done + excluded.done;
        END)")
                .arg(JournalRows::localDaySql(QStringLiteral("NEW.at"))),
            // Packed anew by fillDigests, with the flags of Enter with nothing typed and
            // before the first problem.
            QStringLiteral("DELETE FROM answer_digests"),
        },
        {
            // Whose session it is: every session kept before is the first child's.
            QStringLiteral("ALTER TABLE sessions ADD COLUMN child INTEGER NOT NULL DEFAULT 1"),
            QStringLiteral("CREATE INDEX sessions_by_child ON sessions (child, id)"),
        },
    }};
    return steps;
}

} // namespace

bool HistorySchema::holdsJournal(int *version, QString *detail) const {
    QSqlQuery query(db);
    // One read transaction: both reads see the file as one commit left it.
    const bool inTransaction = query.exec(QStringLiteral("BEGIN"));
    const bool holds = holdsJournalNow(version, detail);
    // Where BEGIN was refused, for instance because a transaction is already open on this
    // connection, a COMMIT would end one that was not begun here.
    if (inTransaction) {
        query.exec(QStringLiteral("COMMIT"));
    }
    return holds;
}

bool HistorySchema::holdsJournalNow(int *version, QString *detail) const {
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next()) {
        *version = query.value(0).toInt();
    }
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"))) {
        const int code = SqliteError::code(query.lastError());
        *detail = query.lastError().text();
        // Just these two codes speak against the file itself. With another error, such as a lock
        // held elsewhere, the answer is true although *detail is filled.
        return code != SqliteError::notADatabase && code != SqliteError::corrupt;
    }
    QStringList tables;
    while (query.next()) {
        tables << query.value(0).toString();
    }
    // SQLite gives version 0 for a file that had none set, so a new, empty file passes, and
    // upgrade then runs each step on it.
    if (tables.isEmpty()) {
        return *version == 0;
    }
    // A version above schemaVersion passes as well, as nothing here compares the two. Tables at
    // version 0 fail whatever their names.
    if (*version > 0 && tables.contains(QStringLiteral("sessions")) &&
        tables.contains(QStringLiteral("answers"))) {
        return true;
    }
    *detail = QStringLiteral("it holds the tables %1 of another program")
                  .arg(tables.join(QStringLiteral(", ")));
    return false;
}

bool HistorySchema::upgrade(QSqlError *failure) const {
    QSqlQuery query(db);
    int version = 0;
    if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next()) {
        version = query.value(0).toInt();
    }
    // A file from a newer program counts as success and is left as it is.
    if (version >= HistoryStore::schemaVersion) {
        return true;
    }
    // The index is the version a step starts from: a file at version 2 begins with steps[2], which
    // leads to version 3.
    for (int step = version; step < HistoryStore::schemaVersion; ++step) {
        for (const QString &statement : migrationSteps()[static_cast<std::size_t>(step)]) {
            if (!query.exec(statement)) {
                *failure = query.lastError();
                // The steps already run stay pending in the caller's transaction, and its rollback
                // undoes them too, since SQLite's table changes are transactional.
                return false;
            }
        }
    }
    // version is still the one read before the steps. The packing waits for them because the step
    // from 2 to 3 empties answer_digests. A new file has no answers, so nothing is written for it.
    if (version < digestSince && !fillDigests(failure)) {
        return false;
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(HistoryStore::schemaVersion))) {
        *failure = query.lastError();
        return false;
    }
    return true;
}

// Walks the answers once, gathers those of one session and block, and writes them as one row when
// the next pair begins. It relies on the order by session and id, and on the steps having left the
// table empty.
bool HistorySchema::fillDigests(QSqlError *failure) const {
    using namespace JournalRows;
    QSqlQuery rows(db);
    // Otherwise Qt would keep the rows already passed in memory, in the end those of the whole
    // table.
    rows.setForwardOnly(true);
    QSqlQuery insert(db);
    if (!rows.exec(factColumns() + QStringLiteral("ORDER BY session, id"))) {
        *failure = rows.lastError();
        return false;
    }
    if (!insert.prepare(upsertDigestSql())) {
        *failure = insert.lastError();
        return false;
    }
    // The row of one session's block at a time, its entries packed as the writes
    // would have.
    std::int64_t session = 0;
    std::int64_t block = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
    // Indexed by the kind of the entry, whose values must therefore lie in 0 to 2; flush binds the
    // counts in that order.
    std::array<int, 3> counts{};
    QByteArray data;
    // Writes the gathered block and empties data and counts for the next. Empty data means that
    // nothing is gathered, so the zeros that session and block start with are not written.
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
        // The bound value keeps its own share of the bytes, so clearing data does not change what
        // exec writes.
        data.clear();
        counts = {};
        if (!insert.exec()) {
            *failure = insert.lastError();
            return false;
        }
        return true;
    };
    while (rows.next()) {
        const EntryFacts facts = factsOfRow(rows);
        const std::int64_t id = rows.value(0).toLongLong();
        // Two answers of session 4 in one block, followed by one of session 5, cause one write
        // here, with counts that add up to 2. On the first row flush finds nothing to write and
        // returns true.
        if ((facts.session != session || digestBlock(id) != block) && !flush()) {
            return false;
        }
        if (data.isEmpty()) {
            session = facts.session;
            block = digestBlock(id);
            first = facts.atUtcMs;
            last = facts.atUtcMs;
        }
        // The rows come by id, not by time, and a clock set back can give a later answer an
        // earlier time.
        first = std::min(first, facts.atUtcMs);
        last = std::max(last, facts.atUtcMs);
        ++counts[static_cast<std::size_t>(facts.kind)];
        appendDigest(data, id, facts);
    }
    // next() returns false at the end and on an error alike; without this check a read that broke
    // off would pass for a full one.
    if (rows.lastError().isValid()) {
        *failure = rows.lastError();
        return false;
    }
    // No row follows the last block to cause its write in the loop.
    return flush();
}
