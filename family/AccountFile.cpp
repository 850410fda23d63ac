/*
 * Names the account's folder and replaces files through QSaveFile, which puts the new content in
 * place of the old only on commit.
 */
#include "AccountFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace AccountFile {

QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Abacuro");
}

Written writeWhole(const QString &path, const QByteArray &bytes, QString *why) {
    const bool folderMade = QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Permissions are set before the first byte goes in, and a short write never reaches commit.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (written) {
        return Written::Whole;
    }
    if (why) {
        *why = file.errorString();
    }
    // A folder that could not be made is reported only once the writing has failed too.
    return folderMade ? Written::Failed : Written::NoFolder;
}

} // namespace AccountFile
