/*
 * Edits a password file by reading all its lines, dropping those that begin with the key of the
 * login in question, and writing the rest back. put adds the new line at the end, remove adds
 * none. A file that cannot be read stops both before anything is written, so its other lines are
 * not lost.
 */
#include "PgPassFile.h"

#include "AccountFile.h"

#include "ClassFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// Host srv, port 5432, database a:b and login kim give srv:5432:a\:b:kim: as the key. The last
// colon keeps kim from matching the line of kim2.
QString keyOf(const QString &host, int port, const QString &database, const QString &login) {
    return PgPassFile::escaped(host) + QLatin1Char(':') + QString::number(port) + QLatin1Char(':') +
           PgPassFile::escaped(database) + QLatin1Char(':') + PgPassFile::escaped(login) +
           QLatin1Char(':');
}

void tell(QString *error, const QString &text) {
    if (error) {
        *error = text;
    }
}

} // namespace

QString PgPassFile::defaultPath() {
    const QString named = qEnvironmentVariable("PGPASSFILE");
    if (!named.isEmpty()) {
        return named;
    }
    return QDir::homePath() + QStringLiteral("/.pgpass");
}

PgPassFile::PgPassFile(QString path) : filePath(std::move(path)) {}

QString PgPassFile::escaped(const QString &field) {
    QString out;
    out.reserve(field.size());
    for (const QChar c : field) {
        if (c == QLatin1Char(':') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
        }
        out += c;
    }
    return out;
}

bool PgPassFile::linesWithout(const QString &key, QStringList &lines, QString *error) const {
    QFile file(filePath);
    // No file is the same as no lines, so the first put creates it.
    if (!file.exists()) {
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        tell(error, file.errorString());
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.startsWith(key)) {
            lines << line;
        }
    }
    // The last line's end, not a line of its own.
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        // A text ending in a line break splits into one empty string too many. As write ends each
        // line itself, keeping it would add a blank line at each change.
        lines.removeLast();
    }
    return true;
}

bool PgPassFile::write(const QStringList &lines, QString *error) const {
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8() + '\n';
    }
    QString why;
    switch (AccountFile::writeWhole(filePath, bytes, &why)) {
    case AccountFile::Written::Whole:
        return true;
    case AccountFile::Written::NoFolder:
        tell(error, ClassFile::folderProblem(QFileInfo(filePath).absolutePath()));
        return false;
    case AccountFile::Written::Failed:
        break;
    }
    tell(error, why);
    return false;
}

bool PgPassFile::put(const QString &host, int port, const QString &database, const QString &login,
                     const QString &password, QString *error) const {
    const QString key = keyOf(host, port, database, login);
    QStringList lines;
    if (!linesWithout(key, lines, error)) {
        return false;
    }
    // Only the password is escaped here, as key holds its fields escaped already.
    lines << key + escaped(password);
    return write(lines, error);
}

bool PgPassFile::remove(const QString &host, int port, const QString &database,
                        const QString &login, QString *error) const {
    QStringList lines;
    if (!linesWithout(keyOf(host, port, database, login), lines, error)) {
        return false;
    }
    // A file that does not exist is not created just to remove a line from it.
    return !QFile::exists(filePath) || write(lines, error);
}
