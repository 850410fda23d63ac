#pragma once

#include "PictureIndex.h"

#include <array>

#include <QPixmap>
#include <QSize>
#include <QString>

struct ArtEntry;

// Every picture of the game, ready to show: the indexed pictures of PictureIndex.h
// (digits and signs, operation and Go buttons, rewards), the background art and
// three icons.
// Pictures are drawn for one device pixel ratio and always report their logical
// size, so a 2x screen gets crisp art at the same layout. Each picture is made the
// first time it is asked for, so a window pays only for the pictures it shows.
class PictureCatalogue {
public:
    static constexpr int firstIndex = Pictures::first;
    static constexpr int lastIndex = Pictures::last;

    // Pictures drawn for this device pixel ratio (1 or 2; other ratios get the nearest of these).
    explicit PictureCatalogue(qreal devicePixelRatio = 1.0);

    // The picture with this index at its own logical size, or a null pixmap for an index outside
    // firstIndex..lastIndex.
    QPixmap picture(int index) const;
    static QSize logicalSize(int index); // invalid QSize outside firstIndex..lastIndex
    static QString role(int index);      // "digit 1", "plus sign", "Plus button, raised", ...

    QPixmap background() const;    // 541 x 430 logical
    QPixmap windowIcon() const;    // 32 x 32 logical
    QPixmap exitPicture() const;   // 32 x 32 logical
    QPixmap pencilPicture() const; // 32 x 32 logical
    qreal devicePixelRatio() const;

private:
    // A picture once made, or the note that it could not be.
    struct Slot {
        QPixmap pixmap;
        bool tried = false;
    };

    // The entry's picture, made into the slot if it has not been tried yet. A picture that
    // cannot be made is said once on standard error, by its index (0 for the single ones).
    QPixmap cached(const ArtEntry &entry, int index, Slot &slot) const;

    int m_ratio = 1;
    mutable std::array<Slot, lastIndex - firstIndex + 1> m_pictures;
    mutable Slot m_background;
    mutable Slot m_windowIcon;
    mutable Slot m_exitPicture;
    mutable Slot m_pencilPicture;
};
