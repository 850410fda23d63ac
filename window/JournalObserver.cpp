#include "JournalObserver.h"

#include "JournalWriter.h"

#include <utility>

JournalObserver::JournalObserver(JournalWriter &writer, RangesSource ranges, Clock now)
    : writer(writer), ranges(std::move(ranges)), now(std::move(now)) {}

void JournalObserver::sessionBegan(SessionCause cause) {
    writer.beginSession(now(), cause, ranges());
}

void JournalObserver::rangesChanged() {
    writer.recordRangeChange({.at = now(), .ranges = ranges()});
}

void JournalObserver::problemDrawn(const ProblemDrawn &drawn) {
    writer.recordProblem({.at = now(),
                          .op = drawn.op,
                          .num1 = drawn.num1,
                          .num2 = drawn.num2,
                          .probCount = drawn.probCount});
}

void JournalObserver::answerJudged(const AnswerJudged &judged) {
    const bool idle = writer.pending() == 0;
    writer.recordAnswer({.at = now(),
                         .op = judged.op,
                         .drawnAs = judged.drawnAs,
                         .num1 = judged.num1,
                         .num2 = judged.num2,
                         .typed = QString::fromStdString(judged.typed),
                         .expected = judged.expected,
                         .verdict = judged.correct ? Verdict::Correct : Verdict::Wrong,
                         .tryNumber = judged.tryNumber,
                         .clock = QString::fromStdString(judged.clock),
                         .thinkMs = judged.thinkMs,
                         .answerMs = judged.answerMs});
    awaitCommit(idle);
}

void JournalObserver::problemSolved(const ProblemSolved &solved) {
    const bool idle = writer.pending() == 0;
    writer.recordSolve({.at = now(),
                        .op = solved.op,
                        .drawnAs = solved.drawnAs,
                        .num1 = solved.num1,
                        .num2 = solved.num2,
                        .result = solved.result,
                        .clock = QString::fromStdString(solved.clock)});
    awaitCommit(idle);
}

void JournalObserver::sessionReset() {
    sessionBegan(SessionCause::Reset);
}

void JournalObserver::awaitCommit(bool writerWasIdle) {
    if (writerWasIdle && writer.isOpened()) {
        writer.waitForQueue(commitWaitMs);
    }
}
