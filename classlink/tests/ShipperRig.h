#pragma once

#include "ClassFile.h"
#include "ClassShipperThread.h"
#include "HistoryStore.h"
#include "JournalPlay.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

// One computer of a child joined to a class: a real journal and a class file in a
// folder of their own, the child's password in libpq's password file ($PGPASSFILE),
// and the shipper on its thread, started by start(). What the shipper reports is
// counted on the test's thread.
class ShipperRig {
public:
    // joined: the class as the child joined it (ClassTestClass::joined); the password
    // goes to libpq's password file unless empty.
    ShipperRig(const ClassFile::Joined &joined, const QString &password, int child = 1);
    ~ShipperRig();

    static ClassShipper::Timing quickTiming();

    void start(ClassShipper::SinkMaker makeSink = {}, ClassShipper::Timing timing = quickTiming());
    void stop();

    // The class file as the shipper left it.
    ClassFile::Joined classNow() const;
    QString journalPath() const { return folder.filePath(QStringLiteral("journal.sqlite")); }
    QString classPath() const { return folder.filePath(QStringLiteral("class.json")); }

    QTemporaryDir folder;
    std::unique_ptr<HistoryStore> store;
    std::unique_ptr<JournalPlay> play;
    int child;
    std::unique_ptr<ClassShipperThread> shipping;
    QObject receiver; // of the shipper's signals, on the test's thread
    std::int64_t shippedAnswersUpTo = 0;
    std::vector<ClassFile::Failure> failures;
    std::vector<int> retryWaits;
    bool stopped = false;
    // When the server confirmed each shipment, seen on the shipper's thread: the last
    // local answer id it then held.
    struct Arrival {
        std::int64_t answersUpTo = 0;
        std::chrono::steady_clock::time_point at;
    };
    QMutex arrivalsMutex;
    std::vector<Arrival> arrivals;
};
