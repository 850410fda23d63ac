#pragma once

#include "JournalSession.h"
#include "OpType.h"

#include <optional>
#include <string_view>

// The words the journal's file and its CSV export use for operations,
// verdicts and session causes. The file stores words, not numbers, so that
// a parent who opens it with another tool can read it.

constexpr std::string_view operationCode(OpType op) {
    switch (op) {
    case OpType::Add:
        return "add";
    case OpType::Minus:
        return "subtract";
    case OpType::Multi:
        return "multiply";
    case OpType::None:
        break;
    }
    return "none";
}

constexpr OpType operationOfCode(std::string_view code) {
    for (const OpType op : operations) {
        if (operationCode(op) == code) {
            return op;
        }
    }
    return OpType::None;
}

inline constexpr std::string_view correctCode = "correct";
inline constexpr std::string_view wrongCode = "wrong";
inline constexpr std::string_view solvedCode = "solved";

constexpr std::string_view causeCode(SessionCause cause) {
    return cause == SessionCause::Reset ? "reset" : "start";
}

constexpr SessionCause causeOfCode(std::string_view code) {
    return code == causeCode(SessionCause::Reset) ? SessionCause::Reset
                                                  : SessionCause::ProgramStart;
}
