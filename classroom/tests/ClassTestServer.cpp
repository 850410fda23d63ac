/*
 * Makes a PostgreSQL database for one test and removes it again with the logins made for it. The
 * constructor checks the environment and the driver, draws a random prefix and creates the
 * database; if a step fails it stores a reason, and the test is to skip. The other methods build
 * connection settings for that database, as the owner or as a login over TCP, or run statements in
 * it. The destructor finds the logins by their prefix, so only names made with login() are cleaned
 * up.
 */
#include "ClassTestServer.h"

#include "ClassConnection.h"

#include <cstdio>

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const char *const serverVariables[] = {"ABACURO_TEST_PG_SOCKET_DIR", "ABACURO_TEST_PG_CA",
                                       "ABACURO_TEST_PG_TCP_HOST", "PGPORT"};

bool runAll(const ClassConnectInfo &info, const QStringList &statements) {
    ClassConnection connection(info);
    if (!connection.isOpen()) {
        std::fprintf(stderr, "cannot connect as the owner: %s\n", qPrintable(connection.reason()));
        return false;
    }
    QSqlQuery query(connection.database());
    // Stops at the first failure. There is no transaction around the list, as CREATE DATABASE may
    // not run in one, so statements already done stay done.
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(statement),
                         qPrintable(query.lastError().text()));
            return false;
        }
    }
    return true;
}

} // namespace

ClassTestServer::ClassTestServer() {
    for (const char *variable : serverVariables) {
        if (qEnvironmentVariableIsEmpty(variable)) {
            reason = QStringLiteral("no private PostgreSQL server (%1 is not set; run the test "
                                    "through scripts/private-postgres.sh)")
                         .arg(QLatin1String(variable));
            return;
        }
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        reason = QStringLiteral("Qt's PostgreSQL driver is not installed (libqt6sql6-psql)");
        return;
    }
    // Always sixteen hex digits, filled with zeros: 2a gives t000000000000002a_. It begins with a
    // letter and has only small letters, digits and an underscore, so it can stand in a statement
    // without quotes.
    prefix = QStringLiteral("t%1_").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                        QLatin1Char('0'));
    const QString name = prefix + QStringLiteral("class");
    // The owner's default database, from which it makes the test's.
    if (!runAll(ClassConnectInfo::parse(QString()),
                {QStringLiteral("CREATE DATABASE %1").arg(name)})) {
        reason = QStringLiteral("the test's database could not be made");
        return;
    }
    // Set only once the database exists, because the destructor takes an empty name to mean that
    // there is nothing to drop.
    database = name;
}

ClassTestServer::~ClassTestServer() {
    if (database.isEmpty()) {
        return;
    }
    // Connects to the owner's default database, since PostgreSQL does not drop the one a session
    // is connected to.
    ClassConnection connection(ClassConnectInfo::parse(QString()));
    QSqlQuery query(connection.database());
    // FORCE ends sessions that are still open. The database goes before the roles, as a role
    // cannot be dropped while rights in a database refer to it.
    if (!query.exec(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(database))) {
        std::fprintf(stderr, "the test's database was not dropped: %s\n",
                     qPrintable(query.lastError().text()));
    }
    query.prepare(QStringLiteral("SELECT format('DROP ROLE %I', rolname) FROM pg_roles "
                                 "WHERE starts_with(rolname, ?)"));
    query.addBindValue(prefix);
    QStringList drops;
    if (query.exec()) {
        while (query.next()) {
            drops << query.value(0).toString();
        }
    }
    // The names were collected first, as running a statement on the same query discards its
    // result. A failed drop does not keep the others from being tried.
    for (const QString &drop : drops) {
        if (!query.exec(drop)) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(drop),
                         qPrintable(query.lastError().text()));
        }
    }
}

ClassConnectInfo ClassTestServer::owner() const {
    return ClassConnectInfo::parse(QStringLiteral("dbname=") + database);
}

QString ClassTestServer::tcpText(const QString &login, const QString &password) const {
    // Set by keyword and not pasted into text as in owner(), because logins and passwords may
    // contain spaces and quotes.
    return ClassConnectInfo::parse(QString())
        .with(QStringLiteral("host"), qEnvironmentVariable("ABACURO_TEST_PG_TCP_HOST"))
        .with(QStringLiteral("port"), qEnvironmentVariable("PGPORT"))
        .with(QStringLiteral("dbname"), database)
        .with(QStringLiteral("user"), login)
        .with(QStringLiteral("password"), password)
        .with(QStringLiteral("sslmode"), QStringLiteral("verify-full"))
        .with(QStringLiteral("sslrootcert"), qEnvironmentVariable("ABACURO_TEST_PG_CA"))
        .conninfo();
}

ClassConnectInfo ClassTestServer::overTcp(const QString &login, const QString &password) const {
    return ClassConnectInfo::parse(tcpText(login, password));
}

bool ClassTestServer::asOwner(const QStringList &statements) const {
    return runAll(owner(), statements);
}
