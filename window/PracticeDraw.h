#pragma once

#include "DrillObserver.h"
#include "FoldingGenerator.h"
#include "JournalStore.h"
#include "PracticeTry.h"
#include "ProblemChooser.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class PracticePlanner;
class QThread;
class RandomGenerator;

// The draw of a child who practises by plan. Once started (after the window's
// first paint), it reads the child's practice choice, fluency threshold and tries
// from the journal on a thread of its own, on a store opened there to read only;
// when the plan is on, it builds a planner from them on the window's thread and
// from then on chooses the operands of each problem. Until then, without a plan,
// and where the journal cannot be read, the drill draws by chance; nothing of it
// is shown to the child. The tries of this run are fed live: each judged answer
// and solve, as the drill reports it.
class PracticeDraw final : public QObject, public ProblemChooser {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit PracticeDraw(QObject *parent = nullptr);
    // Stops a read still running, and waits for it.
    ~PracticeDraw() override;
    PracticeDraw(const PracticeDraw &) = delete;
    PracticeDraw &operator=(const PracticeDraw &) = delete;

    // The planner's random source (its own, seeded from the time, until told; random
    // must outlive this) and the wall clock that stamps each try and choice (the
    // system's until told): for tests, before start().
    void usePlannerRandom(RandomGenerator &random) { plannerRandom = &random; }
    void useClock(Clock clock) { now = std::move(clock); }

    // Reads the child's record from the journal at filePath (the user's own when
    // empty), the journal's library looked for in folders. Only the first call does
    // anything; settled() follows once the read is done.
    void start(int child, const QString &filePath = {},
               const QStringList &folders = defaultLibraryFolders());
    bool isSettled() const { return done; }
    // Whether a plan chooses the operands, and the plan, when one does.
    bool isPlanning() const { return planner != nullptr; }
    const PracticePlanner *plan() const { return planner.get(); }

    void answerJudged(const AnswerJudged &judged);
    void problemSolved(const ProblemSolved &solved);

    // The plan's operands within low..high, or none to leave the draw to chance.
    std::optional<std::pair<std::int16_t, std::int16_t>> chooseOperands(OpType op, std::int16_t low,
                                                                        std::int16_t high) override;

    // What the read found: the child's choice and threshold, and with a plan, the tries.
    struct Record {
        bool read = false; // false: the journal could not be read
        JournalStore::PracticeChoice choice;
        int thresholdMs = 0;
        std::vector<PracticeTry> tries;
    };

Q_SIGNALS:
    // On the window's thread, once the read is done: whether a plan now chooses.
    void settled(bool planning);

private:
    static QStringList defaultLibraryFolders();
    static Record readRecord(int child, const QString &filePath, const QStringList &folders,
                             const std::atomic<bool> &stop);
    void take(Record found);
    // A try at the fact of a problem shown as num1 op num2, now; none for an entry
    // judged under another operation than it was drawn with, or before any problem.
    void record(OpType op, OpType drawnAs, std::int16_t num1, std::int16_t num2, bool correct,
                bool solved, std::optional<std::int64_t> thinkMs);

    FoldingGenerator ownRandom;
    RandomGenerator *plannerRandom = &ownRandom;
    Clock now = &QDateTime::currentDateTime;
    QThread *reader = nullptr;
    // Set when this goes: the read stops short.
    std::shared_ptr<std::atomic<bool>> stopReading = std::make_shared<std::atomic<bool>>(false);
    bool done = false;
    // The read's start: the journal's tries from then on are this run's, fed live.
    std::int64_t startedAtMs = 0;
    std::vector<PracticeTry> live; // while the read runs
    std::unique_ptr<PracticePlanner> planner;
};
