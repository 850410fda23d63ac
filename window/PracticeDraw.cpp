/*
 * Reads a child's practice record on a low-priority thread and, when a plan is on, chooses each
 * problem's operands from it. start() launches plannerOf on the reader thread, which opens its own
 * store and builds the planner; the finished signal brings the result to take() on this object's
 * thread. Tries judged in the meantime gather in live, and take() replays them into the planner
 * before settled goes out. Without a planner, chooseOperands returns nothing and the draw is left
 * to chance.
 */
#include "PracticeDraw.h"

#include "FactKey.h"
#include "FactSet.h"
#include "JournalStore.h"
#include "JournalStoreLibrary.h"
#include "PracticePlanner.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <QThread>

namespace {

// A seed of the planner's own random source: the time, to the nanosecond.
std::uint64_t seedFromTime() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

PracticeDraw::PracticeDraw(QObject *parent) : QObject(parent), ownRandom(seedFromTime()) {}

PracticeDraw::~PracticeDraw() {
    // The flag goes up before the wait, so that the read can stop short. The thread has no parent
    // and is deleted here, only after wait(), since destroying a running QThread ends the program.
    if (reader) {
        *stopReading = true;
        reader->wait();
        delete reader;
    }
}

QStringList PracticeDraw::defaultLibraryFolders() {
    return JournalStoreLibrary::defaultFolders();
}

void PracticeDraw::start(int child, const QString &filePath, const QStringList &folders) {
    if (reader || done) {
        return;
    }
    // All the thread needs is copied into one value here, so that plannerOf, apart from the random
    // source and the stop flag, touches nothing of this object.
    const Reading reading{.child = child,
                          .filePath = filePath,
                          .folders = folders,
                          .random = plannerRandom,
                          .startedAtMs = now().toMSecsSinceEpoch()};
    // Shared by the thread's function and the finished handler, so the result lives until both are
    // gone. It needs no lock: finished comes after the function has returned.
    auto found = std::make_shared<std::unique_ptr<PracticePlanner>>();
    reader = QThread::create(
        [found, reading, stop = stopReading] { *found = plannerOf(reading, *stop); });
    reader->setObjectName(QStringLiteral("practice plan reader"));
    // Queued to this thread: finished comes from the reader's.
    connect(reader, &QThread::finished, this, [this, found] { take(std::move(*found)); });
    reader->start(QThread::LowPriority);
}

std::unique_ptr<PracticePlanner> PracticeDraw::plannerOf(const Reading &reading,
                                                         const std::atomic<bool> &stop) {
    const auto unread = [](const QString &why) {
        qWarning("Practice plan: the practice journal could not be read, so every problem is "
                 "drawn by chance: %s",
                 qPrintable(why));
        return nullptr;
    };
    QString error;
    // A store of this thread's own, as a store is bound to the thread that made it.
    const std::unique_ptr<JournalStore> store = JournalStoreLibrary::open(
        reading.filePath, &error, reading.folders, JournalStore::Access::ToRead);
    if (!store || !store->isOpen()) {
        return unread(store ? store->problem() : error);
    }
    const JournalStore::PracticeChoice choice = store->practiceChoice(reading.child);
    // A child without a plan is no failure, so nothing is logged.
    if (!choice.plan) {
        return nullptr;
    }
    const int thresholdMs = store->fluencyThresholdMs(reading.child);
    std::vector<PracticeTry> tries = store->practiceTries(reading.child, stop);
    if (stop) {
        return nullptr; // the game is going
    }
    // Asked after the tries are read: a store that is no longer Ok gives no planner, rather than
    // one built on part of the record.
    if (store->status() != JournalStore::Status::Ok) {
        return unread(store->problem());
    }
    const std::optional<FactSet> facts = FactSet::fromText(choice.factSet.toStdString());
    if (!facts) {
        qWarning("Practice plan: the fact set \"%s\" cannot be read, so every problem is drawn "
                 "by chance.",
                 qPrintable(choice.factSet));
        return nullptr;
    }
    auto planner = std::make_unique<PracticePlanner>(
        *reading.random, PracticePlanner::Settings{.facts = *facts, .thresholdMs = thresholdMs});
    // The tries of this run that the journal had already written come live.
    std::erase_if(tries, [&](const PracticeTry &t) { return t.atUtcMs >= reading.startedAtMs; });
    // With startedAtMs at 1000, a try stamped 999 is loaded and one stamped 1000 is not.
    planner->load(tries);
    return planner;
}

void PracticeDraw::take(std::unique_ptr<PracticePlanner> found) {
    // Set before settled goes out, so that a slot asking isSettled() gets true.
    done = true;
    planner = std::move(found);
    if (planner) {
        for (const PracticeTry &attempt : live) {
            planner->record(attempt);
        }
    }
    live = {};
    Q_EMIT settled(planner != nullptr);
}

void PracticeDraw::answerJudged(const AnswerJudged &judged) {
    record(judged.op, judged.drawnAs, judged.num1, judged.num2, judged.correct, false,
           judged.thinkMs);
}

void PracticeDraw::problemSolved(const ProblemSolved &solved) {
    // A solve counts as not correct and has no thinking time.
    record(solved.op, solved.drawnAs, solved.num1, solved.num2, false, true, std::nullopt);
}

void PracticeDraw::record(OpType op, OpType drawnAs, std::int16_t num1, std::int16_t num2,
                          bool correct, bool solved, std::optional<std::int64_t> thinkMs) {
    // Tries are kept only while the read runs or once a planner exists; before start(), or after a
    // read that gave no planner, they are dropped. So is a problem drawn as Add but judged as
    // Minus.
    if (op != drawnAs || op == OpType::None || (!planner && (done || !reader))) {
        return;
    }
    // One reading of the clock gives both the instant and the local day, so the two agree around
    // midnight.
    const QDateTime at = now();
    const PracticeTry attempt{.fact = FactKey::of(op, num1, num2),
                              .correct = correct,
                              .solved = solved,
                              .thinkMs = thinkMs,
                              .atUtcMs = at.toMSecsSinceEpoch(),
                              .localDay = at.date().toJulianDay()};
    if (planner) {
        planner->record(attempt);
    } else {
        live.push_back(attempt);
    }
}

std::optional<std::pair<std::int16_t, std::int16_t>>
PracticeDraw::chooseOperands(OpType op, std::int16_t low, std::int16_t high) {
    if (!planner || low > high) {
        return std::nullopt;
    }
    const QDateTime at = now();
    const auto chosen =
        planner->next(op, low, high, at.toMSecsSinceEpoch(), at.date().toJulianDay());
    // Both operands must fit: for 0 to 10, a pair of 7 and 12 is refused.
    const auto within = [&](std::int16_t n) { return n >= low && n <= high; };
    if (chosen && !(within(chosen->first) && within(chosen->second))) {
        qWarning("Practice plan: %d and %d lie outside %d to %d; drawn by chance instead.",
                 chosen->first, chosen->second, low, high);
        return std::nullopt;
    }
    return chosen;
}
