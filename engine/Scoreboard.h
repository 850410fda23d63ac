#pragma once

#include "OpType.h"

#include <array>
#include <cstdint>
#include <string>

// The kind of a tally; the value is the index of its label on the window.
enum class ScoreKind : std::int16_t {
    Correct = 0,
    Wrong = 1,
    Assisted = 2,
};

// Nine tallies, one per operation and kind. Each stops at 32767.
class Scoreboard {
public:
    static constexpr std::int16_t maxTally = 32767;

    std::int16_t tally(OpType op, ScoreKind kind) const;

    // Adds one (unless the tally is full) and returns the new value.
    // An operation of None counts nowhere and returns 0.
    std::int16_t increment(OpType op, ScoreKind kind);

    void clear();

    // Empty for 0, otherwise the plain decimal value.
    static std::string tallyText(std::int16_t tally);

private:
    static int slot(OpType op, ScoreKind kind);

    std::array<std::int16_t, 9> tallies{};
};
