/*
 * Turns a child's class file into running shipping: the short start fills in the default paths,
 * the long one loads the library, finds the maker by name and owns what it returns.
 */
#include "ClassShippingLibrary.h"

#include "ClassFile.h"
#include "JournalStoreLibrary.h"
#include "ProgramLibrary.h"

#include <cstdio>

#include <QFile>

namespace ClassShippingLibrary {

std::unique_ptr<ClassShipping> start(int child, const QString &journalPath) {
    return start(ClassFile::defaultPath(child), journalPath, child,
                 JournalStoreLibrary::defaultFolders());
}

std::unique_ptr<ClassShipping> start(const QString &classFile, const QString &journalPath,
                                     int child, const QStringList &folders) {
    if (!QFile::exists(classFile)) {
        return nullptr;
    }
    QString error;
    void *library = ProgramLibrary::load(fileName, folders, &error);
    // Nothing checks this cast, so Maker must keep the very signature of the exported function.
    const auto make =
        library ? reinterpret_cast<Maker>(ProgramLibrary::symbol(library, makerName, &error))
                : nullptr;
    if (!make) {
        std::fprintf(stderr, "Class: the class library cannot be loaded: %s\n", qPrintable(error));
        return nullptr;
    }
    return std::unique_ptr<ClassShipping>(make(classFile, journalPath, child));
}

} // namespace ClassShippingLibrary
