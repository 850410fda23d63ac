/*
 * Serves the teacher's window from a thread of its own: a slot makes sure of the connection, hands
 * its database to the class that does the work, and answers with one signal. The connection is
 * kept between slots and shared by them. A failure, of the server or of a file, runs through
 * fail(), which drops the connection before it tells the window, so the next slot begins with a
 * new one.
 */
#include "ClassReader.h"

#include "ClassChildCopy.h"
#include "ClassConnection.h"
#include "ClassCsvExport.h"
#include "ClassReads.h"

#include <QSaveFile>
#include <QSqlDatabase>

#include <atomic>

// A failure without a case here would give an empty sentence, so a new one needs its own.
// failRead() borrows the sentence of `failed` for reads that broke on an open connection.
QString ClassReader::words(ClassConnection::Failure failure) {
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
    return plain;
}

ClassReader::ClassReader(const QString &service) : service(service) {}

// The connection closes on the thread that used it.
ClassReader::~ClassReader() = default;

// A connection is used again only while both it and its database report open; else a new one is
// made from the service text.
bool ClassReader::connect() {
    if (connection && connection->isOpen() && connection->database().isOpen()) {
        return true;
    }
    connection.reset(); // its name is free for the next
    connection = std::make_unique<ClassConnection>(ClassConnectInfo::parse(service));
    if (!connection->isOpen()) {
        fail(words(connection->failure()), connection->reason());
        return false;
    }
    return true;
}

void ClassReader::fail(const QString &plain, const QString &detail) {
    connection.reset();
    // simplified() folds line breaks and runs of spaces, so that the reason takes one line under
    // the plain sentence.
    const QString words = detail.simplified();
    Q_EMIT failed(words.isEmpty() ? plain : plain + QLatin1Char('\n') + words);
}

void ClassReader::failRead(const QString &detail) {
    fail(words(ClassConnection::Failure::failed), detail);
}

void ClassReader::readFigures(QDate today, int thresholdMs) {
    if (!connect()) {
        return;
    }
    QString problem;
    const std::optional<ClassFigures> figures =
        ClassReads(connection->database()).figures(today, thresholdMs, &problem);
    if (!figures) {
        failRead(problem);
        return;
    }
    Q_EMIT figuresRead(*figures);
}

void ClassReader::copyChild(const QString &login, const QString &journalPath) {
    if (!connect()) {
        return;
    }
    QString problem;
    if (!ClassChildCopy::copy(connection->database(), login, journalPath, &problem)) {
        failRead(problem);
        return;
    }
    Q_EMIT childCopied(login, journalPath);
}

void ClassReader::exportCsv(const QString &path) {
    if (!connect()) {
        return;
    }
    // QSaveFile writes beside the target and replaces it on commit(), so an export that fails
    // leaves an earlier file of that name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(tr("The class's answers could not be written to %1.").arg(path), file.errorString());
        return;
    }
    const ClassCsvExport::Outcome done = ClassCsvExport::write(connection->database(), file);
    // commit() is reached only when the rows were written. Should it fail itself, done.problem is
    // still empty and the file's own words are given below.
    if (done.written && file.commit()) {
        Q_EMIT exported(path, done.rows);
    } else if (done.readFailed) {
        failRead(done.problem);
    } else {
        fail(tr("The class's answers could not be written to %1.").arg(path),
             done.problem.isEmpty() ? file.errorString() : done.problem);
    }
}
