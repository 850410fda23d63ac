#include "ClassTestClass.h"

#include "ClassConnection.h"
#include "ClassSchema.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace {

// A statement made by the server from bound values (format's %I and %L quote them).
bool runFormatted(const QSqlDatabase &db, const QString &format, const QVariantList &values) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT format(") + format + QStringLiteral(")"));
    for (const QVariant &value : values) {
        query.addBindValue(value);
    }
    if (!query.exec() || !query.next()) {
        std::fprintf(stderr, "format failed: %s\n", qPrintable(query.lastError().text()));
        return false;
    }
    const QString statement = query.value(0).toString();
    if (!query.exec(statement)) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(statement),
                     qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

} // namespace

ClassTestClass::ClassTestClass() {
    reason = testServer.unavailable();
    if (!reason.isEmpty()) {
        return;
    }
    className = testServer.login(QStringLiteral("4b"));
    ClassConnection owner(testServer.owner());
    QString failure;
    if (!owner.isOpen() || !ClassSchema(owner.database()).upgrade(&failure)) {
        reason = QStringLiteral("the class schema could not be made: %1 %2")
                     .arg(owner.reason(), failure);
        return;
    }
    QSqlQuery query(owner.database());
    query.prepare(QStringLiteral("INSERT INTO abacuro.classes (name) VALUES (?)"));
    query.addBindValue(className);
    if (!query.exec()) {
        reason = query.lastError().text();
    }
}

QString ClassTestClass::addChild(const QString &name, const QString &password) {
    const QString login = testServer.login(name);
    ClassConnection owner(testServer.owner());
    if (!owner.isOpen() ||
        !runFormatted(
            owner.database(),
            QStringLiteral(
                "'CREATE ROLE %I LOGIN PASSWORD %L IN ROLE %I', ?::text, ?::text, ?::text"),
            {login, password, QLatin1String(ClassSchema::childRole)})) {
        return {};
    }
    QSqlQuery query(owner.database());
    query.prepare(QStringLiteral("INSERT INTO abacuro.members (login, class_id, kind) "
                                 "SELECT ?, id, 'child' FROM abacuro.classes WHERE name = ?"));
    query.addBindValue(login);
    query.addBindValue(className);
    if (!query.exec()) {
        std::fprintf(stderr, "the member was not added: %s\n",
                     qPrintable(query.lastError().text()));
        return {};
    }
    return login;
}

ClassFile::Joined ClassTestClass::joined(const QString &login) const {
    ClassFile::Joined joined = ClassFile::join(qEnvironmentVariable("ABACURO_TEST_PG_TCP_HOST"),
                                               qEnvironmentVariable("PGPORT").toInt(),
                                               testServer.databaseName(), className, login);
    joined.rootCertificate = qEnvironmentVariable("ABACURO_TEST_PG_CA");
    return joined;
}

ClassTestClass::Count ClassTestClass::count(const QString &table, const QString &login) const {
    ClassConnection owner(testServer.owner());
    QSqlQuery query(owner.database());
    query.prepare(QStringLiteral("SELECT count(*), count(DISTINCT (computer, local_id)) FROM "
                                 "abacuro.%1 WHERE login = ?")
                      .arg(table));
    query.addBindValue(login);
    if (!query.exec() || !query.next()) {
        std::fprintf(stderr, "the rows were not counted: %s\n",
                     qPrintable(query.lastError().text()));
        return {-1, -1};
    }
    return {query.value(0).toLongLong(), query.value(1).toLongLong()};
}

bool ClassTestClass::cutConnections(const QString &login) const {
    // The cluster's superuser may end any connection; the owner only its own.
    ClassConnection superuser(testServer.owner().with(
        QStringLiteral("user"), qEnvironmentVariable("ABACURO_TEST_PG_SUPERUSER")));
    QSqlQuery query(superuser.database());
    query.prepare(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                 "WHERE usename = ?"));
    query.addBindValue(login);
    return query.exec();
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return condition();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}
