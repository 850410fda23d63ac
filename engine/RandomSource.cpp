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
    const int n = uNum - lNum + 1;
    if (n < std::numeric_limits<std::int16_t>::min() ||
        n > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    const double value = std::floor(static_cast<double>(n) * static_cast<double>(r) + lNum);
    return static_cast<std::int16_t>(value);
}

PictureIndex RandomSource::rewardFromDraw(float r) {
    return static_cast<PictureIndex>(std::floor(13.0 * static_cast<double>(r) + 23.0));
}
