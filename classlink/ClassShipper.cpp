/*
 * Reads a child's unsent journal rows in batches, hands them to a sink and records in the class
 * file how far it got. File changes and the poll timer lead to poke(), which starts a short timer,
 * and that calls ship(). A failure goes through retryLater(), which starts the retry timer. joined
 * is the working copy of the class file; once record() finds that the file is gone or holds
 * another joining, over is set and nothing more is sent.
 */
#include "ClassShipper.h"

#include "JournalFiles.h"
#include "PostgresClassSink.h"
#include "ShippedTable.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <QUuid>

// tail is built from the member journalPath, as the parameter of that name has been moved from.
// This needs journalPath to be declared before tail.
ClassShipper::ClassShipper(QString classFilePath, QString journalPath, int child, Timing timing,
                           SinkMaker makeSink)
    : classFile(std::move(classFilePath)), journalPath(std::move(journalPath)), child(child),
      timing(timing), makeSink(std::move(makeSink)), tail(this->journalPath, child),
      retryMs(timing.firstRetryMs) {
    if (!this->makeSink) {
        this->makeSink = [](const ClassFile::Joined &target) {
            return std::make_unique<PostgresClassSink>(target);
        };
    }
}

ClassShipper::~ClassShipper() = default;

// The timers and the watcher are made here and not in the constructor, so they belong to the
// thread start() runs on. Until then they are null, which poke() checks for.
void ClassShipper::start() {
    QString error;
    joined = classFile.load(&error);
    if (!joined) {
        if (!error.isEmpty()) {
            std::fprintf(stderr, "Class: %s\n", qPrintable(error));
        }
        over = true;
        Q_EMIT stopped();
        return;
    }
    sink = makeSink(*joined);
    tmrSoon = new QTimer(this);
    tmrSoon->setSingleShot(true);
    tmrSoon->setInterval(timing.settleMs);
    connect(tmrSoon, &QTimer::timeout, this, &ClassShipper::ship);
    tmrRetry = new QTimer(this);
    tmrRetry->setSingleShot(true);
    connect(tmrRetry, &QTimer::timeout, this, &ClassShipper::ship);
    tmrPoll = new QTimer(this);
    tmrPoll->setInterval(timing.pollMs);
    connect(tmrPoll, &QTimer::timeout, this, &ClassShipper::poke);
    tmrPoll->start();
    watcher = new QFileSystemWatcher(this);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &ClassShipper::poke);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &ClassShipper::poke);
    ship();
}

// A running settle timer takes in further changes, so a burst of them leads to one read. During a
// retry wait pokes are dropped, as the retry reads the journal anyway.
void ClassShipper::poke() {
    if (over || !tmrSoon || tmrRetry->isActive() || tmrSoon->isActive()) {
        return;
    }
    // Reading the journal stirs its files too: only a change of their size or time is
    // a commit.
    if (JournalFiles::signatureOf(journalPath) == lastSeen) {
        return;
    }
    tmrSoon->start();
}

// The journal's folder (a file made or removed) and its files: a commit writes the
// write-ahead log, or the file itself when there is none.
void ClassShipper::watchJournal() {
    const QFileInfo journal(journalPath);
    QStringList paths = {journal.absolutePath()};
    for (const QString &path : {journalPath, journalPath + QStringLiteral("-wal")}) {
        if (QFileInfo::exists(path)) {
            paths << path;
        }
    }
    // Done again at each ship(): QFileSystemWatcher drops a file that is deleted, and the
    // write-ahead log may appear only later. Paths already watched are left out.
    const QStringList watched = watcher->files() + watcher->directories();
    QStringList added;
    for (const QString &path : paths) {
        if (!watched.contains(path)) {
            added << path;
        }
    }
    if (!added.isEmpty()) {
        watcher->addPaths(added);
    }
}

void ClassShipper::ship() {
    if (over) {
        return;
    }
    watchJournal();
    // Before the read: a commit made while it reads is a change still to see.
    lastSeen = JournalFiles::signatureOf(journalPath);
    // One batch a pass, until no table fills its share.
    for (;;) {
        QString error;
        std::optional<ClassBatch> batch = tail.read(joined->marks, &error);
        if (!batch) {
            retryLater({ClassFile::Failure::Journal, error});
            return;
        }
        if (batch->journalReplaced) {
            // The rows now in the journal are others than those sent under the old id.
            joined->computer = QUuid::createUuid().toString(QUuid::WithoutBraces);
            joined->marks = {};
        }
        // With a replaced journal and no rows, the new computer id and the zero marks are still
        // written down, or the next read would find the old marks in the file.
        if (batch->empty()) {
            if (batch->journalReplaced) {
                record();
            }
            return;
        }
        const ClassSink::Outcome sent = sink->send(*batch, joined->computer, child);
        if (!sent.ok()) {
            retryLater(sent);
            return;
        }
        int rows = 0;
        bool full = false;
        for (const auto &table : batch->rows) {
            rows += static_cast<int>(table.size());
            // A table that reached rowsPerTable may have more rows waiting, so the loop reads
            // again at once instead of waiting for the next change.
            full = full || table.size() >= static_cast<std::size_t>(JournalTail::rowsPerTable);
        }
        // Marks move only after the sink reports success. If the program ends before record(), the
        // same rows are sent again.
        joined->marks = batch->marksAfter;
        if (!batch->rows[ShippedTable::answers].empty()) {
            joined->lastReceived = QDateTime::currentDateTimeUtc();
        }
        joined->failure = ClassFile::Failure::None;
        joined->failureDetail.clear();
        retryMs = timing.firstRetryMs;
        record();
        if (over) {
            return;
        }
        Q_EMIT shipped(joined->marks.answers, rows);
        if (!full) {
            return;
        }
    }
}

// With the default timing the waits are 1000, 2000, 4000, 8000, 16000, 32000 and then 60000 ms, as
// 64000 is cut to the limit. The signal gives the wait now starting; the doubling is for the next
// failure, and a success sets it back.
void ClassShipper::retryLater(const ClassSink::Outcome &outcome) {
    joined->failure = outcome.failure;
    joined->failureDetail = outcome.detail;
    joined->failedAt = QDateTime::currentDateTimeUtc();
    record();
    if (over) {
        return;
    }
    Q_EMIT failed(outcome.failure, outcome.detail, retryMs);
    tmrRetry->start(retryMs);
    retryMs = std::min(retryMs * 2, timing.lastRetryMs);
}

// The marks and how it went, into the class file; a class left or joined anew ends
// the shipping.
void ClassShipper::record() {
    QString error;
    if (classFile.update(*joined, &error)) {
        return;
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "Class: the class file was not written: %s\n", qPrintable(error));
        // A write that failed while the file is still there does not end the shipping: the marks
        // stay in memory and go out with the next record().
        if (classFile.exists()) {
            return;
        }
    }
    // Retry and settle timers may still fire after this; ship() and poke() then return at once.
    over = true;
    tmrPoll->stop();
    Q_EMIT stopped();
}
