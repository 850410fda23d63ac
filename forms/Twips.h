#pragma once

#include <QRect>

// Screen places and sizes are designed in twips, 15 to a logical pixel,
// whatever the screen's pixel ratio.
namespace Twips {

inline constexpr int perPixel = 15;

// The nearest logical pixel; halves go away from zero.
constexpr int toPixels(int twips) {
    return twips >= 0 ? (2 * twips + perPixel) / (2 * perPixel)
                      : -((-2 * twips + perPixel) / (2 * perPixel));
}

static_assert(toPixels(4420) == 295 && toPixels(4410) == 294 && toPixels(7) == 0 &&
              toPixels(8) == 1 && toPixels(-8) == -1);

// A place and size in twips, relative to the container's top-left corner.
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// The same place and size in logical pixels, each of the four rounded on its own.
constexpr QRect toRect(const Rect &r) {
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

static_assert(toRect({120, 120, 2355, 1575}) == QRect(8, 8, 157, 105) &&
              toRect({7, 8, 22, 23}) == QRect(0, 1, 1, 2));

} // namespace Twips
