/*
 * Splits both operands into digit pictures and sets them around the sign, so the length of the
 * second operand decides where the equals sign stands and where the answer starts.
 */
#include "ExpressionLayout.h"

namespace {

// The pictures of a number's digits, most significant first; a one-digit
// number (or one below 1) is its own picture index, which fails for 0 or less.
int digitsOf(std::int16_t number, std::array<PictureIndex, 3> &out) {
    if (number < 10) {
        out[0] = Pictures::exists(number) ? static_cast<PictureIndex>(number) : Pictures::none;
        return 1;
    }
    if (number < 100) {
        const int tens = number / 10;
        out[0] = Pictures::digit(tens);
        out[1] = Pictures::digit(number - 10 * tens);
        return 2;
    }
    // From 1000 up, hundreds is no longer a single digit, so its slot gets no picture.
    const int hundreds = number / 100;
    const int tens = (number - 100 * hundreds) / 10;
    out[0] = Pictures::digit(hundreds);
    out[1] = Pictures::digit(tens);
    out[2] = Pictures::digit(number - 100 * hundreds - 10 * tens);
    return 3;
}

} // namespace

ExpressionLayout ExpressionLayout::of(std::int16_t num1, OpType op, std::int16_t num2) {
    ExpressionLayout layout;
    std::array<PictureIndex, 3> digits{};

    const int count1 = digitsOf(num1, digits);
    for (int i = 0; i < count1; ++i) {
        // Right-aligns the digits against the sign: 42 has count1 = 2, so its digits go to slots 1
        // and 2 and slot 0 stays empty.
        layout.slots[static_cast<std::size_t>(3 - count1 + i)] =
            digits[static_cast<std::size_t>(i)];
    }

    layout.slots[3] = signPicture(op);

    digits = {};
    const int count2 = digitsOf(num2, digits);
    for (int i = 0; i < count2; ++i) {
        layout.slots[static_cast<std::size_t>(4 + i)] = digits[static_cast<std::size_t>(i)];
    }
    layout.slots[static_cast<std::size_t>(4 + count2)] = Pictures::equalsSign;
    // For num2 = 100, count2 is 3: the equals sign goes to slot 7 and the answer starts at 8.
    layout.ansStart = static_cast<std::int16_t>(5 + count2);
    return layout;
}
