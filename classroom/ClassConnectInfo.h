#pragma once

#include <utility>

#include <QList>
#include <QString>

class QSqlDatabase;

// Where and how to reach the class server, as libpq's parameters: a connection string
// (`host=… dbname=…` or a `postgresql://` address), a service of pg_service.conf (a bare
// name or `service=NAME`), or nothing, when libpq's PG* variables and defaults say it all.
// The connection always uses TLS: an sslmode below `require` is refused, and with a root
// certificate (sslrootcert, PGSSLROOTCERT, or libpq's ~/.postgresql/root.crt) the mode is
// `verify-full`. What a service file
// sets is seen only once connected, where ClassConnection checks it.
class ClassConnectInfo {
public:
    // The parameters of text, checked; problem() says why they cannot be used.
    static ClassConnectInfo parse(const QString &text);

    bool isValid() const { return failure.isEmpty(); }
    QString problem() const { return failure; }

    // The value of a parameter given in the text or set here; empty when unset.
    QString value(const QString &key) const;
    // The same parameters with key set to value (replacing what the text said), unchecked:
    // for a probe or a password, not for what a person typed.
    ClassConnectInfo with(const QString &key, const QString &value) const;
    // The sslmode this connection asks for; empty when a service file decides.
    QString sslMode() const { return value(QStringLiteral("sslmode")); }

    // The parameters as one libpq connection string, each value quoted.
    QString conninfo() const;
    // Gives the parameters to a QPSQL database (its host, port, names, password and the
    // connect options). False, with the reason in problem(), when a value cannot pass
    // through Qt's connect options (they split at ';').
    bool applyTo(QSqlDatabase &db);

    // How strong a mode is: 0 for those without TLS (or unknown), then require,
    // verify-ca and verify-full.
    static int strength(const QString &sslMode);

private:
    void set(const QString &key, const QString &value);
    void requireTls();

    QList<std::pair<QString, QString>> options;
    QString failure;
};
