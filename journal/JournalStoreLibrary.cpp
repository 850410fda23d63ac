/*
 * Loads the journal's library, looks up its maker function and hands the store it makes to the
 * caller as a unique_ptr.
 */
#include "JournalStoreLibrary.h"

#include "ProgramLibrary.h"

#include <QCoreApplication>
#include <QDir>

namespace JournalStoreLibrary {

QStringList defaultFolders() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.path(),
            QDir::cleanPath(programFolder.filePath(QStringLiteral(ABACURO_LIBRARY_FROM_PROGRAM)))};
}

std::unique_ptr<JournalStore> open(const QString &filePath, QString *error,
                                   const QStringList &folders, JournalStore::Access access) {
    // The stores the library makes carry its code, so it stays loaded.
    void *library = ProgramLibrary::load(fileName, folders, error);
    // The cast is unchecked, so Maker must match the library's function exactly. Without a library
    // the lookup is skipped, and error keeps the reason for the failed load.
    const auto make =
        library ? reinterpret_cast<Maker>(ProgramLibrary::symbol(library, makerName, error))
                : nullptr;
    if (!make) {
        return nullptr;
    }
    return std::unique_ptr<JournalStore>(make(filePath, access));
}

} // namespace JournalStoreLibrary
