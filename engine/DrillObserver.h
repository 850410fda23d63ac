#pragma once

#include "OpType.h"

#include <cstdint>
#include <optional>
#include <string>

// What the drill reports to an observer such as the practice journal. Times
// are milliseconds of the engine's monotonic clock, with the time the drill
// clock stood still (a dialog open) left out.

// A problem shown: by Go, after a correct answer, or after Solve.
struct ProblemDrawn {
    OpType op;
    std::int16_t num1;
    std::int16_t num2;
    std::int16_t probCount; // the problem number now shown
    std::string clock;      // the clock text at the draw
    bool operator==(const ProblemDrawn &) const = default;
};

// One judged answer (Enter while an operation is chosen).
struct AnswerJudged {
    OpType op;      // the operation in effect at Enter, the one the log line shows
    OpType drawnAs; // the operation the problem was drawn with (None before any problem)
    std::int16_t num1;
    std::int16_t num2;
    std::string typed; // the digits as typed; empty when Enter came with none (judged as 0)
    std::int32_t expected;
    bool correct;
    int tryNumber;     // 1 for the first judged try at this problem, 2 for the next, ...
    std::string clock; // the clock text the log line carries
    // From the start of the try (the problem shown, or the previous verdict on
    // it) to the first digit typed; none without a digit.
    std::optional<std::int64_t> thinkMs;
    std::int64_t answerMs; // the same start to Enter
    bool operator==(const AnswerJudged &) const = default;
};

// A problem solved with the Solve button (an assisted problem).
struct ProblemSolved {
    OpType op;
    OpType drawnAs;
    std::int16_t num1;
    std::int16_t num2;
    std::int32_t result;
    std::string clock;
    bool operator==(const ProblemSolved &) const = default;
};

// Hears each drill event once the engine has carried it out, in the order of
// the drill's own steps: an answer before the problem that follows it. The
// calls must not throw, since the drill has already moved on; an observer
// that can fail keeps its failure to itself.
class DrillObserver {
public:
    virtual ~DrillObserver() = default;
    virtual void problemDrawn(const ProblemDrawn &) {}
    virtual void answerJudged(const AnswerJudged &) {}
    virtual void problemSolved(const ProblemSolved &) {}
    virtual void sessionReset() {} // the Reset button: a new drill session begins
};
