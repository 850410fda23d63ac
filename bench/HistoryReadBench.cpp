// What the progress window reads when it opens, timed on a generated history:
// the store opened, its sessions, and the answers of the last 30 days, the last
// 7 days and of everything. Median of a few runs each. Make the file with
// bench_history_generator, then run: <build>/bench/bench_history_read FILE [--runs N]
// [--child ID] (the reads of one child's sessions). Also the tries of the child (1
// without --child) that the game loads for a practice plan.
#include "FoldingGenerator.h"
#include "HistoryStore.h"
#include "JournalBenchArguments.h"
#include "PracticePlanner.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimeZone>

namespace {

struct Timing {
    double medianMs = 0;
    double slowestMs = 0;
    std::size_t rows = 0;
};

// Runs `read` `runs` times; it returns how many rows it read.
Timing timed(int runs, const std::function<std::size_t()> &read) {
    std::vector<double> times;
    Timing timing;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        timing.rows = read();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    timing.medianMs = times[times.size() / 2];
    timing.slowestMs = times.back();
    return timing;
}

void print(const char *what, const Timing &timing) {
    std::printf("%-28s median %8.1f ms, slowest %8.1f ms, %9zu rows\n", what, timing.medianMs,
                timing.slowestMs, timing.rows);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const JournalBenchArguments arguments = JournalBenchArguments::parse(
        app, QStringLiteral("Times the reads of the progress window on a journal file."),
        QStringLiteral("Runs of each read."), 5);
    const QString file = arguments.file;
    const int runs = arguments.runs;

    const Timing opening = timed(runs, [&] {
        HistoryStore store(file);
        return static_cast<std::size_t>(store.isOpen() ? 1 : 0);
    });
    HistoryStore store(file);
    store.setChild(arguments.child);
    if (!store.isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
        return 1;
    }
    std::vector<JournalSession> sessions;
    const Timing listing = timed(runs, [&] {
        sessions = store.sessions();
        return sessions.size();
    });
    if (sessions.empty()) {
        std::fprintf(stderr, "The journal %s has no sessions.\n", qPrintable(file));
        return 1;
    }
    // The periods end with the day of the last session, as if it were today.
    const QDateTime lastStart = sessions.back().startedAt;
    const QDateTime until(lastStart.date().addDays(1), QTime(0, 0), lastStart.timeZone());
    const auto period = [&](const QDateTime &from) {
        return timed(runs, [&, from] { return store.entries(from, until).size(); });
    };
    const Timing month = period(until.addDays(-30));
    const Timing week = period(until.addDays(-7));
    const Timing everything = period(sessions.front().startedAt);
    // What the game loads for a practice plan, on a store of its own opened to read only.
    const int child = arguments.child.value_or(1);
    std::vector<PracticeTry> read;
    const Timing tries = timed(runs, [&] {
        HistoryStore reader(file, HistoryStore::Access::ToRead);
        read = reader.practiceTries(child);
        return read.size();
    });
    // And the plan built from them, as the game builds it once they are read.
    FoldingGenerator random;
    const Timing planned = timed(runs, [&] {
        PracticePlanner planner(random,
                                {.facts = {}, .thresholdMs = store.fluencyThresholdMs(child)});
        planner.load(read);
        return read.size();
    });
    if (store.status() != HistoryStore::Status::Ok) {
        std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
        return 1;
    }

    std::printf("%s: %zu sessions, %d runs each\n", qPrintable(file), sessions.size(), runs);
    print("open the store", opening);
    print("sessions()", listing);
    print("entries(): last 30 days", month);
    print("entries(): last 7 days", week);
    print("entries(): everything", everything);
    print("practiceTries(): with open", tries);
    print("PracticePlanner::load()", planned);
    std::printf("default period on open (open + sessions + 30 days): %.1f ms\n",
                opening.medianMs + listing.medianMs + month.medianMs);
    return 0;
}
