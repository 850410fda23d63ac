#include "ClassConnection.h"

#include <atomic>
#include <libpq-fe.h>
#include <poll.h>

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

namespace {

// How long the probe of a refused connection waits for each of the server's answers.
constexpr int probeWaitMs = 10000;

// A name for each connection, unique in the process.
QString uniqueName() {
    static std::atomic<int> made{0};
    return QStringLiteral("abacuro-class-%1").arg(++made);
}

PGconn *libpqConnection(const QSqlDatabase &db) {
    const QVariant handle = db.driver()->handle();
    // Qt names the type as libpq declares it (struct pg_conn).
    if (!handle.isValid() || qstrcmp(handle.typeName(), "pg_conn*") != 0) {
        return nullptr;
    }
    return *static_cast<PGconn *const *>(handle.constData());
}

// The option of an open connection as libpq resolved it.
QString resolvedOption(PGconn *conn, const char *key) {
    QString found;
    PQconninfoOption *options = PQconninfo(conn);
    if (options == nullptr) {
        return found;
    }
    for (const PQconninfoOption *option = options; option->keyword != nullptr; ++option) {
        if (qstrcmp(option->keyword, key) == 0 && option->val != nullptr) {
            found = QString::fromUtf8(option->val);
        }
    }
    PQconninfoFree(options);
    return found;
}

// The SQLSTATE of the server's refusal of a connection, as its verbose message says it
// (the codes are the same in every language); "no password" when libpq had none to give.
QString refusalState(const QString &conninfo) {
    PGconn *probe = PQconnectStart(conninfo.toUtf8().constData());
    if (probe == nullptr) {
        return {};
    }
    PQsetErrorVerbosity(probe, PQERRORS_VERBOSE);
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    while (PQstatus(probe) != CONNECTION_BAD && polling != PGRES_POLLING_OK &&
           polling != PGRES_POLLING_FAILED) {
        pollfd wait{PQsocket(probe),
                    polling == PGRES_POLLING_READING ? short{POLLIN} : short{POLLOUT}, 0};
        if (::poll(&wait, 1, probeWaitMs) <= 0) {
            break;
        }
        polling = PQconnectPoll(probe);
    }
    QString state;
    if (PQconnectionNeedsPassword(probe) != 0) {
        state = QStringLiteral("no password");
    } else {
        // "FATAL:  28P01: password authentication failed": the first five letters and
        // digits with a digit among them (the word before is the severity).
        static const QRegularExpression code(QStringLiteral(":\\s+([0-9A-Z]{5})(?=:)"));
        const QString message = QString::fromUtf8(PQerrorMessage(probe));
        for (const QRegularExpressionMatch &match : code.globalMatch(message)) {
            if (match.captured(1).contains(QRegularExpression(QStringLiteral("[0-9]")))) {
                state = match.captured(1);
                break;
            }
        }
    }
    PQfinish(probe);
    return state;
}

} // namespace

ClassConnection::ClassConnection(ClassConnectInfo info) : info(std::move(info)) {
    open();
}

