#pragma once

#include "JournalStore.h"

#include <QString>

// Writes the journal's CSV export into the file at a path, as the command line and the
// progress window do: aside first and put in place only when there is something to
// keep, so that a failed export leaves an earlier file of that name as it was; a new
// file is readable by its owner only, as the journal is.
namespace JournalExportFile {

struct Outcome {
    JournalStore::Export exported; // what the export came to; Failed when the file failed
    QString fileError;             // why the file could not be written; empty when it was
};

Outcome write(JournalStore &store, const QString &path,
              const JournalStore::ExportChoice &choice = {});

} // namespace JournalExportFile
