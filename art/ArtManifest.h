#pragma once

#include "ArtEntry.h"
#include "PictureIndex.h"

#include <span>

#include <QImage>
#include <QString>

// The list of every picture the game draws, shared by the build-time renderer and
// the run-time catalogue so that both agree on names and sizes.
class ArtManifest {
public:
    static constexpr int firstIndex = Pictures::first;
    static constexpr int lastIndex = Pictures::last;

    // All pictures: the indexed ones in index order, then the four single ones.
    static std::span<const ArtEntry> all();

    // The indexed picture, or nullptr for an index outside firstIndex..lastIndex.
    static const ArtEntry *indexed(int index);

    static const ArtEntry &background();
    static const ArtEntry &windowIcon();
    static const ArtEntry &exitPicture();
    static const ArtEntry &pencilPicture();

    // The base name of an entry's rendering at a ratio: "digit-1", "digit-1@2x".
    static QString baseName(const ArtEntry &entry, int ratio);
    // The file that holds that rendering's pixels, relative to the resource folder. It holds
    // the bytes of a QImage of the entry's size times the ratio, RGB32 for pictures on the
    // panel ground and ARGB32 premultiplied for cut-out ones, rows packed, no header: loading
    // it is one copy, with no decoding at start-up.
    static QString pixelFileName(const ArtEntry &entry, int ratio);
    // Where that file lives in the program's resources.
    static QString resourcePath(const ArtEntry &entry, int ratio);
    // The image format of those pixels.
    static QImage::Format pixelFormat(const ArtEntry &entry);
};
