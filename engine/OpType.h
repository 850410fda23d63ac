#pragma once

#include "PictureIndex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The operation being drilled. Each code is also the picture index of its
// operator sign, so the values are fixed.
enum class OpType : std::int16_t {
    None = 0,
    Add = 11,
    Minus = 12,
    Multi = 13,
};

// The three operations, in the order of their buttons from left to right.
inline constexpr std::array<OpType, 3> operations = {OpType::Add, OpType::Minus, OpType::Multi};

// The operation for a raw code, or nothing for a code that names none.
constexpr std::optional<OpType> opTypeFromCode(std::int16_t code) {
    for (const OpType op : operations) {
        if (static_cast<std::int16_t>(op) == code) {
            return op;
        }
    }
    return std::nullopt;
}

// The operator sign shown between the operands: 11, 12 or 13; none for None.
constexpr PictureIndex signPicture(OpType op) {
    return op == OpType::None ? Pictures::none : static_cast<PictureIndex>(op);
}

// The index of an operation's button: 15, 17 or 19; 0 for None. The index of a
// button is also the picture index of its raised look.
constexpr int operButtonIndex(OpType op) {
    switch (op) {
    case OpType::Add:
        return 15;
    case OpType::Minus:
        return 17;
    case OpType::Multi:
        return 19;
    case OpType::None:
        break;
    }
    return 0;
}

// An operation's button, raised (15, 17, 19) and pressed (16, 18, 20); none for None.
constexpr PictureIndex raisedPicture(OpType op) {
    return static_cast<PictureIndex>(operButtonIndex(op));
}
constexpr PictureIndex pressedPicture(OpType op) {
    return op == OpType::None ? Pictures::none : static_cast<PictureIndex>(raisedPicture(op) + 1);
}

// The operation of a button index, or nothing for an index that is no operation button.
constexpr std::optional<OpType> opTypeOfButton(int buttonIndex) {
    for (const OpType op : operations) {
        if (operButtonIndex(op) == buttonIndex) {
            return op;
        }
    }
    return std::nullopt;
}

// The button indexes in the order of operations: 15, 17, 19.
inline constexpr std::array<int, 3> operButtonIndexes = [] {
    std::array<int, operations.size()> indexes{};
    for (std::size_t i = 0; i < operations.size(); ++i) {
        indexes[i] = operButtonIndex(operations[i]);
    }
    return indexes;
}();

// The signs run on from the digits to the equals sign, and the buttons from there to Go.
static_assert(signPicture(OpType::Add) == Pictures::digit(0) + 1 &&
              signPicture(OpType::Multi) + 1 == Pictures::equalsSign);
static_assert(raisedPicture(OpType::Add) == Pictures::equalsSign + 1 &&
              pressedPicture(OpType::Multi) + 1 == Pictures::goUp);

// " + ", " - " or " x ": the sign as it stands in the log and in messages.
constexpr std::string_view operatorText(OpType op) {
    switch (op) {
    case OpType::Add:
        return " + ";
    case OpType::Minus:
        return " - ";
    case OpType::Multi:
        return " x ";
    case OpType::None:
        break;
    }
    return "";
}

// The result of num1 op num2; 0 for None.
constexpr std::int32_t resultOf(OpType op, std::int16_t num1, std::int16_t num2) {
    switch (op) {
    case OpType::Add:
        return std::int32_t{num1} + num2;
    case OpType::Minus:
        return std::int32_t{num1} - num2;
    case OpType::Multi:
        return std::int32_t{num1} * num2;
    case OpType::None:
        break;
    }
    return 0;
}
