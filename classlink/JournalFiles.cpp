#include "JournalFiles.h"

#include <QFile>

#include <sys/stat.h>

namespace JournalFiles {

namespace {

// The size, the time of the last change in nanoseconds and the inode of a file.
bool statOf(const QString &path, std::int64_t &size, std::int64_t &changedNs,
            std::uint64_t *inode = nullptr) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    size = status.st_size;
    changedNs =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    if (inode) {
        *inode = status.st_ino;
    }
    return true;
}

} // namespace

Signature signatureOf(const QString &path) {
    Signature signature;
    statOf(path, signature.fileSize, signature.fileChangedNs, &signature.fileInode);
    statOf(path + QStringLiteral("-wal"), signature.logSize, signature.logChangedNs);
    return signature;
}

} // namespace JournalFiles
