#pragma once

#include <QString>

// Mounts of the process's own, for the tests of a full disk and a read-only folder: a
// mount namespace (Linux) that ends with the process, so that nothing of it is left on
// the machine. Only root may have one; elsewhere enter() says no and the tests take
// another way (a cap on the size of files, permissions).
namespace PrivateMounts {

// Makes the process's mounts its own. Call it first in main(), before any thread is
// started (a namespace is the whole process's); false where it is not allowed.
bool enter();
// Whether enter() succeeded.
bool entered();
// A tmpfs of sizeKb kilobytes on folder, which must exist.
bool mountSmallDisk(const QString &folder, int sizeKb);
// Fills the disk of folder with the file filling until roomLeft bytes or fewer are left.
bool fill(const QString &folder, const QString &filling, qint64 roomLeft);
// Makes the mount on folder read-only, to root too.
bool makeReadOnly(const QString &folder);
bool unmount(const QString &folder);

} // namespace PrivateMounts
