#pragma once

#include "ClassFile.h"
#include "ClassSink.h"
#include "JournalFiles.h"
#include "JournalTail.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QFileSystemWatcher;
class QTimer;

// How long the shipper waits: to try again after a failure (doubling from the first to
// the last), between looks at the journal, and after a change of the journal's files
// (for the commit's last write).
struct ClassShipperTiming {
    int firstRetryMs = 1000;
    int lastRetryMs = 60000;
    int pollMs = 5000;
    int settleMs = 10;
};

// Sends a child's new journal rows to its class, on the thread it lives on (never the
// GUI's): after each local commit (the journal's files change), and every pollMs in
// case a change went unseen. Rows go in order, in batches, and the marks are written
// to the class file only once the server has committed them, so a row is sent at least
// once and kept once (the server ignores a row it has). While the server is away the
// rows wait in the journal: the shipper tries again after a wait that doubles from
// firstRetryMs up to lastRetryMs. How the last try went is kept in the class file for
// the progress window. A journal erased or replaced gets a new computer id.
class ClassShipper final : public QObject {
    Q_OBJECT
public:
    using Timing = ClassShipperTiming;
    using SinkMaker = std::function<std::unique_ptr<ClassSink>(const ClassFile::Joined &)>;

    // The class of classFilePath, the journal at journalPath (the child's rows of child);
    // makeSink makes the server's end (PostgresClassSink unless told otherwise).
    ClassShipper(QString classFilePath, QString journalPath, int child, Timing timing = {},
                 SinkMaker makeSink = {});
    ~ClassShipper() override;

public Q_SLOTS:
    // Begins: reads the class file and sends what waits. Called on the shipper's thread.
    void start();
    // The journal has a new commit: send it soon, unless waiting to try again.
    void poke();

Q_SIGNALS:
    // The server committed rows: answersUpTo is the last local answer id it now has.
    void shipped(qint64 answersUpTo, int rows);
    // A try failed; the rows wait retryInMs for the next.
    void failed(ClassFile::Failure failure, const QString &detail, int retryInMs);
    // The class file is gone or was joined anew: nothing more is sent.
    void stopped();

private:
    void ship();
    void watchJournal();
    void retryLater(const ClassSink::Outcome &outcome);
    void record();

    ClassFile classFile;
    QString journalPath;
    int child;
    Timing timing;
    SinkMaker makeSink;
    JournalTail tail;
    std::optional<ClassFile::Joined> joined;
    std::unique_ptr<ClassSink> sink;
    QTimer *tmrSoon = nullptr;
    QTimer *tmrRetry = nullptr;
    QTimer *tmrPoll = nullptr;
    QFileSystemWatcher *watcher = nullptr;
    int retryMs = 0;                  // the next wait after a failure
    JournalFiles::Signature lastSeen; // of the journal's files when last read
    bool over = false;
};
