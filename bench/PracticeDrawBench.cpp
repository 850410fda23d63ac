// The practice plan's cost on a long record: loads a generated three-year
// history of tries (goal: well under a second for 10^6) and times each choice of
// the next fact over many draws, each followed by its try (goal: under 1 ms).
// Run: <build>/bench/bench_practice_draw [--tries N] [--draws N] [--seed N]
#include "Dice.h"
#include "FoldingGenerator.h"
#include "PracticePlanner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// 1096 days, three years with one leap day among them.
constexpr int days = 3 * 365 + 1;
constexpr std::int64_t firstLocalDay = 2461000;
constexpr std::int64_t msPerDay = 24 * 3600 * 1000;

struct Bounds {
    OpType op;
    std::int16_t low;
    std::int16_t high;
};

struct Case {
    const char *name;
    std::vector<Bounds> bounds; // the history spreads its tries over these evenly
};

// A right answer in time, a slow one, a wrong one or a solve, with the think times of
// a child.
PracticeTry tryAt(const Bounds &bounds, std::int64_t day, std::int64_t atMs, Dice &dice) {
    const auto operand = [&] {
        return static_cast<std::int16_t>(dice.between(bounds.low, bounds.high));
    };
    // Drawn in a statement of its own: C++ leaves the order of evaluating arguments open, so two
    // draws within one call could give different facts for the same seed.
    const std::int16_t num1 = operand();
    PracticeTry attempt;
    attempt.fact = FactKey::of(bounds.op, num1, operand());
    // The weights are in the order right in time, slow, wrong, solved, so kinds 0 and 1 are the
    // correct ones, 82 % together.
    const std::size_t kind = dice.pick({0.7, 0.12, 0.15, 0.03});
    attempt.correct = kind < 2;
    attempt.solved = kind == 3;
    if (kind != 3) {
        attempt.thinkMs = dice.logNormalMs(kind == 1 ? 5000 : 1800, 0.4);
    }
    attempt.localDay = day;
    attempt.atUtcMs = atMs;
    return attempt;
}

std::vector<PracticeTry> history(const Case &c, int tries, Dice &dice) {
    std::vector<PracticeTry> made;
    made.reserve(static_cast<std::size_t>(tries));
    for (int i = 0; i < tries; ++i) {
        // Widened to 64 bits before multiplying, since i * days passes the int range near two
        // million tries. The days never go backwards: of 1,000,000 tries, the last gives 999,999 *
        // 1096 / 1,000,000 = 1095, the final day.
        const std::int64_t dayIndex = std::int64_t{i} * days / tries;
        const Bounds &bounds = c.bounds[static_cast<std::size_t>(i) % c.bounds.size()];
        // The offset within the day is at most 999 * 4000 ms, about 67 minutes, so a try's time
        // stays inside its own day.
        made.push_back(
            tryAt(bounds, firstLocalDay + dayIndex, dayIndex * msPerDay + (i % 1000) * 4000, dice));
    }
    return made;
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The peak resident memory of this process so far, in MiB, or -1 where unknown.
double peakMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The kernel gives this figure in kB, hence the division by 1024. atof() starts after the
        // six characters of the label, skips the blanks and stops at the unit.
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atof(line.c_str() + 6) / 1024.0;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char **argv) {
    int tries = 1000000;
    int draws = 10000;
    std::uint64_t seed = 20261225;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tries") == 0 && i + 1 < argc) {
            // At least 1, also for text that is no number: history() divides by the count, and
            // made.back() below needs an entry.
            tries = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--draws") == 0 && i + 1 < argc) {
            draws = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: %s [--tries N] [--draws N] [--seed N]\n", argv[0]);
            return 2;
        }
    }
    const std::vector<Case> cases = {
        {"x 1..12, + 1..20", {{OpType::Multi, 1, 12}, {OpType::Add, 1, 20}}},
        {"x 1..999, + 1..999", {{OpType::Multi, 1, 999}, {OpType::Add, 1, 999}}},
    };
    std::printf("%d tries over %d days, then %d draws each followed by its try\n\n", tries, days,
                draws);
    std::printf("%-20s %10s %12s %12s %12s %10s\n", "history", "load s", "next median", "next p99",
                "next max", "peak MiB");
    for (const Case &c : cases) {
        // Seeded afresh for each case, so a case's history does not depend on the cases run before
        // it.
        Dice dice(seed);
        const std::vector<PracticeTry> made = history(c, tries, dice);
        FoldingGenerator random(seed);
        PracticePlanner planner(random, {});
        const auto loadStart = std::chrono::steady_clock::now();
        planner.load(made);
        const double loadSeconds = seconds(std::chrono::steady_clock::now() - loadStart);

        // The draws take place on the day after the last try of the history.
        const std::int64_t today = made.back().localDay + 1;
        std::vector<double> times;
        times.reserve(static_cast<std::size_t>(draws));
        for (int i = 0; i < draws; ++i) {
            const Bounds &bounds = c.bounds[static_cast<std::size_t>(i) % c.bounds.size()];
            const std::int64_t nowMs = (today - firstLocalDay) * msPerDay + i * 4000;
            // The clock covers next() alone; making and recording the try fall outside it, but
            // recording changes the plan that the following draw works on.
            const auto start = std::chrono::steady_clock::now();
            const auto operands = planner.next(bounds.op, bounds.low, bounds.high, nowMs, today);
            times.push_back(seconds(std::chrono::steady_clock::now() - start) * 1000.0);
            if (operands) {
                PracticeTry attempt = tryAt(bounds, today, nowMs, dice);
                // tryAt() drew operands of its own; the try must count for the fact that the
                // planner chose.
                attempt.fact = FactKey::of(bounds.op, operands->first, operands->second);
                planner.record(attempt);
            }
        }
        std::sort(times.begin(), times.end());
        // Takes the entry at the rounded-down rank, without interpolation: with 10,000 draws, 0.99
        // * 9999 = 9899.01 reads times[9899].
        const auto at = [&](double share) {
            return times[static_cast<std::size_t>(share * double(times.size() - 1))];
        };
        // The peak belongs to the whole process and never falls, so a later row also includes what
        // earlier cases needed.
        std::printf("%-20s %10.3f %9.4f ms %9.4f ms %9.4f ms %10.0f\n", c.name, loadSeconds,
                    at(0.5), at(0.99), times.back(), peakMiB());
    }
    return 0;
}
