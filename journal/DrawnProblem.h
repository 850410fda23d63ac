#pragma once

#include "OpType.h"

#include <QDateTime>

#include <cstdint>

// A problem was put on screen.
struct DrawnProblem {
    std::int64_t session = 0;
    QDateTime at; // local time with its UTC offset
    OpType op = OpType::None;
    std::int16_t num1 = 0;
    std::int16_t num2 = 0;
    std::int16_t probCount = 0; // the problem's number in the session, as the engine counts

    friend bool operator==(const DrawnProblem &, const DrawnProblem &) = default;
};
