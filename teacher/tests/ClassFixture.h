#pragma once

#include "ClassTestServer.h"

#include <QString>
#include <QStringList>

class HistoryStore;

// A class server for the teacher's tests: the test's database with the class schema,
// classes, teachers and children (each a login of its own with a password), and the rows
// of a child's local journal put on the server as that child itself, over TLS, so that the
// server's row-level security has its say, as a child's computer would send them.
class ClassFixture {
public:
    ClassFixture();

    // Empty when the server is there and the schema made; else why not, to skip with.
    QString unavailable() const { return reason; }

    // Each false, with the reason on standard error, when it failed. Logins are names
    // of the test's own (ClassTestServer::login).
    bool addClass(const QString &name);
    bool addMember(const QString &login, const QString &className, const char *kind);
    // Every row of the local journal's child (its sessions, range changes, problems,
    // answers and solves), inserted as login from one computer.
    bool ship(const QString &login, HistoryStore &local, int child = 1);

    // The connection text of login's own role, for the teacher's view.
    QString as(const QString &login) const;
    QString login(const QString &name) const { return server.login(name); }
    const ClassTestServer &testServer() const { return server; }

private:
    static QString passwordOf(const QString &login) { return QStringLiteral("pw ") + login; }

    ClassTestServer server;
    QString reason;
};
