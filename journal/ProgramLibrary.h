#pragma once

#include <QString>
#include <QStringList>

// Loads one of the program's own shared libraries, which the programs load only when
// they first need them, and finds a symbol in it.
namespace ProgramLibrary {

// The library called fileName, loaded once and kept for the rest of the run: one already
// in the process, else the first in folders that loads, else one on the library path (a
// test's run path in a build). Nullptr, with the reason in *error, when none loads.
void *load(const char *fileName, const QStringList &folders, QString *error);

// The symbol in library, or nullptr with the reason in *error.
void *symbol(void *library, const char *name, QString *error);

} // namespace ProgramLibrary
