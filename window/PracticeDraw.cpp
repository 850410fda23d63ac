#include "PracticeDraw.h"

#include "FactKey.h"
#include "FactSet.h"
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
    startedAtMs = now().toMSecsSinceEpoch();
    auto found = std::make_shared<Record>();
    reader = QThread::create([found, child, filePath, folders, stop = stopReading] {
        *found = readRecord(child, filePath, folders, *stop);
    });
    reader->setObjectName(QStringLiteral("practice plan reader"));
    // Queued to this thread: finished comes from the reader's.
    connect(reader, &QThread::finished, this, [this, found] { take(std::move(*found)); });
    reader->start(QThread::LowPriority);
}

PracticeDraw::Record PracticeDraw::readRecord(int child, const QString &filePath,
                                              const QStringList &folders,
                                              const std::atomic<bool> &stop) {
    Record found;
    QString error;
    // A store of this thread's own, as a store is bound to the thread that made it.
    const std::unique_ptr<JournalStore> store =
        JournalStoreLibrary::open(filePath, &error, folders, JournalStore::Access::ToRead);
    if (!store || !store->isOpen()) {
        qWarning("Practice plan: the practice journal could not be read, so every problem is "
                 "drawn by chance: %s",
                 qPrintable(store ? store->problem() : error));
        return found;
    }
    found.choice = store->practiceChoice(child);
    if (found.choice.plan) {
        found.thresholdMs = store->fluencyThresholdMs(child);
        found.tries = store->practiceTries(child, stop);
    }
    if (store->status() != JournalStore::Status::Ok) {
        qWarning("Practice plan: the practice journal could not be read, so every problem is "
                 "drawn by chance: %s",
                 qPrintable(store->problem()));
        return {};
    }
    found.read = true;
    return found;
}

void PracticeDraw::take(Record found) {
    done = true;
    std::vector<PracticeTry> ofThisRun = std::move(live);
    live = {};
    std::optional<FactSet> facts;
    if (found.read && found.choice.plan) {
        facts = found.choice.factSet.isEmpty()
                    ? std::optional<FactSet>(FactSet())
                    : FactSet::fromText(found.choice.factSet.toStdString());
        if (!facts) {
            qWarning("Practice plan: the fact set \"%s\" cannot be read, so every problem is "
                     "drawn by chance.",
                     qPrintable(found.choice.factSet));
        }
    }
    if (facts) {
        planner = std::make_unique<PracticePlanner>(
            *plannerRandom,
            PracticePlanner::Settings{.facts = *facts, .thresholdMs = found.thresholdMs});
        // The tries of this run that the journal had already written come live.
        std::erase_if(found.tries, [&](const PracticeTry &t) { return t.atUtcMs >= startedAtMs; });
        planner->load(found.tries);
        for (const PracticeTry &attempt : ofThisRun) {
            planner->record(attempt);
        }
    }
    Q_EMIT settled(planner != nullptr);
}

void PracticeDraw::answerJudged(const AnswerJudged &judged) {
    record(judged.op, judged.drawnAs, judged.num1, judged.num2, judged.correct, false,
           judged.thinkMs);
}

void PracticeDraw::problemSolved(const ProblemSolved &solved) {
    record(solved.op, solved.drawnAs, solved.num1, solved.num2, false, true, std::nullopt);
}

void PracticeDraw::record(OpType op, OpType drawnAs, std::int16_t num1, std::int16_t num2,
                          bool correct, bool solved, std::optional<std::int64_t> thinkMs) {
    if (op != drawnAs || op == OpType::None || (!planner && (done || !reader))) {
        return;
    }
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
    const auto within = [&](std::int16_t n) { return n >= low && n <= high; };
    if (chosen && !(within(chosen->first) && within(chosen->second))) {
        qWarning("Practice plan: %d and %d lie outside %d to %d; drawn by chance instead.",
                 chosen->first, chosen->second, low, high);
        return std::nullopt;
    }
    return chosen;
}
