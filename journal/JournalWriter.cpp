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

JournalWriter::~JournalWriter() {
    if (!worker) {
        return;
    }
    {
        const QMutexLocker lock(&mutex);
        stopping = true;
        queued.wakeAll();
    }
    worker->wait();
    delete worker;
}

void JournalWriter::open() {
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
    enqueue(JournalSession{.startedAt = startedAt, .cause = cause, .ranges = ranges});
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
             worker ? (lastStatus.load() == JournalStatus::Busy
                           ? " (another program keeps the file busy)"
                           : "")
                    : " (the journal was never opened)");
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
    const std::unique_ptr<JournalStore> store =
        JournalStoreLibrary::open(path, &error, libraryFolders);
    if (store) {
        noteStatus(store->status());
    } else {
        qWarning("Practice journal: nothing is written down: %s", qPrintable(error));
    }
    QMutexLocker lock(&mutex);
    for (;;) {
        while (queue.empty() && !stopping) {
            queued.wait(&mutex);
        }
        if (stopping) {
            return;
        }
        // The record stays queued until it is written, so flush() waits for it.
        Record record = queue.front();
        lock.unlock();
        // Without a store, each record is given up as it comes.
        const bool done = !store || write(*store, record);
        lock.relock();
        if (done) {
            queue.pop_front();
            if (queue.empty()) {
                drained.wakeAll();
            }
        }
    }
}

bool JournalWriter::write(JournalStore &store, Record &record) {
    using Status = JournalStatus;
    if (auto *begin = std::get_if<JournalSession>(&record)) {
        const auto id = store.beginSession(begin->startedAt, begin->cause, begin->ranges);
        noteStatus(store.status());
        if (!id && store.status() == Status::Busy) {
            return false;
        }
        // Until a session could be begun, its records have nowhere to go.
        session = id.value_or(0);
        return true;
    }
    if (session == 0) {
        return true;
    }
    Status status = Status::Ok;
    bool isAnswer = false;
    std::visit(
        [&](auto &line) {
            using Line = std::decay_t<decltype(line)>;
            if constexpr (std::is_same_v<Line, JournalSession>) {
                return; // begun above
            } else if constexpr (std::is_same_v<Line, RangeChange>) {
                line.session = session;
                status = store.recordRangeChange(line);
            } else if constexpr (std::is_same_v<Line, DrawnProblem>) {
                line.session = session;
                status = store.recordProblem(line);
            } else if constexpr (std::is_same_v<Line, JudgedAnswer>) {
                line.session = session;
                status = store.recordAnswer(line);
                isAnswer = true;
            } else {
                line.session = session;
                status = store.recordSolve(line);
                isAnswer = true;
            }
        },
        record);
    noteStatus(status);
    if (status == Status::Busy) {
        return false;
    }
    if (isAnswer && status == Status::Ok) {
        Q_EMIT answerWritten(++answerCount);
    }
    return true;
}

void JournalWriter::noteStatus(JournalStatus status) {
    const JournalStatus before = lastStatus.exchange(status);
    // The store has said that its write failed; the writer keeps the record.
    if (status == JournalStatus::Busy && before != JournalStatus::Busy) {
        qWarning("Practice journal: the answers wait in memory and are written once the file "
                 "is free.");
    }
}
