#pragma once

#include "ClassFile.h"
#include "ClassSink.h"

#include <memory>

class ClassConnection;

// The class's server: a connection of the shipper's thread as the child's login (its
// password from libpq's password file), over TLS, made at the first send and again
// after any failure. Each row goes as a parametrised INSERT … ON CONFLICT DO NOTHING.
class PostgresClassSink final : public ClassSink {
public:
    // libpq waits this long for a server that does not answer, and gives up a connection
    // whose sent data goes unacknowledged this long (a server gone without a word), so
    // that neither the shipping nor the game's end waits on a dead network for minutes.
    static constexpr int connectTimeoutSeconds = 5;
    static constexpr int unacknowledgedMs = 10000;

    explicit PostgresClassSink(ClassFile::Joined target);
    ~PostgresClassSink() override;

    Outcome send(const ClassBatch &batch, const QString &computer, int child) override;

private:
    Outcome connect();
    // The rows in one transaction on the open connection.
    Outcome insert(const ClassBatch &batch, const QString &computer, int child);

    ClassFile::Joined target;
    std::unique_ptr<ClassConnection> connection;
};
