#pragma once

#include "DrillObserver.h"

#include <iosfwd>
#include <variant>
#include <vector>

// The sessionReset call, as a recorded event.
struct SessionReset {
    bool operator==(const SessionReset &) const = default;
};

using DrillEvent = std::variant<ProblemDrawn, AnswerJudged, ProblemSolved, SessionReset>;

// Keeps every report in the order it came.
class RecordingObserver final : public DrillObserver {
public:
    void problemDrawn(const ProblemDrawn &e) override { events.emplace_back(e); }
    void answerJudged(const AnswerJudged &e) override { events.emplace_back(e); }
    void problemSolved(const ProblemSolved &e) override { events.emplace_back(e); }
    void sessionReset() override { events.emplace_back(SessionReset{}); }

    // The judged answers among the events, in order.
    std::vector<AnswerJudged> judged() const;

    std::vector<DrillEvent> events;
};

// Readable failure messages: "drawn 12 + 7 as problem 1".
void PrintTo(const ProblemDrawn &e, std::ostream *out);
void PrintTo(const AnswerJudged &e, std::ostream *out);
void PrintTo(const ProblemSolved &e, std::ostream *out);
void PrintTo(const SessionReset &e, std::ostream *out);
