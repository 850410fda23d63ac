#pragma once

#include "ArtEntry.h"

#include <span>

// The list of every picture the game draws, shared by the build-time renderer and
// the run-time catalogue so that both agree on names and sizes.
class ArtManifest {
public:
    static constexpr int firstIndex = 1;
    static constexpr int lastIndex = 35;

    // All pictures: the 35 indexed ones in index order, then the four single ones.
    static std::span<const ArtEntry> all();

    // The indexed picture, or nullptr for an index outside firstIndex..lastIndex.
    static const ArtEntry *indexed(int index);

    static const ArtEntry &background();
    static const ArtEntry &windowIcon();
    static const ArtEntry &exitPicture();
    static const ArtEntry &pencilPicture();

    // Where the rendered PNG of an entry lives in the program's resources.
    static QString resourcePath(const ArtEntry &entry, int ratio);
    // The file name of that PNG, relative to the resource folder.
    static QString fileName(const ArtEntry &entry, int ratio);
};
