/*
 * Wraps the system's dynamic loader: load() goes from a copy already in the process, through the
 * given folders, to the loader's own search, and symbol() looks a name up in the handle that
 * load() returned.
 */
#include "ProgramLibrary.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace ProgramLibrary {

namespace {

// dlerror() hands out the latest failure once and then forgets it, so call this right after the
// dlopen() or dlsym() that failed.
QString lastLoadError() {
    const char *reason = ::dlerror();
    return reason ? QString::fromLocal8Bit(reason) : QString();
}

} // namespace

void *load(const char *fileName, const QStringList &folders, QString *error) {
    // Already in the process, linked in or loaded before.
    if (void *handle = ::dlopen(fileName, RTLD_NOW | RTLD_NOLOAD)) {
        return handle;
    }
    QStringList reasons;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(fileName));
        if (!QFile::exists(path)) {
            continue;
        }
        if (void *handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW)) {
            return handle;
        }
        reasons << lastLoadError();
    }
    // On the program's own library path (a test's run path in a build).
    if (void *handle = ::dlopen(fileName, RTLD_NOW)) {
        return handle;
    }
    // Reasons gathered from files that exist but did not load win over the general message; the
    // last dlopen()'s own reason is not reported.
    if (error) {
        *error = reasons.isEmpty()
                     ? QStringLiteral("%1 was found neither in %2 nor on the library path.")
                           .arg(QString::fromLatin1(fileName), folders.join(QStringLiteral(", ")))
                     : reasons.join(QStringLiteral("; "));
    }
    return nullptr;
}

void *symbol(void *library, const char *name, QString *error) {
    void *found = ::dlsym(library, name);
    if (!found && error) {
        *error = lastLoadError();
    }
    return found;
}

} // namespace ProgramLibrary
