#pragma once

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

// The operation for a raw code, or nothing for a code that names none.
constexpr std::optional<OpType> opTypeFromCode(std::int16_t code) {
    switch (code) {
    case 11:
        return OpType::Add;
    case 12:
        return OpType::Minus;
    case 13:
        return OpType::Multi;
    default:
        return std::nullopt;
    }
}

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
