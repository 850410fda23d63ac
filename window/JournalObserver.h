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
class JournalObserver final : public DrillObserver {
public:
    using Clock = std::function<QDateTime()>;
    using RangesSource = std::function<DrillRanges()>;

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
    JournalWriter &writer;
    RangesSource ranges;
    Clock now;
};
