#pragma once

#include "JournalStore.h"

#include <QString>
#include <QStringList>

#include <memory>

// Opens the practice journal through the journal's SQLite library, loaded at
// the first call rather than when the program starts. A program that links the
// history code (the progress window, the tests) has the library on its run path;
// the game finds it beside its executable in a build, or in the program's own
// library folder once installed.
namespace JournalStoreLibrary {

// The library's file name, as the build makes it and the package installs it.
inline constexpr char fileName[] = "libabacuro_history.so";
// The function by which the library makes a store: the file at the path given,
// or the user's own when the path is empty. The caller owns what it returns.
inline constexpr char makerName[] = "abacuro_make_journal_store";
using Maker = JournalStore *(*)(const QString &filePath, JournalStore::Access access);

// Where the library is looked for, in this order, when it is not loaded yet:
// beside the executable, then in the installed program's library folder. The
// program's library path comes after them.
QStringList defaultFolders();

// The store at filePath (the user's own when it is empty), or nullptr with the
// reason in *error when the library cannot be loaded.
std::unique_ptr<JournalStore> open(const QString &filePath, QString *error,
                                   const QStringList &folders = defaultFolders(),
                                   JournalStore::Access access = JournalStore::Access::ToWrite);

} // namespace JournalStoreLibrary
