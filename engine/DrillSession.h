#pragma once

#include "OpType.h"

#include <cstdint>
#include <string>

// The whole state of one drill: the problem on screen, the typed answer,
// the counters, the log and the clock.
struct DrillSession {
    OpType opType = OpType::None;
    std::int16_t ansStart = 0; // first answer slot: 6, 7 or 8 once a problem is drawn
    std::int16_t ansPos = 0;   // slot for the next typed digit, up to 12
    std::int16_t num1 = 0;
    std::int16_t num2 = 0;
    std::string ansText;     // typed digits, oldest first
    std::int32_t result = 0; // expected result, worked out just before use
    float elapsed = 0.0f;    // whole minutes, then seconds as hundredths: 1.25 is 1 min 25 s
    std::int16_t tickCount = 0;
    std::string drillLog; // one CR LF terminated line per judged answer
    std::int16_t probCount = 0;
    std::int16_t rightCount = 0;
    std::int16_t wrongCount = 0;
};

// The top of a session's 16-bit counters, where they stop instead of wrapping.
inline constexpr std::int16_t maxCount = 32767;

// Adds one unless the counter is full.
constexpr void countUp(std::int16_t &counter) {
    if (counter < maxCount) {
        ++counter;
    }
}
