/*
 * Picks the fluent answers out of a journal, takes the median of their typing times and derives a
 * threshold from it.
 */
#include "TypingSuggestion.h"

#include "MillisecondMedian.h"

#include <algorithm>

TypingSuggestion TypingSuggestion::of(const std::vector<JournalEntry> &entries) {
    TypingSuggestion suggestion;
    MillisecondMedian typing;
    for (const JournalEntry &entry : entries) {
        const auto *answer = std::get_if<JudgedAnswer>(&entry);
        if (answer == nullptr || answer->verdict != Verdict::Correct || !answer->thinkMs ||
            *answer->thinkMs > fluentThinkMs) {
            continue;
        }
        // A think time above the answer time counts as zero typing.
        typing.add(std::max<std::int64_t>(0, answer->answerMs - *answer->thinkMs));
        ++suggestion.answers;
    }
    suggestion.medianTypingMs = typing.median();
    if (suggestion.answers < fewestAnswers || !suggestion.medianTypingMs) {
        // The count and any median are still returned, without a threshold.
        return suggestion;
    }
    const std::int64_t wanted = fluentThinkMs + *suggestion.medianTypingMs;
    // Integer round-up: a median of 1234 gives 4234, then 4300.
    const std::int64_t rounded = (wanted + stepMs - 1) / stepMs * stepMs;
    suggestion.thresholdMs =
        static_cast<int>(std::clamp<std::int64_t>(rounded, lowestMs, highestMs));
    return suggestion;
}
