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

#include "HistoryStore.h"
#include "JournalSamples.h"

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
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

int readOnly(const QString &folder) {
    const QString file = folder + QStringLiteral("/history.sqlite");
    {
        HistoryStore store(file);
        const auto session = store.beginSession(
            JournalSamples::morning(), SessionCause::ProgramStart, DrillRanges::defaults());
        if (!session) {
            return fail(qPrintable(store.problem()));
        }
        for (int n = 0; n < 3; ++n) {
            store.recordAnswer(JournalSamples::answer(*session, n));
        }
    }
    if (!QFile::setPermissions(file, QFileDevice::ReadOwner)) {
        return fail("could not take away the write permission");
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
    return fail("usage: write FILE COUNT [kill] [limit BYTES] | read-only FOLDER");
}
