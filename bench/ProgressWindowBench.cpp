// The progress window on a generated history, as the parent meets it: the time
// from opening the store and making the window to its first painted frame on
// the default period, then the time of each switch of the period picker until
// the window has repainted. Each run opens a store and a window of its own.
// Make the file with bench_history_generator, then run:
// QT_QPA_PLATFORM=offscreen <build>/bench/bench_progress_window FILE [--runs N] [--child ID]
// It exits with 3 when a step missed its goal in its slowest run. Showing the
// Sessions page, which lists every session, is timed too, without a goal.
#include "HistoryStore.h"
#include "JournalBenchArguments.h"
#include "PaintCounter.h"
#include "PrivateUserFolders.h"
#include "ProgressWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QWidget>

namespace {

constexpr double openGoalMs = 300;
constexpr double switchGoalMs = 200;
constexpr qint64 giveUpMs = 120000;

// Handles events until a frame of the window has been painted and a further
// pass paints nothing more (a layout settling after the first frame repaints
// once again); the time of the last pass that painted, from `timer`'s start.
// Negative when nothing was painted in time.
double untilPainted(const PaintCounter &counter, const QElapsedTimer &timer) {
    const int before = counter.paints;
    double paintedAt = -1;
    while (timer.elapsed() < giveUpMs) {
        const int seen = counter.paints;
        QCoreApplication::processEvents();
        if (counter.paints != seen) {
            paintedAt = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        } else if (counter.paints != before) {
            return paintedAt;
        }
    }
    return -1;
}

struct Step {
    const char *what;
    double goalMs;         // 0: none, timed to be seen
    ProgressPeriod period; // shown after the step
    std::vector<double> times;
    int answers = 0; // in the period shown

    double median() const {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    double slowest() const { return *std::max_element(times.begin(), times.end()); }
};

// The bytes of the file and of its write-ahead log once that has been moved into the file.
struct FileSizes {
    qint64 file = 0;
    qint64 wal = 0;
};

FileSizes checkpointedSizes(const QString &file) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("bench-checkpoint"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-checkpoint"));
    const QFileInfo wal(file + QStringLiteral("-wal"));
    return {.file = QFileInfo(file).size(), .wal = wal.exists() ? wal.size() : 0};
}

} // namespace

int main(int argc, char **argv) {
    // The window reads nothing of the user's own, but Qt may look for settings.
    const PrivateUserFolders folders;
    QApplication app(argc, argv);
    const JournalBenchArguments arguments = JournalBenchArguments::parse(
        app,
        QStringLiteral("Times the progress window's opening and period switches on a journal."),
        QStringLiteral("Runs."), 7);
    const QString file = arguments.file;
    const int runs = arguments.runs;

    std::vector<Step> steps = {
        {"open on the last 30 days", openGoalMs, ProgressPeriod::LastMonth, {}},
        {"switch to the last 7 days", switchGoalMs, ProgressPeriod::LastWeek, {}},
        {"switch to everything", switchGoalMs, ProgressPeriod::Everything, {}},
        {"switch back to 30 days", switchGoalMs, ProgressPeriod::LastMonth, {}},
        // The sessions are listed only once their page is shown.
        {"show the Sessions page", 0, ProgressPeriod::LastMonth, {}},
    };
    const std::size_t sessionsStep = steps.size() - 1;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto store = std::make_unique<HistoryStore>(file);
        store->setChild(arguments.child);
        auto window = std::make_unique<ProgressWindow>(*store);
        PaintCounter counter(window.get());
        app.installEventFilter(&counter);
        window->show();
        const auto record = [&](Step &step, double ms) {
            if (ms < 0) {
                std::fprintf(stderr, "The window painted nothing within %lld s: %s.\n",
                             giveUpMs / 1000, step.what);
                std::exit(1);
            }
            if (window->period() != step.period) {
                std::fprintf(stderr, "The window shows another period than asked for: %s.\n",
                             step.what);
                std::exit(1);
            }
            step.times.push_back(ms);
            step.answers = window->summary().answers;
        };
        record(steps[0], untilPainted(counter, timer));
        if (!store->isOpen()) {
            std::fprintf(stderr, "%s\n", qPrintable(store->problem()));
            return 1;
        }
        // The picker as the parent uses it; the window's own setPeriod would do the same.
        auto *picker = window->findChild<QComboBox *>(QStringLiteral("cboPeriod"));
        if (picker == nullptr) {
            std::fprintf(stderr, "The progress window has no period picker cboPeriod.\n");
            return 1;
        }
        for (std::size_t s = 1; s < sessionsStep; ++s) {
            const int index = picker->findData(static_cast<int>(steps[s].period));
            timer.restart();
            picker->setCurrentIndex(index);
            record(steps[s], untilPainted(counter, timer));
        }
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabs"));
        if (tabs == nullptr || tabs->count() < 4) {
            std::fprintf(stderr, "The progress window has no Sessions page.\n");
            return 1;
        }
        timer.restart();
        tabs->setCurrentIndex(3);
        record(steps[sessionsStep], untilPainted(counter, timer));
        app.removeEventFilter(&counter);
        window.reset();
        store.reset();
    }

    const FileSizes sizes = checkpointedSizes(file);
    const int allAnswers = steps[2].answers;
    const double mib = static_cast<double>(sizes.file + sizes.wal) / (1024.0 * 1024.0);
    std::printf("%s: %d answers and solves, %.1f MiB (write-ahead log %lld bytes), "
                "%.1f MiB per million answers\n",
                qPrintable(file), allAnswers, mib, static_cast<long long>(sizes.wal),
                allAnswers > 0 ? mib * 1e6 / allAnswers : 0.0);
    std::printf("%d runs, platform %s, periods ending today (%s)\n\n", runs,
                qPrintable(QGuiApplication::platformName()),
                qPrintable(QDate::currentDate().toString(Qt::ISODate)));
    std::printf("%-28s %9s %11s %11s %9s  %s\n", "step", "answers", "median ms", "slowest ms",
                "goal ms", "met");
    bool allMet = true;
    for (const Step &step : steps) {
        if (step.goalMs == 0) {
            std::printf("%-28s %9s %11.1f %11.1f %9s\n", step.what, "", step.median(),
                        step.slowest(), "-");
            continue;
        }
        const bool met = step.slowest() < step.goalMs;
        allMet = allMet && met;
        std::printf("%-28s %9d %11.1f %11.1f %9.0f  %s\n", step.what, step.answers, step.median(),
                    step.slowest(), step.goalMs,
                    met                           ? "yes"
                    : step.median() < step.goalMs ? "median only"
                                                  : "no");
    }
    if (steps[0].answers == 0) {
        std::printf("\nThe last 30 days hold no answers: make the history end near today "
                    "(bench_history_generator --end).\n");
    }
    return allMet ? 0 : 3;
}
