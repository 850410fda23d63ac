#pragma once

#include "JournalStore.h"

#include "abacuro_history_export.h"

class QString;

// The maker that JournalStoreLibrary looks up in the journal's library by its name
// (JournalStoreLibrary::makerName): the library's one exported symbol.
extern "C" ABACURO_HISTORY_EXPORT JournalStore *
abacuro_make_journal_store(const QString &filePath, JournalStore::Access access);
