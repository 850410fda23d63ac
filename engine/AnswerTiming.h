#pragma once

#include <cstdint>
#include <optional>

// The tries at the problem on screen and how long each takes. Every time is
// a reading of a monotonic clock in milliseconds; the time between
// clockStopped and clockStarted is left out of every duration.
class AnswerTiming {
public:
    // The first try starts at now, as if a problem had been shown.
    explicit AnswerTiming(std::int64_t now) { problemShown(now); }

    // A new problem: try 1 starts at now.
    void problemShown(std::int64_t now);
    // A wrong verdict: the next try at the same problem starts at now.
    void wrongVerdict(std::int64_t now);
    // A digit that went into the answer; only the first of a try is kept.
    void digitTyped(std::int64_t now);
    // The typed digits were thrown away unjudged: the next digit is the first again.
    void digitsDiscarded() { firstDigitMs.reset(); }
    // A second stop, or a start without a stop, changes nothing.
    void clockStopped(std::int64_t now);
    void clockStarted(std::int64_t now);

    int tryNumber() const { return tries; }
    // From the start of the try to its first digit; none before a digit.
    std::optional<std::int64_t> thinkMs() const { return firstDigitMs; }
    // From the start of the try to now.
    std::int64_t elapsedMs(std::int64_t now) const;

private:
    void startTry(std::int64_t now);

    int tries = 1;
    std::int64_t startedAt = 0;
    std::int64_t stoppedMs = 0; // stopped time since startedAt, of stops that have ended
    std::optional<std::int64_t> stoppedAt;
    std::optional<std::int64_t> firstDigitMs;
};
