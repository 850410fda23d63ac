/*
 * Carries out the administrator's commands as SQL over a connection it borrows. Except for init,
 * each public command that reaches the server first passes schemaReady, so a missing or different
 * schema version is reported before any class table is touched. Adding a member runs as one
 * transaction, in which a login the server does not know also gets its role. Queries go through a
 * shared helper that binds values and turns a driver error into text.
 */
#include "ClassAdmin.h"

#include "ClassConnection.h"
#include "ClassNames.h"
#include "ClassSchema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const char *groupOf(ClassAdmin::Kind kind) {
    return kind == ClassAdmin::Kind::child ? ClassSchema::childRole : ClassSchema::teacherRole;
}

// A query with its values bound in order.
bool run(QSqlQuery &query, const QString &sql, const QVariantList &values, QString *failure) {
    // Each call prepares afresh, so one QSqlQuery can serve several statements in turn. That
    // discards the earlier result, so callers copy out what they need first.
    if (!query.prepare(sql)) {
        *failure = ClassConnection::reasonOf(query.lastError());
        return false;
    }
    // Binding is by position: the order of the list must match the order of the question marks in
    // the SQL.
    for (const QVariant &value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        *failure = ClassConnection::reasonOf(query.lastError());
        return false;
    }
    return true;
}

} // namespace

bool ClassAdmin::init(QString *failure) {
    // Does not go through schemaReady, which would refuse the very databases that upgrade has to
    // work on.
    ClassSchema schema(connection.database());
    return schema.upgrade(failure);
}

bool ClassAdmin::schemaReady(QString *failure) {
    const ClassSchema schema(connection.database());
    int stored = 0;
    if (!schema.storedVersion(&stored, failure)) {
        return false;
    }
    if (stored == 0) {
        *failure =
            QStringLiteral("the database %1 has no classes yet; run abacuro-class init first")
                .arg(connection.databaseName());
        return false;
    }
    // Older and newer schemas are both refused: if the program knows version 3, a stored 2 and a
    // stored 4 both end here.
    if (stored != ClassSchema::version) {
        *failure = QStringLiteral("the database holds the class schema of version %1 and this "
                                  "program knows version %2; run abacuro-class init, or use the "
                                  "Abacuro that made it")
                       .arg(stored)
                       .arg(ClassSchema::version);
        return false;
    }
    return true;
}

bool ClassAdmin::addClass(const QString &name, bool *added, QString *failure) {
    if (!schemaReady(failure)) {
        return false;
    }
    QSqlQuery query(connection.database());
    // A name conflict makes the insert do nothing instead of failing, so the affected rows tell
    // the cases apart: 1 for a new class, 0 for one already there. Both return true.
    if (!run(query,
             QStringLiteral("INSERT INTO abacuro.classes (name) VALUES (?) ON CONFLICT DO NOTHING"),
             {name}, failure)) {
        return false;
    }
    *added = query.numRowsAffected() == 1;
    return true;
}

bool ClassAdmin::addMember(const QString &login, const QString &className, Kind kind,
                           const std::function<std::optional<QString>()> &password, bool *added,
                           QString *failure) {
    if (!schemaReady(failure)) {
        return false;
    }
    // This handle and the ones that addMemberNow and makeRole fetch name the same connection, so
    // their statements all fall inside this transaction.
    QSqlDatabase db = connection.database();
    if (!db.transaction()) {
        *failure = ClassConnection::reasonOf(db.lastError());
        return false;
    }
    // The commit is tried only after every step succeeded. *added is set before it, so its value
    // counts only when this method returns true.
    if (addMemberNow(login, className, kind, password, added, failure) && db.commit()) {
        return true;
    }
    // A reason set by addMemberNow is kept; otherwise the database's last error is used, as when
    // the commit fails. This works only if *failure was empty on entry.
    if (failure->isEmpty()) {
        *failure = ClassConnection::reasonOf(db.lastError());
    }
    db.rollback();
    return false;
}

// Finds the class, then checks or makes the role, then inserts the membership. It must run inside
// addMember's transaction: CREATE ROLE is transactional in PostgreSQL, so a failed insert takes
// the new role away again.
bool ClassAdmin::addMemberNow(const QString &login, const QString &className, Kind kind,
                              const std::function<std::optional<QString>()> &password, bool *added,
                              QString *failure) {
    QSqlQuery query(connection.database());
    if (!run(query, QStringLiteral("SELECT id FROM abacuro.classes WHERE name = ?"), {className},
             failure)) {
        return false;
    }
    if (!query.next()) {
        *failure = QStringLiteral("there is no class \"%1\"; add it with abacuro-class add-class")
                       .arg(className);
        return false;
    }
    // Copied now, because the next statement reuses the query.
    const int classId = query.value(0).toInt();
    // Whether the role exists, in which of the two groups it is, and whether it has rights
    // beyond a member's (a superuser is in every group without being a member).
    const QString inGroup = QStringLiteral(
        "EXISTS (SELECT FROM pg_catalog.pg_auth_members am JOIN pg_catalog.pg_roles g "
        "ON g.oid = am.roleid WHERE am.member = r.oid AND g.rolname = ?)");
    const Kind other = kind == Kind::child ? Kind::teacher : Kind::child;
    // The columns are: in the wanted group, in the other group, has wider rights. The subquery
    // stands in the text twice, so the two group names are bound first and the login last. Only
    // direct membership counts, not one that comes through another role.
    if (!run(query,
             QStringLiteral("SELECT %1, %1, r.rolsuper OR r.rolcreaterole OR r.rolcreatedb OR "
                            "r.rolreplication OR r.rolbypassrls "
                            "FROM pg_catalog.pg_roles r WHERE r.rolname = ?")
                 .arg(inGroup),
             {QLatin1String(groupOf(kind)), QLatin1String(groupOf(other)), login}, failure)) {
        return false;
    }
    // No row means the role does not exist yet. For a login wanted as a child, (true, false,
    // false) goes on to the insert, (false, true, false) is reported as a teacher already, and
    // (false, false, false) is refused as a role unrelated to the classes. Wider rights are
    // refused whatever the groups say.
    if (!query.next()) {
        if (!makeRole(login, kind, password, failure)) {
            return false;
        }
    } else if (query.value(2).toBool() || !(query.value(0).toBool() || query.value(1).toBool())) {
        *failure = QStringLiteral("the server has a role \"%1\" that is no child or teacher of "
                                  "the classes; choose another login")
                       .arg(login);
        return false;
    } else if (query.value(1).toBool()) {
        *failure = QStringLiteral("\"%1\" is a %2 already; a login is either a child or a teacher")
                       .arg(login, ClassAdmin::kindName(other));
        return false;
    }
    if (!run(query,
             QStringLiteral("INSERT INTO abacuro.members (login, class_id, kind) VALUES (?, ?, ?) "
                            "ON CONFLICT DO NOTHING"),
             {login, classId, ClassAdmin::kindName(kind)}, failure)) {
        return false;
    }
    *added = query.numRowsAffected() == 1;
    return true;
}

