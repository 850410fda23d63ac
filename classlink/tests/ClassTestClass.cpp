/*
 * Makes a class on the test server and reads back what arrived there. The constructor creates the
 * schema and the class and leaves a reason if it cannot, so a test asks unavailable() before
 * anything else. After that addChild() gives a login, which joined(), count() and cutConnections()
 * take. Connections are opened for the one call and closed with it, so no state is shared but the
 * names and the reason.
 */
#include "ClassTestClass.h"

#include "ClassAdmin.h"
#include "ClassConnection.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

ClassTestClass::ClassTestClass() {
    reason = testServer.unavailable();
    if (!reason.isEmpty()) {
        return;
    }
    className = testServer.login(QStringLiteral("4b"));
    ClassConnection owner(testServer.owner());
    ClassAdmin admin(owner);
    QString failure;
    bool added = false;
    // The steps depend on each other and stop at the first that fails. A connection that did not
    // open leaves failure empty, so the reason joins both texts.
    if (!owner.isOpen() || !admin.init(&failure) || !admin.addClass(className, &added, &failure)) {
        reason = QStringLiteral("the class could not be made: %1 %2").arg(owner.reason(), failure);
    }
}

QString ClassTestClass::addChild(const QString &name, const QString &password) {
    const QString login = testServer.login(name);
    ClassConnection owner(testServer.owner());
    QString failure;
    bool added = false;
    // The password is handed over as a function that refers to this call's argument, so it must
    // not be kept beyond the call.
    if (!ClassAdmin(owner).addMember(
            login, className, ClassAdmin::Kind::child, [&] { return std::optional(password); },
            &added, &failure)) {
        std::fprintf(stderr, "the child was not added: %s\n", qPrintable(failure));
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
    // A table name cannot be bound as a value, so it is put into the text and must come from the
    // test's own code. A row kept twice would show as 13 rows but 12 distinct.
    query.prepare(QStringLiteral("SELECT count(*), count(DISTINCT (computer, local_id)) FROM "
                                 "abacuro.%1 WHERE login = ?")
                      .arg(table));
    query.addBindValue(login);
    if (!query.exec() || !query.next()) {
        std::fprintf(stderr, "the rows were not counted: %s\n",
                     qPrintable(query.lastError().text()));
        // No real count is negative, so a failed query cannot match an expected number.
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
    // True means that the statement ran, even if login had no connection to end.
    return query.exec();
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            // Asked once more, as the condition may have come true during the last sleep.
            return condition();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}
