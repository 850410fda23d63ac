/*
 * Turns each drill event into a journal record stamped with the clock's time on arrival, and hands
 * it to the writer. Answers and solves then pass through awaitCommit, which may hold the drill
 * briefly; draws, range changes and sessions are handed over without a wait.
 */
#include "JournalObserver.h"

#include "DrillEventRecords.h"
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
    writer.recordProblem(DrillEventRecords::problem(drawn, now()));
}

void JournalObserver::answerJudged(const AnswerJudged &judged) {
    // Taken before recordAnswer, whose own record could otherwise count as pending and make a
    // writer that keeps up look behind.
    const bool idle = writer.pending() == 0;
    writer.recordAnswer(DrillEventRecords::answer(judged, now()));
    awaitCommit(idle);
}

void JournalObserver::problemSolved(const ProblemSolved &solved) {
    const bool idle = writer.pending() == 0;
    writer.recordSolve(DrillEventRecords::solve(solved, now()));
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
