#include "HistoryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString fileName = QStringLiteral("history.sqlite");

// SQLite's side files: the write-ahead log and its index.
const QStringList sideSuffixes = {QStringLiteral("-wal"), QStringLiteral("-shm")};

// Whether an error of the system means that the disk refused to store more.
bool diskRefused(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Makes the missing folders of a path readable by their owner only.
bool makeFolder(const QString &folder) {
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    const QString parent = QFileInfo(folder).path();
    if (parent != folder && !makeFolder(parent)) {
        return false;
    }
    return ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) == 0 || errno == EEXIST;
}

} // namespace

QString HistoryFile::defaultPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A relative XDG_DATA_HOME is to be ignored, as the XDG base-directory rule says; Qt
    // takes it as it stands, below the current folder.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!dataHome.isEmpty() && QDir::isRelativePath(dataHome) && folder.startsWith(dataHome)) {
        folder = QDir::homePath() + QStringLiteral("/.local/share") + folder.mid(dataHome.size());
    }
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + fileName;
}

JournalStatus HistoryFile::prepare(QString *detail) const {
    if (!makeFolder(QFileInfo(path).path())) {
        *detail = QString::fromLocal8Bit(std::strerror(errno));
        return diskRefused(errno) ? JournalStatus::DiskFull : JournalStatus::CannotOpen;
    }
    if (QFileInfo::exists(path)) {
        return JournalStatus::Ok;
    }
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST) {
            return JournalStatus::Ok; // made meanwhile by another copy of the program
        }
        *detail = QString::fromLocal8Bit(std::strerror(error));
        return diskRefused(error) ? JournalStatus::DiskFull : JournalStatus::CannotOpen;
    }
    const bool made = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return made ? JournalStatus::Ok : JournalStatus::CannotOpen;
}

// The file writable, and SQLite's side files (the log and its index) writable, or
// where missing, makeable in the folder. Side files of the owner's that a read-only
// connection left as read-only as the file was are given their write permission
// back: SQLite makes them with the file's permissions.
bool HistoryFile::mayWrite(bool fileWritable, bool folderWritable) const {
    if (!fileWritable) {
        return false;
    }
    for (const QString &suffix : sideSuffixes) {
        const QFileInfo side(path + suffix);
        if (!side.exists()) {
            if (!folderWritable) {
                return false;
            }
        } else if (!side.isWritable() && (side.ownerId() != ::geteuid() ||
                                          ::chmod(QFile::encodeName(side.filePath()).constData(),
                                                  S_IRUSR | S_IWUSR) != 0)) {
            return false;
        }
    }
    return true;
}

// The shape of every database, a journal cut short by a failing disk or a copy
// excepted: SQLite would take some of these for an empty database and write over them.
bool HistoryFile::hasDatabaseShape() const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return true; // SQLite says what is wrong
    }
    const qint64 size = file.size();
    if (size == 0) {
        return true;
    }
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3", 16))) {
        return false;
    }
    int pageSize =
        (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    if (pageSize == 1) {
        pageSize = 65536;
    }
    return pageSize >= 512 && (pageSize & (pageSize - 1)) == 0 && size % pageSize == 0;
}

// To history.sqlite.damaged-2026-12-22T081503 beside it. Never deletes it.
QString HistoryFile::setAside(QString *detail) const {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    }
    if (!QFile::rename(path, aside)) {
        *detail = QStringLiteral("could not rename it to %1").arg(aside);
        return {};
    }
    for (const QString &suffix : sideSuffixes) {
        if (QFileInfo::exists(path + suffix)) {
            QFile::rename(path + suffix, aside + suffix);
        }
    }
    return aside;
}

QStringList HistoryFile::setAsideFiles() const {
    const QFileInfo journal(path);
    QStringList found;
    const QFileInfoList files =
        QDir(journal.path())
            .entryInfoList({journal.fileName() + QStringLiteral(".damaged-*")},
                           QDir::Files | QDir::Hidden, QDir::Name | QDir::Reversed);
    for (const QFileInfo &file : files) {
        if (!std::any_of(sideSuffixes.begin(), sideSuffixes.end(),
                         [&](const QString &suffix) { return file.fileName().endsWith(suffix); })) {
            found << file.filePath();
        }
    }
    return found;
}
