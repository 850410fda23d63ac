#pragma once

#include "OpType.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

// A problem was put on screen.
struct DrawnProblem {
    std::int64_t session = 0;
    QDateTime at; // local time with its UTC offset
    OpType op = OpType::None;
    std::int16_t num1 = 0;
    std::int16_t num2 = 0;
    std::int16_t probCount = 0; // the problem's number in the session, as the engine counts
    QString clock; // the clock text at the draw, such as "03.27"; empty in journals kept without it

    // A problem is done when the next one of its session is drawn (it was answered
    // right, solved, or replaced by Go): each draw but a session's first finishes one.
    bool finishesOneBefore() const { return probCount > 1; }

    friend bool operator==(const DrawnProblem &, const DrawnProblem &) = default;
};
