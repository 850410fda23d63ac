#pragma once

#include "OpType.h"

#include <cstdint>
#include <optional>
#include <utility>

// Picks the operands of the next problem in place of the chance draw, for a
// child who practises by plan. The pair is laid out as a chance draw is: the
// engine puts the larger operand first for a subtraction or a multiplication.
class ProblemChooser {
public:
    virtual ~ProblemChooser() = default;
    // Two operands from low to high for op, or none to leave the draw to chance.
    virtual std::optional<std::pair<std::int16_t, std::int16_t>>
    chooseOperands(OpType op, std::int16_t low, std::int16_t high) = 0;
};
