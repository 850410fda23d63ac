#pragma once

#include "OpType.h"

#include <QString>

#include <cstdint>

// A problem as the child saw it, with how its tries went in the period.
struct ProblemToPractise {
    OpType op = OpType::None; // in effect at Enter
    std::int16_t num1 = 0;
    std::int16_t num2 = 0;
    int tries = 0;
    int wrong = 0;
    std::int64_t medianAnswerMs = 0; // of every try

    // "8 x 7: 3 wrong of 5 tries, median 6.2 s"
    QString words() const;
};
