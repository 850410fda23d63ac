/*
 * Gives the process its own mount namespace, then mounts, fills and locks small disks in it.
 * enter() sets the flag that the mounting calls check first, so without it they return false and
 * leave the machine's mounts alone; fill() works on any folder.
 */
#include "PrivateMounts.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

namespace PrivateMounts {

namespace {

bool isOwn = false;

} // namespace

bool enter() {
    // A new namespace may still share mount events with the old one; making the whole tree private
    // stops later mounts from spreading back.
    isOwn = ::unshare(CLONE_NEWNS) == 0 &&
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return isOwn;
}

bool entered() {
    return isOwn;
}

bool mountSmallDisk(const QString &folder, int sizeKb) {
    const QByteArray options = "size=" + QByteArray::number(sizeKb) + "k";
    return isOwn && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                            options.constData()) == 0;
}

bool fill(const QString &folder, const QString &filling, qint64 roomLeft) {
    const int fd = ::open(QFile::encodeName(filling).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // A page at a time, then a byte at a time for what is left over the room.
    const QByteArray block(4096, 'x');
    struct statvfs disk {};
    bool filled = false;
    while (::statvfs(QFile::encodeName(folder).constData(), &disk) == 0) {
        const qint64 free = static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
        if (free <= roomLeft) {
            filled = true;
            break;
        }
        // With 10000 bytes free and 5000 to leave, 4096 are written; the remaining 904 go byte by
        // byte, measured anew each time.
        const qsizetype size = free - roomLeft >= block.size() ? block.size() : 1;
        if (::write(fd, block.constData(), static_cast<size_t>(size)) != size) {
            // A failed or short write counts as full only when no room was to be left.
            filled = roomLeft == 0;
            break;
        }
    }
    ::close(fd);
    return filled;
}

bool makeReadOnly(const QString &folder) {
    return isOwn && ::mount("none", QFile::encodeName(folder).constData(), nullptr,
                            MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool unmount(const QString &folder) {
    return isOwn && ::umount(QFile::encodeName(folder).constData()) == 0;
}

} // namespace PrivateMounts
