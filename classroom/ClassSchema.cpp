#include "ClassSchema.h"

#include "ClassConnection.h"

#include "ClassViewIndexes.h"

#include <array>
#include <cstddef>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// The tables of the journal's rows; every row says who sent it (the login, by default
// the role that inserts it), from which journal file (computer) and which row of it.
const QStringList &journalTables() {
    static const QStringList tables = {QStringLiteral("sessions"), QStringLiteral("problems"),
                                       QStringLiteral("answers"), QStringLiteral("range_changes")};
    return tables;
}

QString journalTable(const QString &name, const QString &columns) {
    return QStringLiteral(R"(CREATE TABLE abacuro.%1 (
        login name NOT NULL DEFAULT current_user,
        computer uuid NOT NULL,
        local_child integer NOT NULL,
        local_id bigint NOT NULL,
        %2,
        PRIMARY KEY (login, computer, local_id)))")
        .arg(name, columns);
}

const QString bounds = QStringLiteral("add_low integer NOT NULL, add_high integer NOT NULL, "
                                      "minus_low integer NOT NULL, minus_high integer NOT NULL, "
                                      "multi_low integer NOT NULL, multi_high integer NOT NULL");

// A group role of the schema, made once per server (roles belong to the whole cluster,
// so another database's schema may have made it already, even at this moment).
QString groupRole(const char *role) {
    return QStringLiteral(R"(DO $$
    BEGIN
        IF EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = '%1' AND rolcanlogin) THEN
            RAISE EXCEPTION 'the role %1 exists and can log in, so it is not a group of children or teachers';
        END IF;
        IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = '%1') THEN
            CREATE ROLE %1 NOLOGIN;
        END IF;
    EXCEPTION WHEN duplicate_object OR unique_violation THEN
        NULL;
    END $$)")
        .arg(QLatin1String(role));
}

// Who reads and writes each journal table's rows. A child inserts rows of its own login
// only, and only while it is a child of a class in this database; it reads its own rows.
// A teacher reads the rows of the children of its own classes. Nobody but the tables'
// owner updates or deletes: there is no such grant and no such policy.
QStringList journalAccess(const QString &table) {
    const QString child = QLatin1String(ClassSchema::childRole);
    const QString teacher = QLatin1String(ClassSchema::teacherRole);
    return {
        QStringLiteral("ALTER TABLE abacuro.%1 ENABLE ROW LEVEL SECURITY").arg(table),
        QStringLiteral("GRANT SELECT, INSERT ON abacuro.%1 TO %2").arg(table, child),
        QStringLiteral("GRANT SELECT ON abacuro.%1 TO %2").arg(table, teacher),
        QStringLiteral("CREATE POLICY child_reads_own ON abacuro.%1 FOR SELECT TO %2 "
                       "USING (login = current_user)")
            .arg(table, child),
        QStringLiteral("CREATE POLICY child_writes_own ON abacuro.%1 FOR INSERT TO %2 "
                       "WITH CHECK (login = current_user AND EXISTS "
                       "(SELECT FROM abacuro.my_classes WHERE kind = 'child'))")
            .arg(table, child),
        QStringLiteral("CREATE POLICY teacher_reads_class ON abacuro.%1 FOR SELECT TO %2 "
                       "USING (login IN (SELECT login FROM abacuro.my_pupils))")
            .arg(table, teacher),
    };
}

