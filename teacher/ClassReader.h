#pragma once

#include "ClassConnection.h"
#include "ClassFigures.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

// The teacher's view's reads, on a thread of their own with a connection of their own,
// so that the view stays responsive while the server answers (or does not). Each slot
// opens the connection when it is not open yet and ends with one signal: its result, or
// failed() with the reason: a sentence of ours, then on a line of its own the server's
// (or libpq's, or the file's) words. Made on the GUI thread, then moved.
class ClassReader : public QObject {
    Q_OBJECT

public:
    // service: a libpq service name, or a connection string ("host=… dbname=…"), as
    // ClassConnectInfo reads it.
    explicit ClassReader(const QString &service);
    ~ClassReader() override;

    // Why a connection could not be opened, in plain words.
    static QString words(ClassConnection::Failure failure);

public Q_SLOTS:
    void readFigures(QDate today, int thresholdMs);
    void copyChild(const QString &login, const QString &journalPath);
    void exportCsv(const QString &path);

Q_SIGNALS:
    void figuresRead(const ClassFigures &figures);
    void childCopied(const QString &login, const QString &journalPath);
    void exported(const QString &path, qint64 rows);
    void failed(const QString &problem);

private:
    // The connection, opened when it is not; false, with failed() said, when it cannot be.
    bool connect();
    // Closes a connection that failed, so that the next read opens it again.
    void fail(const QString &plain, const QString &detail);
    // A read that failed on the open connection.
    void failRead(const QString &detail);

    QString service;
    std::unique_ptr<ClassConnection> connection;
};
