#include "ClassReader.h"

#include "ClassChildCopy.h"
#include "ClassConnection.h"
#include "ClassCsvExport.h"
#include "ClassReads.h"

#include <QSaveFile>
#include <QSqlDatabase>

#include <atomic>

QString ClassReader::words(ClassConnection::Failure failure, const QString &reason) {
    QString plain;
    switch (failure) {
    case ClassConnection::Failure::invalid:
        plain = tr("The class's address cannot be used.");
        break;
    case ClassConnection::Failure::noDriver:
        plain = tr("This computer lacks Qt's PostgreSQL driver (libqt6sql6-psql).");
        break;
    case ClassConnection::Failure::unreachable:
        plain = tr("The class server cannot be reached.");
        break;
    case ClassConnection::Failure::insecure:
        plain = tr("The class server's connection is not secure: its certificate was not "
                   "accepted, or it offers no TLS.");
        break;
    case ClassConnection::Failure::refusedPassword:
        plain = tr("The class server refused the password.");
        break;
    case ClassConnection::Failure::refused:
        plain = tr("The class server refused the connection.");
        break;
    case ClassConnection::Failure::failed:
    case ClassConnection::Failure::none:
        plain = tr("The class server could not be read.");
        break;
    }
    return reason.trimmed().isEmpty() ? plain : plain + QLatin1Char(' ') + reason.trimmed();
}

ClassReader::ClassReader(const QString &service) : service(service) {}

// The connection closes on the thread that used it.
ClassReader::~ClassReader() = default;

bool ClassReader::connect(QString *problem) {
    if (connection && connection->isOpen() && connection->database().isOpen()) {
        return true;
    }
    connection.reset(); // its name is free for the next
    connection = std::make_unique<ClassConnection>(ClassConnectInfo::parse(service));
    if (!connection->isOpen()) {
        *problem = ClassReader::words(connection->failure(), connection->reason());
        connection.reset();
        return false;
    }
    return true;
}

void ClassReader::fail(const QString &problem) {
    connection.reset();
    Q_EMIT failed(problem);
}
void ClassReader::readFigures(QDate today, int thresholdMs) {
    QString problem;
    if (!connect(&problem)) {
        fail(problem);
        return;
    }
    const std::optional<ClassFigures> figures =
        ClassReads(connection->database()).figures(today, thresholdMs, &problem);
    if (!figures) {
        fail(problem);
        return;
    }
    Q_EMIT figuresRead(*figures);
}

void ClassReader::copyChild(const QString &login, const QString &journalPath) {
    QString problem;
    if (!connect(&problem) ||
        !ClassChildCopy::copy(connection->database(), login, journalPath, &problem)) {
        fail(problem);
        return;
    }
    Q_EMIT childCopied(login, journalPath);
}

void ClassReader::exportCsv(const QString &path) {
    QString problem;
    if (!connect(&problem)) {
        fail(problem);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(file.errorString());
        return;
    }
    const ClassCsvExport::Outcome done = ClassCsvExport::write(connection->database(), file);
    if (!done.written || !file.commit()) {
        fail(done.problem.isEmpty() ? file.errorString() : done.problem);
        return;
    }
    Q_EMIT exported(path, done.rows);
}