QStringList firstVersion() {
    const QString child = QLatin1String(ClassSchema::childRole);
    const QString teacher = QLatin1String(ClassSchema::teacherRole);
    QStringList statements = {
        groupRole(ClassSchema::childRole),
        groupRole(ClassSchema::teacherRole),
        QStringLiteral("CREATE SCHEMA abacuro"),
        QStringLiteral("REVOKE ALL ON SCHEMA abacuro FROM PUBLIC"),
        QStringLiteral("GRANT USAGE ON SCHEMA abacuro TO %1, %2").arg(child, teacher),
        QStringLiteral("CREATE TABLE abacuro.schema_version (version integer NOT NULL)"),
        QStringLiteral("INSERT INTO abacuro.schema_version VALUES (0)"),
        QStringLiteral("GRANT SELECT ON abacuro.schema_version TO %1, %2").arg(child, teacher),
        QStringLiteral(R"(CREATE TABLE abacuro.classes (
            id serial PRIMARY KEY,
            name text UNIQUE NOT NULL CHECK (name <> '')))"),
        QStringLiteral(R"(CREATE TABLE abacuro.members (
            login name NOT NULL,
            class_id integer NOT NULL REFERENCES abacuro.classes ON DELETE CASCADE,
            kind text NOT NULL CHECK (kind IN ('child', 'teacher')),
            PRIMARY KEY (login, class_id)))"),
        QStringLiteral("CREATE INDEX members_by_class ON abacuro.members (class_id, kind)"),
        // Nobody but the owner reads these two directly; the members see them through the
        // views below, which read as the owner and keep the rows of current_user.
        QStringLiteral("ALTER TABLE abacuro.classes ENABLE ROW LEVEL SECURITY"),
        QStringLiteral("ALTER TABLE abacuro.members ENABLE ROW LEVEL SECURITY"),
        // security_barrier: a member's own conditions (a function of pg_temp that prints
        // what it sees) are applied only after the view's own.
        QStringLiteral(R"(CREATE VIEW abacuro.my_classes WITH (security_barrier) AS
            SELECT c.id, c.name, m.kind
            FROM abacuro.members m JOIN abacuro.classes c ON c.id = m.class_id
            WHERE m.login = current_user)"),
        QStringLiteral(R"(CREATE VIEW abacuro.my_pupils WITH (security_barrier) AS
            SELECT p.login, p.class_id, c.name AS class_name
            FROM abacuro.members t
            JOIN abacuro.members p ON p.class_id = t.class_id AND p.kind = 'child'
            JOIN abacuro.classes c ON c.id = t.class_id
            WHERE t.login = current_user AND t.kind = 'teacher')"),
        QStringLiteral("GRANT SELECT ON abacuro.my_classes TO %1, %2").arg(child, teacher),
        QStringLiteral("GRANT SELECT ON abacuro.my_pupils TO %1").arg(teacher),
        journalTable(QStringLiteral("sessions"),
                     QStringLiteral("started_at timestamptz NOT NULL, "
                                    "started_offset_s integer NOT NULL, "
                                    "cause text NOT NULL CHECK (cause IN ('start', 'reset')), ") +
                         bounds),
        journalTable(QStringLiteral("problems"),
                     QStringLiteral("local_session bigint NOT NULL, at timestamptz NOT NULL, "
                                    "at_offset_s integer NOT NULL, operation text NOT NULL, "
                                    "num1 integer NOT NULL, num2 integer NOT NULL, "
                                    "prob_count integer NOT NULL, clock text")),
        journalTable(QStringLiteral("answers"),
                     QStringLiteral(
                         "local_session bigint NOT NULL, at timestamptz NOT NULL, "
                         "at_offset_s integer NOT NULL, operation text NOT NULL, "
                         "drawn_as text NOT NULL, num1 integer NOT NULL, num2 integer NOT NULL, "
                         "typed text, expected integer NOT NULL, "
                         "verdict text NOT NULL CHECK (verdict IN ('correct', 'wrong', 'solved')), "
                         "try integer, clock text NOT NULL, think_ms integer, answer_ms integer, "
                         "received_at timestamptz NOT NULL DEFAULT now()")),
        journalTable(QStringLiteral("range_changes"),
                     QStringLiteral("local_session bigint NOT NULL, at timestamptz NOT NULL, "
                                    "at_offset_s integer NOT NULL, ") +
                         bounds),
        QStringLiteral("CREATE INDEX answers_by_login_time ON abacuro.answers (login, at)"),
    };
    for (const QString &table : journalTables()) {
        statements << journalAccess(table);
    }
    return statements;
}

// One list of statements per version: step i takes a database from version i to i + 1.
const std::array<QStringList, ClassSchema::version> &migrationSteps() {
    static const std::array<QStringList, ClassSchema::version> steps = {
        {firstVersion(), ClassViewIndexes::statements()}};
    return steps;
}

// Every administrator's upgrade takes this lock first, so that two never step at once.
const QString upgradeLock =
    QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('abacuro schema'))");

} // namespace

bool ClassSchema::storedVersion(int *stored, QString *failure) const {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT to_regclass('abacuro.schema_version') IS NOT NULL")) ||
        !query.next()) {
        *failure = ClassConnection::reasonOf(query.lastError());
        return false;
    }
    if (!query.value(0).toBool()) {
        *stored = 0;
        return true;
    }
    if (!query.exec(QStringLiteral("SELECT max(version) FROM abacuro.schema_version")) ||
        !query.next()) {
        *failure = ClassConnection::reasonOf(query.lastError());
        return false;
    }
    *stored = query.value(0).toInt();
    return true;
}

bool ClassSchema::upgrade(QString *failure) {
    for (;;) {
        if (!db.transaction()) {
            *failure = ClassConnection::reasonOf(db.lastError());
            return false;
        }
        QSqlQuery query(db);
        int stored = 0;
        bool done = false;
        if (!query.exec(upgradeLock)) {
            *failure = ClassConnection::reasonOf(query.lastError());
        } else if (storedVersion(&stored, failure)) {
            if (stored > version) {
                *failure = QStringLiteral("the database holds the class schema of version %1, "
                                          "newer than this program's %2; use a newer Abacuro")
                               .arg(stored)
                               .arg(version);
            } else if (stored == version) {
                done = true;
            } else if (step(stored, failure)) {
                if (db.commit()) {
                    continue;
                }
                *failure = ClassConnection::reasonOf(db.lastError());
            }
        }
        db.rollback();
        return done;
    }
}

bool ClassSchema::step(int from, QString *failure) const {
    QSqlQuery query(db);
    for (const QString &statement : migrationSteps()[static_cast<std::size_t>(from)]) {
        if (!query.exec(statement)) {
            *failure = QStringLiteral("step %1 of the class schema failed: %2")
                           .arg(from + 1)
                           .arg(ClassConnection::reasonOf(query.lastError()));
            return false;
        }
    }
    query.prepare(QStringLiteral("UPDATE abacuro.schema_version SET version = ?"));
    query.addBindValue(from + 1);
    if (!query.exec()) {
        *failure = ClassConnection::reasonOf(query.lastError());
        return false;
    }
    return true;
}
