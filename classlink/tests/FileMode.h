#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// A file's permission bits as the system keeps them (0600 for the owner's alone); 0 when
// it cannot be read.
inline unsigned fileMode(const QString &path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}
