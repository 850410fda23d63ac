#pragma once

#include "ClassFile.h"
#include "ClassTestServer.h"

#include <QString>

#include <cstdint>
#include <functional>

// A class on the test's own database of the private server: the schema made, one class,
// and children's logins with passwords, as the administrator's tool makes them; and what
// the server holds, read as its owner.
class ClassTestClass {
public:
    ClassTestClass();

    // Empty when the class is there; else why not, for the test to skip or fail with.
    QString unavailable() const { return reason; }
    const ClassTestServer &server() const { return testServer; }

    // A child's login of the class with its password; its full name (with the test's prefix).
    QString addChild(const QString &name, const QString &password);
    // What a child's class file holds once it joined, its password aside: the server over
    // TCP, its certificate checked against the private authority.
    ClassFile::Joined joined(const QString &login) const;

    // The rows of a table on the server, by login, counted as the owner: all of them, and
    // the distinct (computer, local_id) among them.
    struct Count {
        std::int64_t rows = 0;
        std::int64_t distinct = 0;
    };
    Count count(const QString &table, const QString &login) const;
    // Runs statements as the owner in the test's database.
    bool asOwner(const QStringList &statements) const { return testServer.asOwner(statements); }
    // Ends the server's connections of login (pg_terminate_backend), as the owner.
    bool cutConnections(const QString &login) const;

private:
    ClassTestServer testServer;
    QString reason;
    QString className;
};

// Waits for condition, handling events meanwhile, for up to timeoutMs; its last value.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 30000);
