/*
 * Turns what a person typed into a list of libpq parameters, settles the sslmode, and hands the
 * list on either as one connection string or as settings of a Qt database. Parsing ends with the
 * TLS rule, which may refuse the mode or raise it. Problems are kept as text in the object, so a
 * caller checks validity before using the parameters.
 */
#include "ClassConnectInfo.h"

#include <libpq-fe.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStringList>

namespace {

// The order is the ranking: strength() derives its number from the position, so a new mode must go
// in at its rank.
const QStringList &modesByStrength() {
    static const QStringList modes = {QStringLiteral("require"), QStringLiteral("verify-ca"),
                                      QStringLiteral("verify-full")};
    return modes;
}

// A value as libpq's connection strings quote it.
QString quoted(QString value) {
    // Backslashes are doubled first; the other way round, those added before quotes would be
    // doubled too. The value it's becomes 'it\'s'.
    value.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + value + u'\'';
}

// A text without '=' and without an address's "://" is a service's name.
bool isServiceName(const QString &text) {
    return !text.contains(u'=') && !text.contains(QStringLiteral("://"));
}

} // namespace

ClassConnectInfo ClassConnectInfo::parse(const QString &text) {
    ClassConnectInfo info;
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && isServiceName(trimmed)) {
        info.set(QStringLiteral("service"), trimmed);
    } else if (!trimmed.isEmpty()) {
        char *error = nullptr;
        // The returned array holds every keyword libpq knows, with a null value for those the text
        // did not set, so only given ones are copied below. Both the array and the error text
        // belong to libpq and are freed with its own functions.
        PQconninfoOption *parsed = PQconninfoParse(trimmed.toUtf8().constData(), &error);
        if (parsed == nullptr) {
            info.failure = error != nullptr ? QString::fromUtf8(error).trimmed()
                                            : QStringLiteral("out of memory");
            PQfreemem(error);
            return info;
        }
        for (const PQconninfoOption *option = parsed; option->keyword != nullptr; ++option) {
            if (option->val != nullptr) {
                info.set(QString::fromUtf8(option->keyword), QString::fromUtf8(option->val));
            }
        }
        PQconninfoFree(parsed);
    }
    // Runs for empty text as well, so a connection described only by PG* variables meets the same
    // rule.
    info.requireTls();
    return info;
}

int ClassConnectInfo::strength(const QString &sslMode) {
    // An unlisted mode has index -1 and so gives 0: prefer is 0, require 1, verify-full 3.
    return static_cast<int>(modesByStrength().indexOf(sslMode)) + 1;
}

void ClassConnectInfo::requireTls() {
    QString mode = value(QStringLiteral("sslmode"));
    if (mode.isEmpty()) {
        mode = qEnvironmentVariable("PGSSLMODE");
    }
    // The text's own sslmode has gone before PGSSLMODE. An empty mode is no error here, since a
    // default may still be filled in below.
    if (!mode.isEmpty() && strength(mode) == 0) {
        failure = QStringLiteral("the connection must use TLS, and sslmode=%1 allows it without; "
                                 "use sslmode=require, verify-ca or verify-full")
                      .arg(mode);
        return;
    }
    // libpq's own place for the school's authority counts too: ~/.postgresql/root.crt.
    const bool rootCertificate =
        !value(QStringLiteral("sslrootcert")).isEmpty() ||
        !qEnvironmentVariable("PGSSLROOTCERT").isEmpty() ||
        QFileInfo::exists(QDir::home().filePath(QStringLiteral(".postgresql/root.crt")));
    // A root certificate raises even an explicit sslmode=require to verify-full. Without one,
    // require is filled in only if no service is named, because a parameter set here would
    // override the service file's own sslmode.
    if (rootCertificate) {
        mode = QStringLiteral("verify-full");
    } else if (mode.isEmpty() && value(QStringLiteral("service")).isEmpty() &&
               qEnvironmentVariable("PGSERVICE").isEmpty()) {
        mode = QStringLiteral("require");
    }
    if (!mode.isEmpty()) {
        set(QStringLiteral("sslmode"), mode);
    }
}

QString ClassConnectInfo::value(const QString &key) const {
    for (const auto &[name, text] : options) {
        if (name == key) {
            return text;
        }
    }
    return {};
}

void ClassConnectInfo::set(const QString &key, const QString &text) {
    // Replacing in place keeps each key in the list once, so conninfo() never names a parameter
    // twice.
    for (auto &[name, old] : options) {
        if (name == key) {
            old = text;
            return;
        }
    }
    options.append({key, text});
}

ClassConnectInfo ClassConnectInfo::with(const QString &key, const QString &text) const {
    ClassConnectInfo changed = *this;
    changed.set(key, text);
    return changed;
}

QString ClassConnectInfo::conninfo() const {
    QStringList parts;
    for (const auto &[name, text] : options) {
        parts << name + u'=' + quoted(text);
    }
    return parts.join(u' ');
}

bool ClassConnectInfo::applyTo(QSqlDatabase &db) {
    // Qt quotes these itself; the rest go as connect options.
    QStringList connectOptions;
    for (const auto &[name, text] : options) {
        if (name == QStringLiteral("host")) {
            db.setHostName(text);
        } else if (name == QStringLiteral("dbname")) {
            db.setDatabaseName(text);
        } else if (name == QStringLiteral("user")) {
            db.setUserName(text);
        } else if (name == QStringLiteral("password")) {
            db.setPassword(text);
        } else if (name == QStringLiteral("port") && text.toInt() > 0) {
            // A port that is not a single positive number, such as the list 5432,5433, converts to
            // 0 and goes on as a connect option instead. The ';' test comes after the named
            // setters, so a password may contain one.
            db.setPort(text.toInt());
        } else if (text.contains(u';')) {
            failure = QStringLiteral("the value of %1 holds a ';', which the database driver "
                                     "cannot pass on")
                          .arg(name);
            return false;
        } else {
            connectOptions << name + u'=' + quoted(text);
        }
    }
    db.setConnectOptions(connectOptions.join(u';'));
    return true;
}
