#pragma once

#include "OpType.h"

#include <array>
#include <cstddef>

// The operations as indices of small tables, in the order of their values.
inline constexpr std::array<OpType, 4> slotOps = {OpType::None, OpType::Add, OpType::Minus,
                                                  OpType::Multi};

constexpr std::size_t slotOf(OpType op) {
    switch (op) {
    case OpType::Add:
        return 1;
    case OpType::Minus:
        return 2;
    case OpType::Multi:
        return 3;
    case OpType::None:
        break;
    }
    return 0;
}
