#include "TypingSuggestion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// count answers alike: right or wrong, the think time (none: no digit) and the answer time.
struct Answers {
    int count = 0;
    bool right = true;
    std::optional<std::int64_t> thinkMs;
    std::int64_t answerMs = 0;
};

struct Case {
    std::string name;
    std::vector<Answers> answers;
    int solves;
    int fluent;                         // the answers read
    std::optional<std::int64_t> typing; // their median typing time
    std::optional<int> thresholdMs;
};

// 3 s to recall, the median typing time added, rounded up to 100 ms, from 1 s to 30 s,
// from 20 answers right with the first digit within 3 s.
const std::vector<Case> cases = {
    {"none", {}, 0, 0, std::nullopt, std::nullopt},
    {"19 fluent answers are too few", {{19, true, 1000, 1700}}, 0, 19, 700, std::nullopt},
    {"20 fluent answers: 3 s and the typing", {{20, true, 1000, 1700}}, 0, 20, 700, 3700},
    {"the typing rounded up to 100 ms", {{20, true, 1000, 1701}}, 0, 20, 701, 3800},
    {"no typing at all: 3 s", {{20, true, 1500, 1500}}, 0, 20, 0, 3000},
    {"the first digit at 3 s exactly still counts", {{20, true, 3000, 3900}}, 0, 20, 900, 3900},
    {"wrong, slow to the first digit, no digit, and solves are not read",
     {{20, true, 800, 1400},
      {30, false, 500, 9500},
      {30, true, 3001, 9001},
      {30, true, std::nullopt, 9000}},
     10,
     20,
     600,
     3600},
    {"too few fluent among many others",
     {{19, true, 800, 1400}, {30, false, 500, 1000}, {30, true, 5000, 5200}},
     5,
     19,
     600,
     std::nullopt},
    {"an even count: the mean of the middle two, rounded down, then up to 100 ms",
     {{10, true, 1000, 1400}, {10, true, 1000, 1601}},
     0,
     20,
     500,
     3500},
    {"a very slow typist: at most 30 s", {{25, true, 2000, 40000}}, 0, 25, 38000, 30000},
};

std::vector<JournalEntry> entriesOf(const Case &c) {
    std::vector<JournalEntry> entries;
    // Mixed in turn, so that the order plays no part.
    for (int round = 0; round < 40; ++round) {
        for (const Answers &a : c.answers) {
            if (round < a.count) {
                JudgedAnswer answer;
                answer.verdict = a.right ? Verdict::Correct : Verdict::Wrong;
                answer.thinkMs = a.thinkMs;
                answer.answerMs = a.answerMs;
                entries.push_back(answer);
            }
        }
        if (round < c.solves) {
            entries.push_back(SolvedProblem{});
        }
    }
    return entries;
}

TEST(TypingSuggestion, IsThreeSecondsAndTheMedianTypingOfFluentAnswers) {
    for (const Case &c : cases) {
        const TypingSuggestion s = TypingSuggestion::of(entriesOf(c));
        EXPECT_EQ(s.answers, c.fluent) << c.name;
        EXPECT_EQ(s.medianTypingMs, c.typing) << c.name;
        EXPECT_EQ(s.thresholdMs, c.thresholdMs) << c.name;
    }
}

} // namespace
