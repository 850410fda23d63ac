#pragma once

#include "ClassConnectInfo.h"

#include <QSqlDatabase>
#include <QString>

// An open connection to the class server, over TLS (or the server machine's own Unix
// socket, which carries nothing over a network), for the thread that makes it: a QPSQL
// database of its own name, closed and removed with this object. When it cannot be
// opened, failure() says which kind of trouble it was and reason() says it in words
// (libpq's and the server's own, which may be in the server's language).
class QSqlError;

class ClassConnection {
public:
    enum class Failure {
        none,
        invalid,         // the parameters cannot be used (ClassConnectInfo::problem)
        noDriver,        // Qt's PostgreSQL driver is not installed
        unreachable,     // no server answered at that address
        insecure,        // no TLS, or the server's certificate was not accepted
        refusedPassword, // the server refused the login's password (or has no such login)
        refused,         // the server answered and refused the connection otherwise
        failed,          // anything else, after the connection was made
    };

    // The server's own words for an error, or Qt's where the server gave none.
    static QString reasonOf(const QSqlError &error);

    explicit ClassConnection(ClassConnectInfo info);
    ~ClassConnection();
    ClassConnection(const ClassConnection &) = delete;
    ClassConnection &operator=(const ClassConnection &) = delete;

    bool isOpen() const { return kind == Failure::none; }
    Failure failure() const { return kind; }
    QString reason() const { return why; }
    QSqlDatabase database() const;

    // What the open connection uses, as libpq resolved it (from the text, a service file,
    // the PG* variables or its defaults). host() is a folder for a Unix socket.
    QString host() const { return resolved.host; }
    int port() const { return resolved.port; }
    QString databaseName() const { return resolved.database; }
    QString user() const { return resolved.user; }
    bool overUnixSocket() const;

    // The SCRAM-SHA-256 secret of a login's password, made here by libpq, so that the
    // password itself never reaches the server or its logs. Empty, with the reason in
    // *failure, when it could not be made.
    QString scramSecret(const QString &login, const QString &password, QString *failure) const;

private:
    struct Resolved {
        QString host;
        int port = 0;
        QString database;
        QString user;
    };

    void open();
    bool checkTls();
    void classifyFailure(const QString &driverText);
    void fail(Failure failure, const QString &reason);

    ClassConnectInfo info;
    QString name;
    Failure kind = Failure::none;
    QString why;
    Resolved resolved;
};
