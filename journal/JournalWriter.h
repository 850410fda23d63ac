#pragma once

#include "DrawnProblem.h"
#include "JournalSession.h"
#include "JournalStore.h"
#include "JudgedAnswer.h"
#include "RangeChange.h"
#include "SolvedProblem.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <variant>

#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

class QThread;

// Writes the practice journal beside the drill without making the drill
// wait: records go into a queue, in order, and a worker thread of its own
// writes them into a store that it makes and keeps, loading the journal's
// library for it (JournalStoreLibrary) on that thread. Every call
// returns at once; nothing here waits for SQLite except flush(), and that
// only as long as it is told.
//
// Records given before open() wait in the queue. A record's session field
// is ignored: each goes into the last session begun. A write refused by a
// busy file is tried again until the file is free, and one refused by a full
// disk every few seconds until there is room, so no answer is lost to another
// program writing the same file or to a disk that fills up while the program
// runs; any other failure loses that one record, and the store says why on
// standard error. Without the library, nothing is written, and the writer
// says so once.
//
// A session that could not be begun (the journal switched off, or its file
// not writable then) is begun at the time of the next record that can be
// kept, which goes into it with those after it; while the store cannot
// write, the file is opened again for that, every few seconds at most. A
// session erased while the program runs is begun anew in the same way.
//
// An answer is committed a moment after recordAnswer() returns (a fraction
// of a millisecond on a quiet disk; longer while SQLite folds its log into
// the file, or while another program holds the file): a process killed in
// that moment loses it. waitForQueue() lets the caller give it that moment;
// answerWritten() says when it is in the file.
class JournalWriter final : public QObject {
    Q_OBJECT
public:
    // The journal in the user's data folder, or in filePath when one is given.
    explicit JournalWriter(QString filePath = {}, QObject *parent = nullptr);
    // Waits for the record being written, if any, to be done: on a file that
    // another program keeps busy, as long as the store waits for it (some
    // seconds). What is still queued is lost; flush() first to keep it.
    ~JournalWriter() override;
    JournalWriter(const JournalWriter &) = delete;
    JournalWriter &operator=(const JournalWriter &) = delete;

    // Starts the worker, which opens the file and writes what is queued.
    // Only the first call does anything, and none after flush().
    void open();
    bool isOpened() const { return worker != nullptr; }

    // The child whose sessions are begun from then on: call it before the first one.
    // The first child's (1) until told.
    void setChild(int id) { child = id; }
    void beginSession(const QDateTime &startedAt, SessionCause cause, const DrillRanges &ranges);
    void recordRangeChange(const RangeChange &change);
    void recordProblem(const DrawnProblem &problem);
    void recordAnswer(const JudgedAnswer &answer);
    void recordSolve(const SolvedProblem &solve);

    // Waits at most timeoutMs for every record queued so far to be written
    // (or given up, when the journal cannot be written). True when the queue
    // is empty.
    bool waitForQueue(int timeoutMs);
    // The same, and when records are left, says on standard error how many
    // were not written: for the program's exit. A journal not yet opened
    // stays closed, so a program closed before its first paint spends no
    // time on the file on its way out.
    bool flush(int timeoutMs);

    // What the store said last: CannotOpen until the file has been opened.
    JournalStatus status() const { return lastStatus.load(); }
    // The judged answers and solves written into the file by this writer.
    std::int64_t answersWritten() const { return answerCount.load(); }
    // Records queued and not yet written.
    int pending() const;

Q_SIGNALS:
    // From the worker thread, once the count-th answer or solve is committed.
    void answerWritten(qint64 count);

private:
    using Record =
        std::variant<JournalSession, RangeChange, DrawnProblem, JudgedAnswer, SolvedProblem>;
    // What became of a record: written or given up, to be tried again at once (the
    // file was busy), or after a pause (the disk was full).
    enum class Outcome { Done, Again, Later };
    static Outcome outcomeOf(JournalStatus status);

    // How long a full disk or a store that cannot write is left before the next try.
    static constexpr int retryPauseMs = 2000;

    void enqueue(Record record);
    void work();
    Outcome write(Record &record);
    // Writes a record other than a session into the current session.
    JournalStatus writeLine(Record &record);
    // Begins the session the records belong to, at the time given.
    Outcome beginWanted(const QDateTime &at);
    // Opens the file again when the store cannot write and the last try was a while ago.
    void reopenIfDue();
    void noteStatus(JournalStatus status);

    QString path;
    int child = 1;              // read and set on the caller's thread only
    QStringList libraryFolders; // where the journal's library is looked for
    QThread *worker = nullptr;
    mutable QMutex mutex;
    QWaitCondition queued;  // a record was added, or the worker must stop
    QWaitCondition drained; // the worker wrote what it had taken
    std::deque<Record> queue;
    bool stopping = false;
    bool flushed = false; // the program is ending: open() does nothing more
    // The worker's own: the store, the session the records belong to (its cause and
    // the ranges in effect), and its id in the file; 0 while none is begun.
    std::unique_ptr<JournalStore> store;
    std::optional<JournalSession> wanted;
    std::int64_t session = 0;
    QDeadlineTimer reopenDue;
    std::atomic<JournalStatus> lastStatus{JournalStatus::CannotOpen};
    std::atomic<std::int64_t> answerCount{0};
};
