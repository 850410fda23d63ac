#pragma once

#include "OpType.h"

#include <compare>
#include <cstdint>

// One arithmetic fact: a + b and b + a are one fact, as are a x b and b x a;
// a subtraction is the fact as drawn, larger operand first. `first` is never
// below `second`.
struct FactKey {
    OpType op = OpType::None;
    std::int16_t first = 0;
    std::int16_t second = 0;

    // The fact of a problem shown as num1 op num2.
    static constexpr FactKey of(OpType op, std::int16_t num1, std::int16_t num2) {
        return num1 >= num2 ? FactKey{op, num1, num2} : FactKey{op, num2, num1};
    }

    friend constexpr auto operator<=>(const FactKey &, const FactKey &) = default;
};
