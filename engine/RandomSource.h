#pragma once

#include "PictureIndex.h"

#include <cstdint>
#include <optional>

class RandomGenerator;
class TimeOfDay;

// The program's one random source: every draw is preceded by a reseed from
// the time of day. Both the generator and the clock are supplied by the caller.
class RandomSource {
public:
    RandomSource(RandomGenerator &generator, const TimeOfDay &timeOfDay)
        : generator(generator), timeOfDay(timeOfDay) {}

    // Reseeds from the time of day, then draws r with 0 <= r < 1.
    float next();

    // A whole number from lNum to uNum (upper bound first), or nothing when
    // uNum - lNum is above 32766 or below -32768. A draw is taken either way.
    std::optional<std::int16_t> getNum(std::int16_t uNum, std::int16_t lNum);

    // One of the reward pictures, Pictures::firstReward to lastReward, each as likely.
    PictureIndex rewardDraw();

    // lNum + floor((uNum - lNum + 1) * r), formed in double precision so that
    // a draw just below 1 never reaches uNum + 1; nothing where getNum gives nothing.
    static std::optional<std::int16_t> numberFromDraw(float r, std::int16_t uNum,
                                                      std::int16_t lNum);
    static PictureIndex rewardFromDraw(float r);

private:
    RandomGenerator &generator;
    const TimeOfDay &timeOfDay;
};
