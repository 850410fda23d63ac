#pragma once

#include <array>
#include <cstdint>

// When a fact comes back: a missed or slow fact after about 2, then 5, then 10
// other problems, then the next day, then after growing numbers of days. Each
// good try at a due review moves one step on; a miss starts again at step 0.
class ReviewSchedule {
public:
    // Steps before this one count problems, from it on days.
    static constexpr int firstDayStep = 3;

    static constexpr int lastStep() { return firstDayStep + int(dayGaps.size()) - 1; }
    static bool countsProblems(int step) { return step < firstDayStep; }
    // The other problems to wait at a problem step, or the days at a day step.
    static std::int32_t gap(int step);

private:
    static constexpr std::array<std::int32_t, firstDayStep> problemGaps = {2, 5, 10};
    static constexpr std::array<std::int32_t, 5> dayGaps = {1, 4, 16, 60, 180};
};
