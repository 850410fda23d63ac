#include "JournalStoreLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace JournalStoreLibrary {

namespace {

QString lastLoadError() {
    const char *reason = ::dlerror();
    return reason ? QString::fromLocal8Bit(reason) : QString();
}

// The library, loaded once and kept for the rest of the run: the stores it
// makes carry its code.
void *loadedLibrary(const QStringList &folders, QString *error) {
    // Already in the process, linked in or loaded before.
    if (void *handle = ::dlopen(fileName, RTLD_NOW | RTLD_NOLOAD)) {
        return handle;
    }
    QStringList reasons;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(fileName));
        if (!QFile::exists(path)) {
            continue;
        }
        if (void *handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW)) {
            return handle;
        }
        reasons << lastLoadError();
    }
    // On the program's own library path (a test's run path in a build).
    if (void *handle = ::dlopen(fileName, RTLD_NOW)) {
        return handle;
    }
    if (error) {
        *error = reasons.isEmpty()
                     ? QStringLiteral("%1 was found neither in %2 nor on the library path.")
                           .arg(QString::fromLatin1(fileName), folders.join(QStringLiteral(", ")))
                     : reasons.join(QStringLiteral("; "));
    }
    return nullptr;
}

} // namespace

QStringList defaultFolders() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.path(),
            QDir::cleanPath(programFolder.filePath(QStringLiteral(ABACURO_LIBRARY_FROM_PROGRAM)))};
}

std::unique_ptr<JournalStore> open(const QString &filePath, QString *error,
                                   const QStringList &folders, JournalStore::Access access) {
    void *library = loadedLibrary(folders, error);
    if (!library) {
        return nullptr;
    }
    const auto make = reinterpret_cast<Maker>(::dlsym(library, makerName));
    if (!make) {
        if (error) {
            *error = lastLoadError();
        }
        return nullptr;
    }
    return std::unique_ptr<JournalStore>(make(filePath, access));
}

} // namespace JournalStoreLibrary
