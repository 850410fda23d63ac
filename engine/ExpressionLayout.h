#pragma once

#include "OpType.h"
#include "PictureIndex.h"

#include <array>
#include <cstdint>

// Which picture each of the twelve expression slots shows for a problem:
// num1 right-aligned in slots 0 to 2, the sign in slot 3, num2 from slot 4,
// then the equals sign. Slots without a picture hold Pictures::none.
struct ExpressionLayout {
    static constexpr int slotCount = 12;
    static constexpr int lastSlot = slotCount - 1;

    static constexpr bool isSlot(int slot) { return slot >= 0 && slot <= lastSlot; }

    std::array<PictureIndex, slotCount> slots{};
    std::int16_t ansStart = 0; // the slot right after the equals sign: 6, 7 or 8

    static ExpressionLayout of(std::int16_t num1, OpType op, std::int16_t num2);
};
