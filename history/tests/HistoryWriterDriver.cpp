// Writes answers into a journal from a process of its own, for the tests that
// need one: a killed writer, a full disk, two writers at once, and a
// read-only file checked by an unprivileged user.
//
//   HistoryWriterDriver write FILE COUNT [kill] [limit BYTES]
//       Records COUNT answers in a new session and prints "written N status S".
//       kill: raises SIGKILL after the last one. limit: caps the size of any
//       file written (RLIMIT_FSIZE, SIGXFSZ ignored) after the session began,
//       and writes until the store refuses.
//   HistoryWriterDriver read-only FOLDER
//       Makes a journal of three answers in FOLDER, takes away its write
//       permission and checks that it is still read and never written.
//   HistoryWriterDriver side-files FOLDER
//       Makes a journal of 42 answers in FOLDER and takes away its write
//       permission; checks that opening it leaves no side file that a writer
//       could not use, that side files left so by another program (a plain
//       read-only connection) do not stop the journal once its permission is
//       back, and that it is then read whole and written again.

#include "HistoryStore.h"
#include "JournalSamples.h"

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace {

int fail(const char *what) {
    std::fprintf(stderr, "HistoryWriterDriver: %s\n", what);
    return 1;
}

int write(const QStringList &args) {
    const QString file = args.value(0);
    const int count = args.value(1).toInt();
    const bool kill = args.contains(QStringLiteral("kill"));
    const qsizetype limitAt = args.indexOf(QStringLiteral("limit"));

    HistoryStore store(file);
    const auto session = store.beginSession(JournalSamples::morning(), SessionCause::ProgramStart,
                                            DrillRanges::defaults());
    if (!session) {
        return fail(qPrintable(store.problem()));
    }
    if (limitAt >= 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t bytes = args.value(limitAt + 1).toULongLong();
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return fail("setrlimit refused");
        }
    }
    int written = 0;
    HistoryStore::Status status = HistoryStore::Status::Ok;
    while (written < count) {
        status = store.recordAnswer(JournalSamples::answer(*session, written));
        if (status != HistoryStore::Status::Ok) {
            break;
        }
        ++written;
    }
    std::printf("written %d status %d\n", written, static_cast<int>(status));
    std::fflush(stdout);
    if (kill) {
        std::raise(SIGKILL);
    }
    return status == HistoryStore::Status::Ok || limitAt >= 0 ? 0 : 1;
}

QByteArray contents(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

// A journal at file of one session with count answers, then made read-only to its
// owner; non-zero after saying why it could not be.
int keepAnswersReadOnly(const QString &file, int count) {
    {
        HistoryStore store(file);
        const auto session = store.beginSession(
            JournalSamples::morning(), SessionCause::ProgramStart, DrillRanges::defaults());
        if (!session) {
            return fail(qPrintable(store.problem()));
        }
        for (int n = 0; n < count; ++n) {
            store.recordAnswer(JournalSamples::answer(*session, n));
        }
    }
    if (!QFile::setPermissions(file, QFileDevice::ReadOwner)) {
        return fail("could not take away the write permission");
    }
    return 0;
}

int readOnly(const QString &folder) {
    const QString file = folder + QStringLiteral("/history.sqlite");
    if (const int failed = keepAnswersReadOnly(file, 3); failed != 0) {
        return failed;
    }
    const QByteArray before = contents(file);
    HistoryStore store(file);
    if (store.status() != HistoryStore::Status::ReadOnly || store.problem().isEmpty()) {
        return fail("the read-only file was not reported as such");
    }
    if (store.sessions().size() != 1 || store.entries(store.sessions().front().id).size() != 3) {
        return fail("the read-only file could not be read");
    }
    if (store.recordAnswer(JournalSamples::answer(1, 9)) != HistoryStore::Status::ReadOnly ||
        store.beginSession(JournalSamples::morning(), SessionCause::Reset,
                           DrillRanges::defaults()) ||
        store.setEnabled(false) != HistoryStore::Status::ReadOnly ||
        store.erase() != HistoryStore::Status::ReadOnly) {
        return fail("a write to the read-only file was not refused");
    }
    if (contents(file) != before) {
        return fail("the read-only file was changed");
    }
    return 0;
}

std::size_t entryCount(HistoryStore &store) {
    std::size_t count = 0;
    for (const JournalSession &session : store.sessions()) {
        count += store.entries(session.id).size();
    }
    return count;
}

// The side files in folder that the owner could not write.
QStringList unwritableSideFiles(const QString &folder) {
    QStringList found;
    for (const QFileInfo &info : QDir(folder).entryInfoList(
             {QStringLiteral("*-wal"), QStringLiteral("*-shm")}, QDir::Files | QDir::Hidden)) {
        if (!info.isWritable()) {
            found << info.fileName();
        }
    }
    return found;
}

int sideFiles(const QString &folder) {
    const QString file = folder + QStringLiteral("/history.sqlite");
    if (const int failed = keepAnswersReadOnly(file, 42); failed != 0) {
        return failed;
    }
    {
        HistoryStore store(file);
        if (store.status() != HistoryStore::Status::ReadOnly || entryCount(store) != 42) {
            return fail("the read-only journal was not read whole");
        }
    }
    if (!unwritableSideFiles(folder).isEmpty()) {
        return fail(qPrintable(QStringLiteral("reading the read-only journal left %1")
                                   .arg(unwritableSideFiles(folder).join(QStringLiteral(", ")))));
    }
    // Another program's plain read-only connection leaves side files it cannot write.
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("SELECT count(*) FROM answers"))) {
            return fail("another program could not read the read-only journal");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    const bool leftSome = !unwritableSideFiles(folder).isEmpty();
    if (!QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return fail("could not give the write permission back");
    }
    HistoryStore store(file);
    if (store.status() != HistoryStore::Status::Ok || entryCount(store) != 42) {
        return fail(qPrintable(QStringLiteral("once writable again, the journal was not read "
                                              "whole: %1")
                                   .arg(store.problem())));
    }
    const auto session =
        store.beginSession(JournalSamples::morning(), SessionCause::Reset, DrillRanges::defaults());
    if (!session ||
        store.recordAnswer(JournalSamples::answer(*session, 0)) != HistoryStore::Status::Ok ||
        entryCount(store) != 43) {
        return fail("once writable again, the journal was not written");
    }
    std::printf("side files of another program %s\n", leftSome ? "mended" : "never made");
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const QString command = args.value(0);
    if (!args.isEmpty()) {
        args.removeFirst();
    }
    if (command == QStringLiteral("write") && args.size() >= 2) {
        return write(args);
    }
    if (command == QStringLiteral("read-only") && args.size() == 1) {
        return readOnly(args.value(0));
    }
    if (command == QStringLiteral("side-files") && args.size() == 1) {
        return sideFiles(args.value(0));
    }
    return fail("usage: write FILE COUNT [kill] [limit BYTES] | read-only FOLDER | side-files "
                "FOLDER");
}
