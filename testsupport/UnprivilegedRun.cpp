/*
 * Makes a temporary folder and, for root, a way to run a program from it as the user nobody. The
 * constructor works in steps: choose a base folder, make top and work, find setpriv, hand the
 * folders over, copy the program with its build libraries, then try the switch once. A step that
 * fails sets reason and returns, so callers need to check unavailable() before they use prepare.
 * Later calls tell the two cases apart by setpriv: when it is empty, the current user runs the
 * program directly.
 */
#include "UnprivilegedRun.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Whether every folder on the way to path lets other users pass.
bool othersCanReach(const QString &path) {
    // Climbs one folder at a time: /tmp/a, then /tmp, then /, which ends the loop.
    for (QString folder = QDir::cleanPath(path);; folder = QFileInfo(folder).path()) {
        struct stat info {};
        if (::stat(QFile::encodeName(folder).constData(), &info) != 0 ||
            (info.st_mode & S_IXOTH) == 0) {
            return false;
        }
        if (folder == QStringLiteral("/")) {
            return true;
        }
    }
}

bool own(const QString &path, const passwd &user) {
    return ::chown(QFile::encodeName(path).constData(), user.pw_uid, user.pw_gid) == 0;
}

// The libraries the program loads from outside the system's folders: the build's own.
QStringList buildLibraries(const QString &program) {
    // A failed or slow ldd gives an empty list, and then the program alone is copied.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {program});
    if (!ldd.waitForFinished(20000) || ldd.exitCode() != 0) {
        return {};
    }
    QStringList found;
    // Takes /b/libx.so from a line such as "libx.so => /b/libx.so (0x7f00)"; lines without such a
    // path capture nothing and are skipped.
    const QRegularExpression line(QStringLiteral("=> (/\\S+) \\("));
    for (const QString &text : QString::fromLocal8Bit(ldd.readAllStandardOutput()).split(u'\n')) {
        const QString path = line.match(text).captured(1);
        if (!path.isEmpty() && !path.startsWith(QStringLiteral("/usr/")) &&
            !path.startsWith(QStringLiteral("/lib"))) {
            found << path;
        }
    }
    return found;
}

} // namespace

UnprivilegedRun::UnprivilegedRun(const QString &program) : runnable(program) {
    QString base = QDir::tempPath();
    if (::geteuid() == 0 && !othersCanReach(base)) {
        base = QStringLiteral("/tmp");
    }
    // mkdtemp writes the chosen name over the X's, so the buffer must be writable and is read back
    // afterwards.
    QByteArray pattern = QFile::encodeName(base + QStringLiteral("/abacuro-unprivileged-XXXXXX"));
    if (::mkdtemp(pattern.data()) == nullptr) {
        reason = QStringLiteral("no temporary folder could be made in %1").arg(base);
        return;
    }
    top = QFile::decodeName(pattern);
    work = top + QStringLiteral("/work");
    if (!QDir().mkdir(work)) {
        reason = QStringLiteral("%1 could not be made").arg(work);
        return;
    }
    if (::geteuid() != 0) {
        return; // the current user is stopped by permissions already
    }
    const passwd *nobody = ::getpwnam("nobody");
    setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (nobody == nullptr || setpriv.isEmpty()) {
        reason = QStringLiteral("running as root without setpriv or a user 'nobody', so no user "
                                "is left whom permissions stop");
        return;
    }
    if (!othersCanReach(base)) {
        reason = QStringLiteral("the user 'nobody' cannot reach %1").arg(base);
        return;
    }
    // Clearing the groups matters because root's extra groups would otherwise stay and could still
    // open files. The final -- keeps setpriv from taking the program's options as its own.
    dropTo = {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
              QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
              QStringLiteral("--")};
    bin = top + QStringLiteral("/bin");
    // The user's own folder, which root's copies and the user's files go into.
    if (::chmod(QFile::encodeName(top).constData(), 0700) != 0 || !own(top, *nobody) ||
        !own(work, *nobody) || !QDir().mkdir(bin) || !copyProgram(program)) {
        if (reason.isEmpty()) {
            reason = QStringLiteral("the folder of the user 'nobody' could not be prepared");
        }
        return;
    }
    QProcess check;
    // setpriv can be installed and yet not be allowed to switch users, as in some containers, so a
    // harmless command is tried first.
    check.start(setpriv, dropTo + QStringList{QStringLiteral("true")});
    if (!check.waitForFinished(20000) || check.exitCode() != 0) {
        reason = QStringLiteral("setpriv could not become the user 'nobody'");
    }
}

UnprivilegedRun::~UnprivilegedRun() {
    // An empty path would make QDir mean the current folder, and that would be deleted.
    if (!top.isEmpty()) {
        QDir(top).removeRecursively();
    }
}

bool UnprivilegedRun::copyProgram(const QString &program) {
    // Copies lie side by side under their bare file names, where LD_LIBRARY_PATH finds them.
    // QFile::copy does not overwrite, so two files of one name make this fail.
    for (const QString &file : QStringList{program} + buildLibraries(program)) {
        const QString copy = bin + QLatin1Char('/') + QFileInfo(file).fileName();
        if (!QFile::copy(file, copy) || ::chmod(QFile::encodeName(copy).constData(), 0755) != 0) {
            reason = QStringLiteral("%1 could not be copied for the user 'nobody'").arg(file);
            return false;
        }
    }
    runnable = bin + QLatin1Char('/') + QFileInfo(program).fileName();
    return true;
}

bool UnprivilegedRun::giveToUser(const QString &path) const {
    if (setpriv.isEmpty()) {
        return true;
    }
    const passwd *nobody = ::getpwnam("nobody");
    return nobody != nullptr && own(path, *nobody);
}

void UnprivilegedRun::prepare(QProcess &process, const QStringList &arguments) const {
    if (setpriv.isEmpty()) {
        process.setProgram(runnable);
        process.setArguments(arguments);
        return;
    }
    QProcessEnvironment environment = process.processEnvironment();
    // Setting an environment replaces the inherited one, so an empty one is filled from the
    // system's before variables are added.
    if (environment.isEmpty()) {
        environment = QProcessEnvironment::systemEnvironment();
    }
    const QString libraryPath = environment.value(QStringLiteral("LD_LIBRARY_PATH"));
    // The copies come first. An empty old value adds no colon, since the loader reads an empty
    // entry as the current folder.
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"),
                       libraryPath.isEmpty() ? bin : bin + QLatin1Char(':') + libraryPath);
    // A sanitizer's suppressions in the build tree would be out of the user's reach too.
    const QRegularExpression suppressions(QStringLiteral("(^|:)suppressions=([^:]+)"));
    for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QString variable = QString::fromLatin1(name);
        QString options = environment.value(variable);
        const QRegularExpressionMatch found = suppressions.match(options);
        if (!found.hasMatch()) {
            continue;
        }
        const QString copy = bin + QLatin1Char('/') + variable + QStringLiteral(".supp");
        // prepare may run more than once, and QFile::copy fails when the target exists.
        QFile::remove(copy);
        QFile::copy(found.captured(2), copy);
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadOther | QFileDevice::ReadGroup);
        // Only the path changes: a=1:suppressions=/b/s becomes a=1:suppressions= followed by the
        // copy's path.
        options.replace(found.capturedStart(2), found.capturedLength(2), copy);
        environment.insert(variable, options);
    }
    process.setProcessEnvironment(environment);
    process.setProgram(setpriv);
    process.setArguments(dropTo + QStringList{runnable} + arguments);
}
