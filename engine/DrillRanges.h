#pragma once

#include "OpType.h"

#include <cstdint>
#include <utility>

// The six operand bounds. All are 0 until the settings are loaded; the
// defaults are what a store without the keys gives.
struct DrillRanges {
    static constexpr std::int16_t defaultAddHigh = 25;
    static constexpr std::int16_t defaultAddLow = 5;
    static constexpr std::int16_t defaultMinusHigh = 30;
    static constexpr std::int16_t defaultMinusLow = 2;
    static constexpr std::int16_t defaultMultiHigh = 12;
    static constexpr std::int16_t defaultMultiLow = 3;

    std::int16_t addHigh = 0;
    std::int16_t addLow = 0;
    std::int16_t minusHigh = 0;
    std::int16_t minusLow = 0;
    std::int16_t multiHigh = 0;
    std::int16_t multiLow = 0;

    // Named members throughout: the fields run highest first, while keys and dialogs
    // give the lowest first.
    static constexpr DrillRanges defaults() {
        return {.addHigh = defaultAddHigh,
                .addLow = defaultAddLow,
                .minusHigh = defaultMinusHigh,
                .minusLow = defaultMinusLow,
                .multiHigh = defaultMultiHigh,
                .multiLow = defaultMultiLow};
    }

    // (lowest, highest) of an operation; (0, 0) for none.
    constexpr std::pair<std::int16_t, std::int16_t> bounds(OpType op) const {
        switch (op) {
        case OpType::Add:
            return {addLow, addHigh};
        case OpType::Minus:
            return {minusLow, minusHigh};
        case OpType::Multi:
            return {multiLow, multiHigh};
        case OpType::None:
            break;
        }
        return {0, 0};
    }

    friend constexpr bool operator==(const DrillRanges &, const DrillRanges &) = default;
};
