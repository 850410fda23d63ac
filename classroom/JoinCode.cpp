/*
 * Writes the line that lets a child's computer join a class, reads it back and turns it into
 * connection parameters. text() encodes each part by itself and parse() splits before it decodes,
 * so separators inside a name survive the trip. Only parse() checks the parts, and the password is
 * in none of them.
 */
#include "JoinCode.h"

#include "ClassNames.h"

#include <QUrl>

namespace {

const QString scheme = QStringLiteral("abacuro-class");

// The escapes stand for UTF-8 bytes, so "ü" becomes %C3%BC, and decoded() must read them back as
// UTF-8.
QString encoded(const QString &part) {
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}

QString decoded(QStringView part) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part.toLatin1()));
}

} // namespace

QString JoinCode::text() const {
    // Only an IPv6 address has colons; the brackets keep them apart from the port's, as in
    // [::1]:5432.
    const QString hostPart = host.contains(u':') ? u'[' + host + u']' : encoded(host);
    return QStringLiteral("%1://%2:%3/%4?class=%5&login=%6")
        .arg(scheme, hostPart)
        .arg(port)
        .arg(encoded(database), encoded(className), encoded(login));
}

std::optional<JoinCode> JoinCode::parse(const QString &text, QString *problem) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != scheme) {
        *problem = QStringLiteral("it is no join code (they begin with %1://)").arg(scheme);
        return std::nullopt;
    }
    JoinCode code;
    code.host = url.host(QUrl::FullyDecoded);
    code.port = url.port(defaultPort);
    code.database = decoded(url.path(QUrl::FullyEncoded).mid(1));
    const QString query = url.query(QUrl::FullyEncoded);
    // Still encoded here: a class named "a&b" arrives as a%26b and stays in one item. When a key
    // comes twice, the last one counts.
    for (const QStringView item : QStringView(query).split(u'&')) {
        const qsizetype equals = item.indexOf(u'=');
        const QStringView key = item.left(equals);
        const QString value = equals < 0 ? QString() : decoded(item.mid(equals + 1));
        if (key == u"class") {
            code.className = value;
        } else if (key == u"login") {
            code.login = value;
        }
    }
    // A missing port has become 5432 by now, so this refuses a port written as 0.
    if (code.host.isEmpty() || code.database.isEmpty() || code.database.contains(u'/') ||
        code.port <= 0) {
        *problem = QStringLiteral("the join code names no server or database");
        return std::nullopt;
    }
    if (const QString bad = ClassNames::classProblem(code.className); !bad.isEmpty()) {
        *problem = QStringLiteral("the join code's class is not right: %1").arg(bad);
        return std::nullopt;
    }
    if (const QString bad = ClassNames::loginProblem(code.login); !bad.isEmpty()) {
        *problem = QStringLiteral("the join code's login is not right: %1").arg(bad);
        return std::nullopt;
    }
    return code;
}

// An sslmode named in the text wins over PGSSLMODE, so the computer's environment cannot lower it.
ClassConnectInfo JoinCode::connectInfo() const {
    return ClassConnectInfo::parse(QStringLiteral("sslmode=require"))
        .with(QStringLiteral("host"), host)
        .with(QStringLiteral("port"), QString::number(port))
        .with(QStringLiteral("dbname"), database)
        .with(QStringLiteral("user"), login);
}
