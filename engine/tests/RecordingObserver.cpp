/*
 * Filters the recorded events for judged answers and prints each kind of event for failed test
 * comparisons. The PrintTo overloads share two helpers, so operands and operations read the same
 * in all of them.
 */
#include "RecordingObserver.h"

#include <ostream>

namespace {

// "12 + 7", or "12 ? 7" for a problem of no operation.
std::ostream &problem(std::ostream &out, std::int16_t num1, OpType op, std::int16_t num2) {
    const std::string_view sign = operatorText(op);
    return out << num1 << (sign.empty() ? " ? " : sign) << num2;
}

// The sign has a space on each side, so its second character is the operator itself. The empty
// text of no operation must be caught first, since substr(1, 1) would throw on it.
std::string_view opName(OpType op) {
    const std::string_view sign = operatorText(op);
    return sign.empty() ? std::string_view("none") : sign.substr(1, 1);
}

} // namespace

// Returns copies in the order of reporting, so the result stays valid when events is emptied
// later.
std::vector<AnswerJudged> RecordingObserver::judged() const {
    std::vector<AnswerJudged> answers;
    for (const DrillEvent &e : events) {
        if (const auto *answer = std::get_if<AnswerJudged>(&e)) {
            answers.push_back(*answer);
        }
    }
    return answers;
}

void PrintTo(const ProblemDrawn &e, std::ostream *out) {
    *out << "drawn ";
    problem(*out, e.num1, e.op, e.num2) << " as problem " << e.probCount << " clock " << e.clock;
}

// Prints the operation at Enter between the operands and the draw's own in brackets, so a change
// between the two is visible.
void PrintTo(const AnswerJudged &e, std::ostream *out) {
    *out << "judged ";
    problem(*out, e.num1, e.op, e.num2)
        << " (drawn as " << opName(e.drawnAs) << ") typed \"" << e.typed << "\" expected "
        << e.expected << (e.correct ? " correct" : " wrong") << " try " << e.tryNumber << " clock "
        << e.clock << " think ";
    if (e.thinkMs) {
        *out << *e.thinkMs;
    } else {
        *out << "none";
    }
    *out << " answer " << e.answerMs;
}

void PrintTo(const ProblemSolved &e, std::ostream *out) {
    *out << "solved ";
    problem(*out, e.num1, e.op, e.num2)
        << " = " << e.result << " (drawn as " << opName(e.drawnAs) << ") clock " << e.clock;
}

void PrintTo(const SessionReset &, std::ostream *out) {
    *out << "session reset";
}
