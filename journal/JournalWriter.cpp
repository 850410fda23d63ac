/*
 * Takes journal records on the caller's thread, queues them, and writes them on a worker thread
 * that open() starts; records may be queued before that. The mutex guards the queue and the
 * stopping flag, while the store and the current session are used by the worker alone. A record
 * goes from enqueue() through work() to write(), which begins a session where one is needed and
 * passes the record to writeLine(). A busy file or full disk leaves the record at the front, so
 * order is kept; other results remove it.
 */
#include "JournalWriter.h"

#include "JournalStoreLibrary.h"

#include <memory>
#include <type_traits>
#include <utility>

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>

JournalWriter::JournalWriter(QString filePath, QObject *parent)
    : QObject(parent), path(std::move(filePath)) {}

// Records still queued here are dropped, so flush() has to come first where they matter. A write
// under way is waited for, without a time limit.
JournalWriter::~JournalWriter() {
    if (!worker) {
        return;
    }
    {
        const QMutexLocker lock(&mutex);
        // Set under the mutex, so the worker cannot miss the wake-up between checking the flag and
        // going to sleep.
        stopping = true;
        queued.wakeAll();
    }
    worker->wait();
    delete worker;
}

void JournalWriter::open() {
    // Neither a second call nor one after flush() starts a thread.
    if (worker || flushed) {
        return;
    }
    // Asked here: the application's folder is not for other threads to read.
    libraryFolders = JournalStoreLibrary::defaultFolders();
    worker = QThread::create([this] { work(); });
    worker->setObjectName(QStringLiteral("practice journal"));
    worker->start();
}

void JournalWriter::beginSession(const QDateTime &startedAt, SessionCause cause,
                                 const DrillRanges &ranges) {
    // The child is taken at the time of queuing, so a later setChild() does not alter sessions
    // already in the queue.
    enqueue(
        JournalSession{.startedAt = startedAt, .cause = cause, .ranges = ranges, .child = child});
}

void JournalWriter::recordRangeChange(const RangeChange &change) {
    enqueue(change);
}

void JournalWriter::recordProblem(const DrawnProblem &problem) {
    enqueue(problem);
}

void JournalWriter::recordAnswer(const JudgedAnswer &answer) {
    enqueue(answer);
}

void JournalWriter::recordSolve(const SolvedProblem &solve) {
    enqueue(solve);
}

int JournalWriter::pending() const {
    const QMutexLocker lock(&mutex);
    return static_cast<int>(queue.size());
}

bool JournalWriter::waitForQueue(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const QMutexLocker lock(&mutex);
    // One deadline covers all the wake-ups together. Without a worker the loop is skipped, and the
    // answer is whether the queue is empty.
    while (worker && !queue.empty()) {
        if (!drained.wait(&mutex, deadline)) {
            break;
        }
    }
    return queue.empty();
}

bool JournalWriter::flush(int timeoutMs) {
    flushed = true;
    if (waitForQueue(timeoutMs)) {
        return true;
    }
    const QMutexLocker lock(&mutex);
    qWarning("Practice journal: %d records were not written in time and are lost%s.",
             static_cast<int>(queue.size()),
             !worker                                    ? " (the journal was never opened)"
             : lastStatus.load() == JournalStatus::Busy ? " (another program keeps the file busy)"
             : lastStatus.load() == JournalStatus::DiskFull ? " (the disk is full)"
                                                            : "");
    return false;
}

void JournalWriter::enqueue(Record record) {
    const QMutexLocker lock(&mutex);
    queue.push_back(std::move(record));
    queued.wakeOne();
}

void JournalWriter::work() {
    // The store is made here: its database connection belongs to this thread.
    QString error;
    store = JournalStoreLibrary::open(path, &error, libraryFolders);
    if (store) {
        noteStatus(store->status());
        reopenDue = QDeadlineTimer(retryPauseMs);
    } else {
        qWarning("Practice journal: nothing is written down: %s", qPrintable(error));
    }
    QMutexLocker lock(&mutex);
    for (;;) {
        while (queue.empty() && !stopping) {
            queued.wait(&mutex);
        }
        if (stopping) {
            break;
        }
        // The record stays queued until it is written, so flush() waits for it.
        Record record = queue.front();
        // Unlocked during the write, so callers can go on queuing. The worker alone removes
        // records, so the front is still this record once the lock is back.
        lock.unlock();
        const Outcome outcome = write(record);
        lock.relock();
        // Outcome::Again matches neither branch: the same record is tried again without a pause.
        if (outcome == Outcome::Done) {
            queue.pop_front();
            if (queue.empty()) {
                drained.wakeAll();
            }
        } else if (outcome == Outcome::Later) {
            const QDeadlineTimer pause(retryPauseMs);
            // A newly queued record wakes this wait too, so the loop resumes it until the pause is
            // over; stopping alone cuts it short.
            while (!stopping && !pause.hasExpired()) {
                queued.wait(&mutex, pause);
            }
        }
    }
    lock.unlock();
    // The store has to be destroyed on the thread that made it.
    store.reset();
}

