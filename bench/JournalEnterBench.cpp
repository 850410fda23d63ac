// How long the drill window takes to handle Enter and repaint, with the
// practice journal writing every answer into a real file: from the key to
// the repainted picMain, in process on the offscreen platform. Runs once
// with the file to itself and once with a second writer holding the file's
// write lock most of the time, as another game on the same account would.
// Prints the median, the 99th percentile and the worst of each (goals:
// median under 2 ms, 99th percentile under 5 ms), and how long after Enter
// an answer is committed. Run:
// QT_QPA_PLATFORM=offscreen <build>/bench/bench_journal_enter [presses]

#include "DrillWindowDriver.h"
#include "HistoryStore.h"
#include "PaintCounter.h"
#include "PrivateUserFolders.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

namespace {

// Another writer of the journal file on a thread of its own: it takes the
// write lock, keeps it for holdMs, lets go for gapMs, and again.
class BusyWriter {
public:
    static constexpr int holdMs = 20;
    static constexpr int gapMs = 5;

    explicit BusyWriter(const QString &file) : thread([this, file] { run(file); }) {}
    ~BusyWriter() {
        stop = true;
        thread.join();
    }
    int commits() const { return done.load(); }

private:
    void run(const QString &file) {
        const QString name = QStringLiteral("bench-busy-writer");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            if (db.open()) {
                QSqlQuery query(db);
                while (!stop) {
                    query.exec(QStringLiteral("BEGIN IMMEDIATE"));
                    query.exec(QStringLiteral("INSERT INTO options (name, value) VALUES "
                                              "('bench', '1') ON CONFLICT (name) DO UPDATE SET "
                                              "value = value + 1"));
                    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                    if (query.exec(QStringLiteral("COMMIT"))) {
                        ++done;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
                }
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

    std::atomic<bool> stop{false};
    std::atomic<int> done{0};
    std::thread thread;
};

// Answers presses additions, three right and one wrong in turn; each Enter
// is timed from the key to the repainted picMain.
std::vector<double> timeEnters(frmAbacuro &window, int presses) {
    PaintCounter counter;
    QWidget *surface = DrillWindowDriver::picMain(window);
    surface->installEventFilter(&counter);
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(presses));
    QElapsedTimer clock;
    for (int i = 0; i < presses; ++i) {
        DrillWindowDriver::type(window, DrillWindowDriver::answerDigits(window, i % 4 != 3));
        QCoreApplication::processEvents();
        const int paintsBefore = counter.paints;
        clock.start();
        QTest::keyClick(surface, Qt::Key_Return);
        while (counter.paints == paintsBefore) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        micros.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
    }
    surface->removeEventFilter(&counter);
    return micros;
}

// The moment in which a killed game loses an answer: from Enter to the
// journal's report that the answer is committed, one answer at a time.
std::vector<double> timeCommits(frmAbacuro &window, int answers, int &committedByReturn) {
    QWidget *surface = DrillWindowDriver::picMain(window);
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(answers));
    QElapsedTimer clock;
    for (int i = 0; i < answers; ++i) {
        DrillWindowDriver::type(window, DrillWindowDriver::answerDigits(window, true));
        QCoreApplication::processEvents();
        const qint64 written = window.journalWriter().answersWritten();
        clock.start();
        QTest::keyClick(surface, Qt::Key_Return);
        if (window.journalWriter().answersWritten() > written) {
            ++committedByReturn;
        }
        while (window.journalWriter().answersWritten() == written) {
            std::this_thread::yield();
        }
        micros.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
    }
    return micros;
}

void print(const char *what, std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    std::printf("%s, %zu presses: median %.1f us, p99 %.1f us, worst %.1f us\n", what,
                micros.size(), at(0.5), at(0.99), micros.back());
}

} // namespace

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    QApplication::setApplicationName(historyApplicationName);
    const int presses = argc > 1 ? std::max(100, std::atoi(argv[1])) : 2000;

    frmAbacuro window;
    if (!DrillWindowDriver::showAndOpenJournal(window)) {
        std::fprintf(stderr, "the window or its journal did not open\n");
        return 1;
    }
    window.timer()->stop(); // no clock repaints in the middle of a press
    DrillWindowDriver::startAdding(window, 10, 99);
    QCoreApplication::processEvents();
    auto &writer = window.journalWriter();
    writer.flush(10000);

    print("Enter handled and repainted, journal on a real file", timeEnters(window, presses));
    writer.flush(10000);
    std::printf("  answers written: %lld\n", static_cast<long long>(writer.answersWritten()));

    int committedByReturn = 0;
    const int commitAnswers = presses / 4;
    print("Enter to the answer committed in the file",
          timeCommits(window, commitAnswers, committedByReturn));
    std::printf("  committed by the time Enter had been handled: %d of %d\n", committedByReturn,
                commitAnswers);

    const qint64 before = writer.answersWritten();
    std::vector<double> busy;
    int busyCommits = 0;
    {
        BusyWriter other(HistoryStore::defaultFilePath());
        busy = timeEnters(window, presses);
        busyCommits = other.commits();
    }
    print("Enter handled and repainted, a second writer holding the file busy", busy);
    writer.flush(30000);
    std::printf("  the second writer held the lock %d ms of every %d (%d commits); answers "
                "written meanwhile and after: %lld of %d\n",
                BusyWriter::holdMs, BusyWriter::holdMs + BusyWriter::gapMs, busyCommits,
                static_cast<long long>(writer.answersWritten() - before), presses);
    return 0;
}
