// Writes a few weeks of practice, up to today, into the journal where the progress
// window looks for it (the program's data folder: set XDG_DATA_HOME to a folder of the
// test's own), for a test that runs the real window on it.
// Usage: progress_journal_writer
#include "HistoryFixture.h"
#include "HistoryStore.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDate>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(historyApplicationName);
    HistoryStore store;
    if (store.status() != HistoryStore::Status::Ok) {
        std::fprintf(stderr, "cannot write the journal: %s\n", qPrintable(store.problem()));
        return 1;
    }
    HistoryFixture::writeFewWeeks(store, QDate::currentDate());
    return 0;
}
