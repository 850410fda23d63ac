/*
 * Streams an export into a QSaveFile, which replaces the file at the path at commit.
 */
#include "JournalExportFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace JournalExportFile {

Outcome write(JournalStore &store, const QString &path, const JournalStore::ExportChoice &choice) {
    Outcome outcome;
    // Asked before anything is written, since the owner-only permissions are set for a new file
    // alone.
    const bool isNew = !QFileInfo::exists(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        (isNew && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))) {
        outcome.fileError = file.errorString();
        return outcome;
    }
    outcome.exported = store.exportRows(file, choice);
    // A Partial export is committed just as a Whole one is.
    if (outcome.exported.result == JournalStore::Export::Result::Failed) {
        file.cancelWriting();
    } else if (!file.commit()) {
        outcome.exported.result = JournalStore::Export::Result::Failed;
        outcome.fileError = file.errorString();
    }
    return outcome;
}

} // namespace JournalExportFile
