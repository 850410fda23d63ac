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
    // libpq waits this long for a server that does not answer.
    static constexpr int connectTimeoutSeconds = 5;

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
