#pragma once

#include <cstdint>

// The 1-based index of one of the game's pictures; 0 stands for no picture.
using PictureIndex = std::int16_t;

// The indexed pictures, 1 to 35: digits 1 to 9 and 0, the operator signs (see
// signPicture in OpType.h), the equals sign, the operation buttons raised and pressed
// (see raisedPicture and pressedPicture), the Go button up and down, then the rewards.
namespace Pictures {

inline constexpr int count = 35;

inline constexpr PictureIndex none = 0;
inline constexpr PictureIndex first = 1;
inline constexpr PictureIndex equalsSign = 14;
inline constexpr PictureIndex goUp = 21;
inline constexpr PictureIndex goDown = 22;
inline constexpr PictureIndex firstReward = 23;
inline constexpr PictureIndex lastReward = 35;
inline constexpr PictureIndex last = count;

static_assert(lastReward == last, "the rewards close the set");

constexpr bool exists(int index) {
    return index >= first && index <= last;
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
