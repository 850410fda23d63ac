#pragma once

#include "OpType.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

// Solve was pressed and the result shown.
struct SolvedProblem {
    std::int64_t session = 0;
    QDateTime at;                  // local time with its UTC offset
    OpType op = OpType::None;      // the operation in effect at Solve
    OpType drawnAs = OpType::None; // the operation the problem was drawn with
    std::int16_t num1 = 0;
    std::int16_t num2 = 0;
    std::int32_t result = 0;
    QString clock; // the clock text, such as "03.27"

    friend bool operator==(const SolvedProblem &, const SolvedProblem &) = default;
};
