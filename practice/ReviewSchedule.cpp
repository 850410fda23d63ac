/*
 * Clamps the step before reading its wait: -1 gives 2 problems, 9 gives 180 days.
 */
#include "ReviewSchedule.h"

#include <algorithm>

std::int32_t ReviewSchedule::gap(int step) {
    const int at = std::clamp(step, 0, lastStep());
    return countsProblems(at) ? problemGaps[static_cast<std::size_t>(at)]
                              : dayGaps[static_cast<std::size_t>(at - firstDayStep)];
}
