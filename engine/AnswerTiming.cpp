/*
 * Measures a try as the time since its start less the time the clock stood still: ended stops are
 * summed in stoppedMs, and one still running is held in stoppedAt.
 */
#include "AnswerTiming.h"

void AnswerTiming::startTry(std::int64_t now) {
    startedAt = now;
    stoppedMs = 0;
    // A try that starts while the clock stands still counts from the restart.
    if (stoppedAt) {
        stoppedAt = now;
    }
    firstDigitMs.reset();
}

void AnswerTiming::problemShown(std::int64_t now) {
    tries = 1;
    startTry(now);
}

void AnswerTiming::wrongVerdict(std::int64_t now) {
    ++tries;
    startTry(now);
}

void AnswerTiming::digitTyped(std::int64_t now) {
    if (!firstDigitMs) {
        firstDigitMs = elapsedMs(now);
    }
}

void AnswerTiming::clockStopped(std::int64_t now) {
    if (!stoppedAt) {
        stoppedAt = now;
    }
}

void AnswerTiming::clockStarted(std::int64_t now) {
    if (stoppedAt) {
        stoppedMs += now - *stoppedAt;
        stoppedAt.reset();
    }
}

std::int64_t AnswerTiming::elapsedMs(std::int64_t now) const {
    // Started at 1000 with 200 of ended stops and stopped since 1500, a reading at 1800 gives 1800
    // - 1000 - 200 - 300 = 300.
    const std::int64_t stillStopped = stoppedAt ? now - *stoppedAt : 0;
    return now - startedAt - stoppedMs - stillStopped;
}
