/*
 * Makes a HistoryStore the caller owns; an empty path means the default file.
 */
#include "HistoryStoreMaker.h"

#include "HistoryStore.h"

JournalStore *abacuro_make_journal_store(const QString &filePath, JournalStore::Access access) {
    return new HistoryStore(filePath.isEmpty() ? HistoryStore::defaultFilePath() : filePath,
                            access);
}