ClassConnection::~ClassConnection() {
    if (name.isEmpty()) {
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QSqlDatabase ClassConnection::database() const {
    return QSqlDatabase::database(name, false);
}

bool ClassConnection::overUnixSocket() const {
    return resolved.host.startsWith(u'/') || resolved.host.startsWith(u'@');
}

void ClassConnection::fail(Failure failure, const QString &reason) {
    kind = failure;
    why = reason;
    if (!name.isEmpty()) {
        database().close();
    }
}

void ClassConnection::open() {
    if (!info.isValid()) {
        fail(Failure::invalid, info.problem());
        return;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        fail(Failure::noDriver,
             QStringLiteral("Qt's PostgreSQL driver (QPSQL, Debian's libqt6sql6-psql) is not "
                            "installed"));
        return;
    }
    // A connection attempt that waits for no answer forever.
    if (info.value(QStringLiteral("connect_timeout")).isEmpty() &&
        qEnvironmentVariableIsEmpty("PGCONNECT_TIMEOUT")) {
        info = info.with(QStringLiteral("connect_timeout"), QStringLiteral("10"));
    }
    name = uniqueName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    if (!info.applyTo(db)) {
        fail(Failure::invalid, info.problem());
        return;
    }
    if (!db.open()) {
        classifyFailure(db.lastError().databaseText().trimmed());
        return;
    }
    PGconn *conn = libpqConnection(db);
    if (conn == nullptr) {
        fail(Failure::failed, QStringLiteral("the database driver gave no PostgreSQL connection"));
        return;
    }
    resolved.host = QString::fromUtf8(PQhost(conn));
    resolved.port = QString::fromUtf8(PQport(conn)).toInt();
    resolved.database = QString::fromUtf8(PQdb(conn));
    resolved.user = QString::fromUtf8(PQuser(conn));
    checkTls();
}

bool ClassConnection::checkTls() {
    if (overUnixSocket()) {
        return true;
    }
    PGconn *conn = libpqConnection(database());
    const QString mode = resolvedOption(conn, "sslmode");
    if (PQsslInUse(conn) == 0 || ClassConnectInfo::strength(mode) == 0) {
        fail(Failure::insecure,
             QStringLiteral("the connection to %1 does not require TLS (sslmode=%2); name "
                            "sslmode=require or verify-full for it")
                 .arg(resolved.host, mode));
        return false;
    }
    if (!resolvedOption(conn, "sslrootcert").isEmpty() && mode != QStringLiteral("verify-full")) {
        fail(Failure::insecure,
             QStringLiteral("the connection to %1 has a root certificate but does not check "
                            "the server's name (sslmode=%2); use sslmode=verify-full")
                 .arg(resolved.host, mode));
        return false;
    }
    return true;
}

void ClassConnection::classifyFailure(const QString &driverText) {
    // libpq tells apart what its messages say only in words (and in the client's or the
    // server's language), so the kind comes from what the server did: whether it answered
    // at all, over TLS or without, and whether it asked for a password.
    const ClassConnectInfo withoutPassword = info.with(QStringLiteral("password"), QString());
    const QByteArray overTls = withoutPassword.conninfo().toUtf8();
    if (PQping(overTls.constData()) == PQPING_NO_RESPONSE) {
        const QByteArray plain =
            withoutPassword.with(QStringLiteral("sslmode"), QStringLiteral("disable"))
                .conninfo()
                .toUtf8();
        // The plain attempt only knocks: it has no password and stops at the server's answer.
        const bool answersPlain = PQping(plain.constData()) != PQPING_NO_RESPONSE;
        fail(answersPlain ? Failure::insecure : Failure::unreachable, driverText);
        return;
    }
    const QString state = refusalState(info.conninfo());
    // invalid_password: a wrong password or no such login (the server does not say which);
    // none at all means libpq had no password to give.
    const bool passwordTrouble =
        state == QStringLiteral("28P01") || state == QStringLiteral("no password");
    fail(passwordTrouble ? Failure::refusedPassword : Failure::refused, driverText);
}

QString ClassConnection::scramSecret(const QString &login, const QString &password,
                                     QString *failure) const {
    PGconn *conn = isOpen() ? libpqConnection(database()) : nullptr;
    if (conn == nullptr) {
        *failure = QStringLiteral("there is no connection to the server");
        return {};
    }
    char *secret = PQencryptPasswordConn(conn, password.toUtf8().constData(),
                                         login.toUtf8().constData(), "scram-sha-256");
    if (secret == nullptr) {
        *failure = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        return {};
    }
    const QString text = QString::fromUtf8(secret);
    PQfreemem(secret);
    return text;
}

QString ClassConnection::reasonOf(const QSqlError &error) {
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}
