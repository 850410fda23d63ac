/*
 * Turns one freshly reseeded draw into a whole number within bounds or into a reward picture. The
 * arithmetic sits in static functions that take the draw as an argument, so a given draw leads to
 * the same result without the generator or the clock.
 */
#include "RandomSource.h"

#include "RandomGenerator.h"
#include "TimeOfDay.h"

#include <cmath>
#include <limits>

float RandomSource::next() {
    generator.reseed(timeOfDay.secondsSinceMidnight());
    return generator.draw();
}

std::optional<std::int16_t> RandomSource::getNum(std::int16_t uNum, std::int16_t lNum) {
    return numberFromDraw(next(), uNum, lNum);
}

PictureIndex RandomSource::rewardDraw() {
    return rewardFromDraw(next());
}

std::optional<std::int16_t> RandomSource::numberFromDraw(float r, std::int16_t uNum,
                                                         std::int16_t lNum) {
    // The span itself must not go below the 16-bit range, nor the count of values
    // (span + 1) above it.
    const int span = uNum - lNum;
    if (span < std::numeric_limits<std::int16_t>::min() ||
        span > std::numeric_limits<std::int16_t>::max() - 1) {
        return std::nullopt;
    }
    const int n = span + 1;
    // With uNum 10, lNum 1 and r 0.55, n is 10 and floor(5.5 + 1) gives 6.
    const double value = std::floor(static_cast<double>(n) * static_cast<double>(r) + lNum);
    return static_cast<std::int16_t>(value);
}

PictureIndex RandomSource::rewardFromDraw(float r) {
    constexpr int rewardCount = Pictures::lastReward - Pictures::firstReward + 1;
    // The 13 rewards start at 23: r = 0 gives 23, and r just below 1 gives 35.
    return static_cast<PictureIndex>(
        std::floor(rewardCount * static_cast<double>(r) + Pictures::firstReward));
}
