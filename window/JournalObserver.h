#pragma once

#include "DrillObserver.h"
#include "DrillRanges.h"
#include "JournalSession.h"

#include <functional>

#include <QDateTime>

class JournalWriter;

// Keeps the practice journal of the drill: each drill event, stamped with
// the local time and its UTC offset, becomes a record for the writer. The
// window adds what the engine does not see: the session of the program's
// start and the range dialog's changes.
//
// After a judged answer or a solve the drill waits up to commitWaitMs for
// the writer to commit it, so that a program killed right after Enter keeps
// the answer. It does not wait while the writer is behind (the file busy or
// slow): then the answer is committed once the file lets it.
class JournalObserver final : public DrillObserver {
public:
    using Clock = std::function<QDateTime()>;
    using RangesSource = std::function<DrillRanges()>;

    // A fraction of the Enter budget; an answer takes some 0.2 ms to commit.
    static constexpr int commitWaitMs = 1;

    // ranges gives the six ranges in effect, read when a session begins or
    // the ranges change; now gives the wall-clock time. The writer must
    // outlive the observer.
    JournalObserver(JournalWriter &writer, RangesSource ranges,
                    Clock now = &QDateTime::currentDateTime);

    // A session begins with the ranges in effect: at start-up once they are loaded.
    void sessionBegan(SessionCause cause);
    // The range dialog changed the ranges.
    void rangesChanged();

    void problemDrawn(const ProblemDrawn &drawn) override;
    void answerJudged(const AnswerJudged &judged) override;
    void problemSolved(const ProblemSolved &solved) override;
    void sessionReset() override;

private:
    // Gives the writer its moment to commit an answer, if it was keeping up.
    void awaitCommit(bool writerWasIdle);

    JournalWriter &writer;
    RangesSource ranges;
    Clock now;
};