bool ClassAdmin::makeRole(const QString &login, Kind kind,
                          const std::function<std::optional<QString>()> &password,
                          QString *failure) {
    // Asked for only at this point, so adding an existing login to another class prompts for
    // nothing. An empty password is treated like a missing one.
    const std::optional<QString> given = password();
    if (!given || given->isEmpty()) {
        *failure = QStringLiteral("no password was given for the new login \"%1\"").arg(login);
        return false;
    }
    // An empty secret means failure, and scramSecret has then already set the reason.
    const QString secret = connection.scramSecret(login, *given, failure);
    if (secret.isEmpty()) {
        return false;
    }
    // CREATE ROLE takes no bound values: the server itself quotes the name and the secret
    // (format's %I and %L), and the statement it returns is run as it is.
    QSqlQuery query(connection.database());
    // The casts give the parameters a type, which format's open argument list cannot do. For the
    // login Ann the server returns CREATE ROLE "Ann" and so on, with the quotes that keep its
    // capital letter.
    if (!run(query,
             QStringLiteral("SELECT format('CREATE ROLE %I WITH LOGIN PASSWORD %L IN ROLE %I', "
                            "?::text, ?::text, ?::text)"),
             {login, secret, QLatin1String(groupOf(kind))}, failure) ||
        !query.next()) {
        return false;
    }
    // Copied before exec replaces the result it comes from.
    const QString statement = query.value(0).toString();
    if (!query.exec(statement)) {
        *failure = QStringLiteral("the login \"%1\" could not be made: %2")
                       .arg(login, ClassConnection::reasonOf(query.lastError()));
        return false;
    }
    return true;
}

bool ClassAdmin::status(Status *status, QString *failure) {
    if (!schemaReady(failure)) {
        return false;
    }
    status->version = ClassSchema::version;
    status->classes.clear();
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    // Each table is counted per login before joining. Joined directly, 2 sessions and 3 answers
    // would make 6 rows and inflate both counts. The totals belong to the login, so a person in
    // two classes shows the same numbers in both.
    if (!run(query, QStringLiteral(R"(
        WITH s AS (SELECT login, count(*) AS n FROM abacuro.sessions GROUP BY login),
             p AS (SELECT login, count(*) AS n FROM abacuro.problems GROUP BY login),
             a AS (SELECT login, count(*) AS n, max(at) AS last FROM abacuro.answers GROUP BY login)
        SELECT c.name, m.kind, m.login,
               coalesce(s.n, 0), coalesce(p.n, 0), coalesce(a.n, 0), a.last
        FROM abacuro.classes c
        LEFT JOIN abacuro.members m ON m.class_id = c.id
        LEFT JOIN s ON s.login = m.login
        LEFT JOIN p ON p.login = m.login
        LEFT JOIN a ON a.login = m.login
        ORDER BY c.name, m.kind DESC, m.login)"),
             {}, failure)) {
        return false;
    }
    while (query.next()) {
        const QString name = query.value(0).toString();
        // Rows arrive sorted by class, so a changed name starts a new entry and the last entry is
        // always the current class.
        if (status->classes.isEmpty() || status->classes.back().name != name) {
            status->classes.append({name, {}});
        }
        // A class without members still yields one row from the left join, with a null login: the
        // class is listed and no member is added.
        if (query.value(2).isNull()) {
            continue;
        }
        Member member;
        member.kind = query.value(1).toString() == ClassAdmin::kindName(Kind::teacher)
                          ? Kind::teacher
                          : Kind::child;
        member.login = query.value(2).toString();
        member.sessions = query.value(3).toLongLong();
        member.problems = query.value(4).toLongLong();
        member.answers = query.value(5).toLongLong();
        member.lastAnswer = query.value(6).toDateTime();
        status->classes.back().members.append(member);
    }
    // next() returns false both at the end and on an error, and forward-only rows may still be
    // arriving during the loop, so only this check tells a full list from a broken one.
    if (query.lastError().isValid()) {
        *failure = ClassConnection::reasonOf(query.lastError());
        return false;
    }
    return true;
}

// These words are stored data as well as message text: addMemberNow writes them and status
// compares against them, so changing one means changing the stored rows too.
QString ClassAdmin::kindName(Kind kind) {
    return kind == Kind::child ? QStringLiteral("child") : QStringLiteral("teacher");
}
