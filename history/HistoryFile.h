#pragma once

#include "JournalStatus.h"

#include <QString>
#include <QStringList>

#include <utility>

// The journal's file on the disk, apart from what is in it: where it lies, its
// folder and its permissions (the owner's alone), and a damaged file set aside
// beside it. Internal to the history library.
class HistoryFile {
public:
    explicit HistoryFile(QString path) : path(std::move(path)) {}

    // history.sqlite in the user's application data folder (XDG_DATA_HOME, unless
    // it is relative, and the application's name); empty when there is none.
    static QString defaultPath();

    // Makes the folder and an empty file, readable and writable by the owner only,
    // before SQLite sees it: SQLite would make it with the umask's permissions.
    // Ok when the file is there, else DiskFull or CannotOpen with the system's
    // words in *detail.
    JournalStatus prepare(QString *detail) const;
    // Whether this program may change the file, given whether the file and its folder
    // are writable (see the definition).
    bool mayWrite(bool fileWritable, bool folderWritable) const;
    // Empty, or SQLite's header and whole pages.
    bool hasDatabaseShape() const;
    // Renames the file with its write-ahead files to a name beside it and returns that
    // name; empty, with the reason in *detail, when it could not be renamed.
    QString setAside(QString *detail) const;
    // The files set aside beside this one, by this program or an earlier one, newest
    // first.
    QStringList setAsideFiles() const;

private:
    QString path;
};
