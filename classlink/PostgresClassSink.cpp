/*
 * Sends batches to the class's PostgreSQL server over one connection, opened at the first send and
 * kept for later ones. send connects when needed and passes the batch to insert, which writes all
 * tables in one transaction. Any failure is turned into a ClassFile::Failure with its reason, and
 * drops the connection so that the next send starts afresh.
 */
#include "PostgresClassSink.h"

#include "ClassConnection.h"
#include "ShippedTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <cstddef>
#include <utility>

namespace {

using Failure = ClassFile::Failure;

// The placeholders are filled by position: computer, child, the row's local id, then the server
// columns in their order. A table with columns started_at and level would get (?::uuid, ?, ?,
// ?::timestamptz, ?). ON CONFLICT DO NOTHING lets a batch be sent again when its commit went
// through but the answer was lost.
QString insertSql(const ShippedTable &table) {
    QStringList values = {QStringLiteral("?::uuid"), QStringLiteral("?"), QStringLiteral("?")};
    for (const QString &column : table.serverColumns) {
        values << (column == QStringLiteral("at") || column == QStringLiteral("started_at")
                       ? QStringLiteral("?::timestamptz")
                       : QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO abacuro.%1 (computer, local_child, local_id, %2) VALUES "
                          "(%3) ON CONFLICT DO NOTHING")
        .arg(table.name, table.serverColumns.join(QStringLiteral(", ")),
             values.join(QStringLiteral(", ")));
}

Failure failureOf(ClassConnection::Failure failure) {
    switch (failure) {
    case ClassConnection::Failure::none:
        return Failure::None;
    case ClassConnection::Failure::noDriver:
        return Failure::NoDriver;
    case ClassConnection::Failure::unreachable:
        return Failure::Unreachable;
    case ClassConnection::Failure::insecure:
        return Failure::Certificate;
    case ClassConnection::Failure::refusedPassword:
        return Failure::Password;
    case ClassConnection::Failure::refused:
        return Failure::Refused;
    // Neither has a kind of its own in ClassFile::Failure, so both end as Failed.
    case ClassConnection::Failure::invalid:
    case ClassConnection::Failure::failed:
        break;
    }
    return Failure::Failed;
}

// What a statement's error means for the shipper, by its SQLSTATE: a server that will
// not write now, a login without the right, or a connection that went (a server shut
// down or a backend ended gives 57P0x; a broken connection gives no state at all).
Failure failureOf(const QSqlError &error) {
    const QString state = error.nativeErrorCode();
    // The standard's code for a write in a read-only transaction, as a standby server gives.
    if (state == QStringLiteral("25006")) {
        return Failure::ReadOnly;
    }
    if (state == QStringLiteral("42501")) {
        return Failure::Refused;
    }
    // Class 08 holds the connection exceptions, and the prefix 57P takes in 57P01, a backend ended
    // by the administrator. All count as Unreachable, not as a fault in the data.
    if (state.isEmpty() || state.startsWith(QStringLiteral("08")) ||
        state.startsWith(QStringLiteral("57P"))) {
        return Failure::Unreachable;
    }
    return Failure::Failed;
}

} // namespace

PostgresClassSink::PostgresClassSink(ClassFile::Joined target) : target(std::move(target)) {}

PostgresClassSink::~PostgresClassSink() = default;

ClassSink::Outcome PostgresClassSink::connect() {
    // libpq takes connect_timeout in seconds but tcp_user_timeout in milliseconds. The second
    // limits how long sent data may go unacknowledged, so that a dead network ends a send.
    ClassConnectInfo info =
        ClassConnectInfo::parse(QString())
            .with(QStringLiteral("host"), target.host)
            .with(QStringLiteral("port"), QString::number(target.port))
            .with(QStringLiteral("dbname"), target.database)
            .with(QStringLiteral("user"), target.login)
            .with(QStringLiteral("connect_timeout"), QString::number(connectTimeoutSeconds))
            .with(QStringLiteral("tcp_user_timeout"), QString::number(unacknowledgedMs))
            .with(QStringLiteral("application_name"), QStringLiteral("abacuro"));
    if (!target.rootCertificate.isEmpty()) {
        // With verify-full libpq checks that the server's certificate leads to this root and also
        // that it names the host, so target.host must be written as in the certificate.
        info = info.with(QStringLiteral("sslrootcert"), target.rootCertificate)
                   .with(QStringLiteral("sslmode"), QStringLiteral("verify-full"));
    }
    connection = std::make_unique<ClassConnection>(std::move(info));
    if (!connection->isOpen()) {
        // The failure and reason are copied out before reset destroys the connection that holds
        // them.
        const Outcome failed{failureOf(connection->failure()), connection->reason()};
        connection.reset();
        return failed;
    }
    return {};
}

ClassSink::Outcome PostgresClassSink::send(const ClassBatch &batch, const QString &computer,
                                           int child) {
    // Kept from the last successful send, if there was one.
    if (!connection) {
        if (const Outcome connected = connect(); !connected.ok()) {
            return connected;
        }
    }
    const Outcome sent = insert(batch, computer, child);
    if (!sent.ok()) {
        // Made anew at the next send: the server may have ended this one.
        connection.reset();
    }
    return sent;
}

ClassSink::Outcome PostgresClassSink::insert(const ClassBatch &batch, const QString &computer,
                                             int child) {
    QSqlDatabase db = connection->database();
    const auto failed = [&](const QSqlError &error) {
        const Outcome outcome{failureOf(error), ClassConnection::reasonOf(error)};
        // A connection that is already closed has no transaction left to roll back.
        if (db.isOpen()) {
            db.rollback();
        }
        return outcome;
    };
    if (!db.transaction()) {
        return failed(db.lastError());
    }
    const auto &tables = ShippedTable::all();
    // Rows and tables are matched by index: batch.rows[t] was filled by JournalTail from the same
    // list.
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (batch.rows[t].empty()) {
            continue;
        }
        QSqlQuery insert(db);
        if (!insert.prepare(insertSql(tables[t]))) {
            return failed(insert.lastError());
        }
        // The statement is prepared once for each table and run for each row; after exec,
        // addBindValue starts again at the first placeholder.
        for (const QVariantList &row : batch.rows[t]) {
            insert.addBindValue(computer);
            insert.addBindValue(child);
            // The row begins with its local id, so it must hold one value more than the table has
            // server columns.
            for (const QVariant &value : row) {
                insert.addBindValue(value);
            }
            if (!insert.exec()) {
                return failed(insert.lastError());
            }
        }
    }
    // Only now do the rows count as sent. An error here can leave it open whether the server kept
    // them; sending them again does no harm, as rows already there are skipped.
    if (!db.commit()) {
        return failed(db.lastError());
    }
    return {};
}
