#pragma once

#include <cstdint>

// The 1-based index of one of the game's 35 pictures; 0 stands for no picture.
using PictureIndex = std::int16_t;

namespace Pictures {

constexpr PictureIndex none = 0;
constexpr PictureIndex equalsSign = 14;
constexpr PictureIndex goUp = 21;
constexpr PictureIndex goDown = 22;
constexpr PictureIndex firstReward = 23;
constexpr PictureIndex lastReward = 35;
constexpr PictureIndex last = 35;

constexpr bool exists(int index) {
    return index >= 1 && index <= last;
}

// Digits 1 to 9 are pictures 1 to 9; the digit 0 is picture 10.
// Anything that is not a single digit has no picture.
constexpr PictureIndex digit(int d) {
    if (d == 0) {
        return 10;
    }
    return d >= 1 && d <= 9 ? static_cast<PictureIndex>(d) : none;
}

} // namespace Pictures
