/*
 * Copies the engine's drill events field by field into journal records, adding the caller's time
 * and turning std::string text, read as UTF-8, into QString.
 */
#include "DrillEventRecords.h"

#include <QString>

namespace DrillEventRecords {

DrawnProblem problem(const ProblemDrawn &drawn, const QDateTime &at) {
    // Fields not named here keep their defaults, so session stays 0. Designated initialisers must
    // follow the order in which the record declares its fields.
    return {.at = at,
            .op = drawn.op,
            .num1 = drawn.num1,
            .num2 = drawn.num2,
            .probCount = drawn.probCount,
            .clock = QString::fromStdString(drawn.clock)};
}

JudgedAnswer answer(const AnswerJudged &judged, const QDateTime &at) {
    // The event's correct flag becomes a Verdict, while typed stays text beside the numeric
    // expected.
    return {.at = at,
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
            .answerMs = judged.answerMs};
}

SolvedProblem solve(const ProblemSolved &solved, const QDateTime &at) {
    return {.at = at,
            .op = solved.op,
            .drawnAs = solved.drawnAs,
            .num1 = solved.num1,
            .num2 = solved.num2,
            .result = solved.result,
            .clock = QString::fromStdString(solved.clock)};
}

} // namespace DrillEventRecords
