#pragma once

#include "OpType.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

enum class Verdict {
    Correct,
    Wrong,
};

// Enter was pressed and the answer judged.
struct JudgedAnswer {
    std::int64_t session = 0;
    QDateTime at;                  // local time with its UTC offset
    OpType op = OpType::None;      // the operation in effect at Enter
    OpType drawnAs = OpType::None; // the operation the problem was drawn with
    std::int16_t num1 = 0;
    std::int16_t num2 = 0;
    QString typed; // the digits as typed, "007" stays "007"; empty for none
    std::int32_t expected = 0;
    Verdict verdict = Verdict::Wrong;
    std::int32_t tryNumber = 1;          // 1 for the first answer to this problem
    QString clock;                       // the clock text of the drill log line, such as "03.27"
    std::optional<std::int64_t> thinkMs; // problem shown to first digit; none without digits
    std::int64_t answerMs = 0;           // problem shown (or last wrong answer) to Enter

    friend bool operator==(const JudgedAnswer &, const JudgedAnswer &) = default;
};
