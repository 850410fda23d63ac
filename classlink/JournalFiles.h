#pragma once

#include <QString>

#include <cstdint>

// The journal's file and its write-ahead log as the disk has them: a commit changes the
// size or the modification time of one of them.
namespace JournalFiles {

struct Signature {
    std::int64_t fileSize = -1;
    std::int64_t fileChangedNs = 0;
    std::int64_t logSize = -1;
    std::int64_t logChangedNs = 0;
    std::uint64_t fileInode = 0; // a file made anew is another
    friend bool operator==(const Signature &, const Signature &) = default;
};

// Of the journal at path; -1 sizes for files that are not there.
Signature signatureOf(const QString &path);

} // namespace JournalFiles
