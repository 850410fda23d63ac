#pragma once

#include "JournalEntry.h"
#include "OpType.h"

#include <QString>

#include <cstdint>
#include <optional>

// A judged answer or a solve cut down to what the progress figures are worked out
// from. The store keeps these beside the answers, packed by session, so that a
// period of a million answers reads in one short pass instead of row by row.
struct EntryFacts {
    enum class Kind : std::uint8_t {
        Correct,
        Wrong,
        Solved,
    };

    std::int64_t session = 0;
    std::int64_t atUtcMs = 0;
    std::int64_t answerMs = 0;     // 0 for a solve
    std::int64_t clockSeconds = 0; // of the drill clock text; 0 when the text reads as none
    std::int64_t localDay = 0;     // the Julian day of the entry's own local date
    std::int16_t num1 = 0;
    std::int16_t num2 = 0;
    OpType op = OpType::None; // in effect at Enter or Solve
    Kind kind = Kind::Wrong;
    bool nothingTyped = false; // Enter with no digit, judged as 0
    bool neverDrawn = false;   // Enter before the first problem: the 0 + 0 the game judges

    friend bool operator==(const EntryFacts &, const EntryFacts &) = default;
};

// The facts of an entry as the store gives it back.
EntryFacts factsOf(const JournalEntry &entry);

// The seconds of a drill clock text: "03.27" is 3 min 27 s; nothing for a text that is none.
std::optional<std::int64_t> clockSeconds(const QString &clock);
