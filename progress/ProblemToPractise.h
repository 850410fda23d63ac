#pragma once

#include "OpType.h"

#include <QString>

#include <cstdint>

// A problem as the child saw it, with how its tries went in the period.
struct ProblemToPractise {
    OpType op = OpType::None; // in effect at Enter
    std::int16_t num1 = 0;
    std::int16_t num2 = 0;
    int tries = 0; // answers typed to it
    int wrong = 0;
    int solved = 0;                  // with the Solve button
    std::int64_t medianAnswerMs = 0; // of every try; 0 without one

    // The wrong tries and the solves.
    int missed() const { return wrong + solved; }

    // "8 x 7: 3 wrong of 5 tries, median 6.2 s", "5 + 21: solved with help"
    QString words() const;
};
