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

inline constexpr std::array<ScoreKind, 3> scoreKinds = {ScoreKind::Correct, ScoreKind::Wrong,
                                                        ScoreKind::Assisted};

// Nine tallies, one per operation and kind. A tally only grows, one at a time, and
// goes back to 0 only when cleared. Unlike the 16-bit counters of the session it
// has no limit: it is wide enough never to be reached.
class Scoreboard {
public:
    using Tally = std::int64_t;

    Tally tally(OpType op, ScoreKind kind) const;

    // Adds one and returns the new value. An operation of None counts nowhere
    // and returns 0.
    Tally increment(OpType op, ScoreKind kind);

    void clear();

    // Empty for 0, otherwise the plain decimal value.
    static std::string tallyText(Tally tally);

private:
    static int slot(OpType op, ScoreKind kind);

    std::array<Tally, operations.size() * scoreKinds.size()> tallies{};
};
