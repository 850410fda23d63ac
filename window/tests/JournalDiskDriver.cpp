// The drill window in a process of its own, started with its journal on a full
// disk, for the test that then frees the disk during play.
//
//   window_journal_disk_driver FOLDER BEFORE AFTER
//       Mounts a small tmpfs on FOLDER in a mount namespace of the process's own
//       and fills it up to a few kilobytes; where the machine does not allow that,
//       caps the size of every file the process writes instead (RLIMIT_FSIZE, with
//       SIGXFSZ ignored). Puts the journal there (XDG_DATA_HOME), shows the window,
//       answers BEFORE additions with real key events once the journal has tried
//       the full disk, frees the disk (removes the filling, or lifts the cap),
//       answers AFTER more, waits until the journal reports every answer written,
//       reads the file back and prints "written N, M in the file, on tmpfs" (or
//       "under a file-size cap") and exits 0. Exits 1 if the journal does not get
//       there.

#include "DrillWindowDriver.h"
#include "HistoryStore.h"
#include "PrivateMounts.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>

namespace {

// The size of the disk and the room left on it when the game starts: too little to
// make the journal's tables, enough for its empty file.
constexpr int diskKb = 2048;
constexpr qint64 roomLeft = 36 * 1024;
// The cap on each file instead, as small.
constexpr rlim_t capBytes = 36 * 1024;

bool setCap(rlim_t bytes) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return false;
    }
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: window_journal_disk_driver FOLDER BEFORE AFTER\n");
        return 1;
    }
    const QString folder = QFile::decodeName(argv[1]);
    const int before = std::atoi(argv[2]);
    const int after = std::atoi(argv[3]);
    const QString filling = folder + QStringLiteral("/filling");
    // Before any thread is started: a mount namespace is the whole process's.
    const bool onTmpfs = PrivateMounts::enter() && PrivateMounts::mountSmallDisk(folder, diskKb) &&
                         PrivateMounts::fill(folder, filling, roomLeft);
    if (!onTmpfs) {
        std::signal(SIGXFSZ, SIG_IGN);
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/data")));

    QApplication application(argc, argv);
    QApplication::setApplicationName(historyApplicationName);
    frmAbacuro window;
    // The cap comes after the window's own start, which writes nothing of the journal's.
    if (!onTmpfs && !setCap(capBytes)) {
        std::fprintf(stderr, "neither a tmpfs nor a file-size cap could be had\n");
        return 1;
    }
    if (!DrillWindowDriver::showAndOpenJournal(window)) {
        std::fprintf(stderr, "no window on screen\n");
        return 1;
    }
    JournalWriter &writer = window.journalWriter();
    // Until the journal has tried the full disk and either kept or given up what it had.
    const QDeadlineTimer tried(10000);
    while (!tried.hasExpired() && writer.status() != JournalStatus::DiskFull &&
           !(QFile::exists(HistoryStore::defaultFilePath()) && writer.pending() == 0)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    DrillWindowDriver::startAdding(window, 1, 9);
    for (int n = 0; n < before; ++n) {
        DrillWindowDriver::type(window, DrillWindowDriver::answerDigits(window, n % 2 == 1) + "\r");
    }
    if (onTmpfs ? !QFile::remove(filling) : !setCap(RLIM_INFINITY)) {
        std::fprintf(stderr, "the disk could not be freed\n");
        return 1;
    }
    for (int n = 0; n < after; ++n) {
        DrillWindowDriver::type(window, DrillWindowDriver::answerDigits(window, n % 2 == 1) + "\r");
    }
    if (!DrillWindowDriver::waitForAnswersWritten(window, before + after, 20000)) {
        std::fprintf(stderr, "the journal wrote %lld of %d answers\n",
                     static_cast<long long>(writer.answersWritten()), before + after);
        return 1;
    }
    writer.flush(10000);
    HistoryStore kept(HistoryStore::defaultFilePath());
    std::size_t inFile = 0;
    for (const JournalSession &session : kept.sessions()) {
        inFile += kept.entries(session.id).size();
    }
    std::printf("written %lld, %zu in the file, %s\n",
                static_cast<long long>(writer.answersWritten()), inFile,
                onTmpfs ? "on tmpfs" : "under a file-size cap");
    return 0;
}