JournalWriter::Outcome JournalWriter::outcomeOf(JournalStatus status) {
    switch (status) {
    case JournalStatus::Busy:
        return Outcome::Again;
    case JournalStatus::DiskFull:
        return Outcome::Later;
    default:
        // Done includes refusals such as ReadOnly and SwitchedOff: keeping such a record would
        // hold up all those behind it.
        return Outcome::Done;
    }
}

JournalWriter::Outcome JournalWriter::write(Record &record) {
    // Without a store, each record is given up as it comes.
    if (!store) {
        return Outcome::Done;
    }
    if (const auto *begin = std::get_if<JournalSession>(&record)) {
        // Kept after the record is gone, so that the session can be begun later, or anew after an
        // erase. An id of 0 means that none is begun.
        wanted = *begin;
        session = 0;
        return beginWanted(begin->startedAt);
    }
    if (const auto *change = std::get_if<RangeChange>(&record); change && wanted) {
        // A session begun from here on starts with the ranges now in effect, not those it was
        // first asked for with.
        wanted->ranges = change->ranges;
    }
    // Until a session is begun, its records have nowhere to go.
    if (!wanted) {
        return Outcome::Done;
    }
    const QDateTime at = std::visit(
        [](const auto &line) {
            if constexpr (std::is_same_v<std::decay_t<decltype(line)>, JournalSession>) {
                return line.startedAt;
            } else {
                return line.at;
            }
        },
        record);
    if (session == 0) {
        // The session starts at this record's own time. If it cannot be begun, the outcome decides
        // the record's fate: Busy keeps it, SwitchedOff drops it.
        if (const Outcome begun = beginWanted(at); session == 0) {
            return begun;
        }
    }
    JournalStatus status = writeLine(record);
    // Failed covers other database errors as well, so the session is looked up before it is taken
    // for erased.
    if (status == JournalStatus::Failed && !store->hasSession(session)) {
        // Erased meanwhile: this record and the next go into a new session.
        qWarning("Practice journal: the session was erased meanwhile; a new one is begun.");
        session = 0;
        if (const Outcome begun = beginWanted(at); session == 0) {
            return begun;
        }
        status = writeLine(record);
    }
    noteStatus(status);
    return outcomeOf(status);
}

JournalStatus JournalWriter::writeLine(Record &record) {
    using Status = JournalStatus;
    Status status = Status::Ok;
    bool isAnswer = false;
    // The session id goes into the worker's copy; the queued record stays as it was, and a retry
    // fills in the id current by then.
    std::visit(
        [&](auto &line) {
            using Line = std::decay_t<decltype(line)>;
            if constexpr (std::is_same_v<Line, JournalSession>) {
                return; // begun by beginWanted()
            } else if constexpr (std::is_same_v<Line, RangeChange>) {
                line.session = session;
                status = store->recordRangeChange(line);
            } else if constexpr (std::is_same_v<Line, DrawnProblem>) {
                line.session = session;
                status = store->recordProblem(line);
            } else if constexpr (std::is_same_v<Line, JudgedAnswer>) {
                line.session = session;
                status = store->recordAnswer(line);
                isAnswer = true;
            } else {
                line.session = session;
                status = store->recordSolve(line);
                isAnswer = true;
            }
        },
        record);
    // Counted after success alone, so a retried record counts once. The signal is emitted on the
    // worker thread.
    if (isAnswer && status == Status::Ok) {
        Q_EMIT answerWritten(++answerCount);
    }
    return status;
}

JournalWriter::Outcome JournalWriter::beginWanted(const QDateTime &at) {
    reopenIfDue();
    const auto id = store->beginSession(at, wanted->cause, wanted->ranges, wanted->child);
    noteStatus(store->status());
    session = id.value_or(0);
    return id ? Outcome::Done : outcomeOf(store->status());
}

void JournalWriter::reopenIfDue() {
    // A store that can write is kept. One that cannot is replaced at most once per retryPauseMs,
    // so a run of records does not reopen the file each time.
    if (store->canWrite() || !reopenDue.hasExpired()) {
        return;
    }
    QString error;
    std::unique_ptr<JournalStore> again = JournalStoreLibrary::open(path, &error, libraryFolders);
    // If reopening fails, the old store stays in use, and write() still has one to call.
    if (again) {
        store = std::move(again);
    }
    reopenDue = QDeadlineTimer(retryPauseMs);
}

void JournalWriter::noteStatus(JournalStatus status) {
    // Warns on a change of status alone: Busy, Busy warns once, but Busy, Ok, Busy warns twice.
    // The exchange is atomic because flush() reads the status from another thread.
    const JournalStatus before = lastStatus.exchange(status);
    if (status == before) {
        return;
    }
    // The store has said that its write failed; the writer keeps the record.
    if (status == JournalStatus::Busy) {
        qWarning("Practice journal: the answers wait in memory and are written once the file "
                 "is free.");
    } else if (status == JournalStatus::DiskFull) {
        qWarning("Practice journal: the answers wait in memory and are written once the disk "
                 "has room.");
    }
}
