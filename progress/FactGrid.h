#pragma once

#include "Fluency.h"
#include "OpType.h"

#include <array>
#include <cstdint>

// The facts 1..12 by 1..12 of one operation and how well each is known. a + b and b + a
// are one fact, so the grid is symmetric.
struct FactGrid {
    static constexpr int size = 12;

    OpType op = OpType::Add;
    std::array<std::array<Fluency, size>, size> cells{}; // [a - 1][b - 1]
    int outside = 0; // the problems of the operation beyond 1..12, which the grid leaves out

    // The cell of a and b, each 1..12.
    Fluency at(int a, int b) const {
        return cells[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)];
    }
    static constexpr bool inGrid(std::int16_t n) { return n >= 1 && n <= size; }
};
