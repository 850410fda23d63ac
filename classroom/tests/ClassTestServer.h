#pragma once

#include "ClassConnectInfo.h"

#include <QString>
#include <QStringList>

// A database of the test's own on the private server of scripts/private-postgres.sh,
// made by the server's owner and dropped with this object, with the logins the test made
// (their names begin with prefix(): roles belong to the whole server, which tests that
// run at the same time share).
class ClassTestServer {
public:
    ClassTestServer();
    ~ClassTestServer();
    ClassTestServer(const ClassTestServer &) = delete;
    ClassTestServer &operator=(const ClassTestServer &) = delete;

    // Empty when the server is there; else why not, for the test to skip with.
    QString unavailable() const { return reason; }

    // The owner's connection to the test's database, over the server's Unix socket.
    ClassConnectInfo owner() const;
    // A connection to the test's database over TCP as login with its password, TLS
    // checked against the private authority (verify-full).
    ClassConnectInfo overTcp(const QString &login, const QString &password) const;
    // The same as text, for --db or libpq.
    QString tcpText(const QString &login, const QString &password) const;

    QString databaseName() const { return database; }
    // A login name of this test's own: the prefix, then name.
    QString login(const QString &name) const { return prefix + name; }

    // Runs statements as the server's owner in the test's database; false, with the
    // reason on standard error, when one failed.
    bool asOwner(const QStringList &statements) const;

private:
    QString reason;
    QString prefix;
    QString database;
};
