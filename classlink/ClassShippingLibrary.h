#pragma once

#include "ClassShipping.h"

#include <QString>
#include <QStringList>

#include <memory>

// Starts a child's shipping through the class library, loaded at the first call: the
// game calls it after its first paint, and only when the child has a class file, so
// that neither its start-up nor a game without a class loads Qt SQL or the PostgreSQL
// driver.
namespace ClassShippingLibrary {

inline constexpr char fileName[] = "libabacuro_classlink.so";
inline constexpr char makerName[] = "abacuro_start_class_shipping";
// The class file, the journal (the user's own when empty) and the child whose rows go.
using Maker = ClassShipping *(*)(const QString &classFile, const QString &journalPath, int child);

// The child's shipping, or nullptr when it has no class or the library cannot be loaded
// (said on standard error); the library is looked for in folders first (those of the
// journal's library, by default), then on the library path.
std::unique_ptr<ClassShipping> start(int child, const QString &journalPath = {});
std::unique_ptr<ClassShipping> start(const QString &classFile, const QString &journalPath,
                                     int child, const QStringList &folders);

} // namespace ClassShippingLibrary
