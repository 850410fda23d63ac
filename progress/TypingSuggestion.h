#pragma once

#include "JournalEntry.h"

#include <cstdint>
#include <optional>
#include <vector>

// A fluency threshold that fits a child's typing, so that a slow typist is not judged
// slow at recall. Typing is the time from the first digit to Enter (answer time less
// think time) of the answers known to be fluent: right, with the first digit within
// fluentThinkMs. The threshold is fluentThinkMs plus the median typing time, rounded up
// to a step, within the threshold control's limits; none from fewer than fewestAnswers.
struct TypingSuggestion {
    static constexpr std::int64_t fluentThinkMs = 3000;
    static constexpr int fewestAnswers = 20;
    static constexpr int stepMs = 100;
    // The threshold control's limits, which the suggestion keeps to.
    static constexpr int lowestMs = 1000;
    static constexpr int highestMs = 30000;

    int answers = 0;                            // the fluent answers the typing is read from
    std::optional<std::int64_t> medianTypingMs; // none without any
    std::optional<int> thresholdMs;             // none from fewer than fewestAnswers

    static TypingSuggestion of(const std::vector<JournalEntry> &entries);
};
