#include "ClassShippingLibrary.h"

#include "ClassFile.h"
#include "JournalStoreLibrary.h"

#include <cstdio>

#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace ClassShippingLibrary {

namespace {

void *loadedLibrary(const QStringList &folders) {
    if (void *handle = ::dlopen(fileName, RTLD_NOW | RTLD_NOLOAD)) {
        return handle;
    }
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(fileName));
        if (QFile::exists(path)) {
            if (void *handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW)) {
                return handle;
            }
            std::fprintf(stderr, "Class: %s\n", ::dlerror());
        }
    }
    return ::dlopen(fileName, RTLD_NOW);
}

} // namespace

std::unique_ptr<ClassShipping> start(int child, const QString &journalPath) {
    return start(ClassFile::defaultPath(child), journalPath, child,
                 JournalStoreLibrary::defaultFolders());
}

std::unique_ptr<ClassShipping> start(const QString &classFile, const QString &journalPath,
                                     int child, const QStringList &folders) {
    if (!QFile::exists(classFile)) {
        return nullptr;
    }
    void *library = loadedLibrary(folders);
    const auto make = library ? reinterpret_cast<Maker>(::dlsym(library, makerName)) : nullptr;
    if (!make) {
        const char *reason = ::dlerror();
        std::fprintf(stderr, "Class: the class library cannot be loaded: %s\n",
                     reason ? reason : fileName);
        return nullptr;
    }
    return std::unique_ptr<ClassShipping>(make(classFile, journalPath, child));
}

} // namespace ClassShippingLibrary
