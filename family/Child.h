#pragma once

#include <QString>

// One of the family's children: an id that is never given twice (1 is the first
// child, who keeps the range store and the journal of an installation without
// children), a name and one of the mascot's pictures, 1 to pictureCount.
struct Child {
    static constexpr int pictureCount = 10;

    int id = 0;
    QString name;
    int picture = 1;
    // Removed with the history kept: shown nowhere, still named in exports.
    bool keptAside = false;
};
