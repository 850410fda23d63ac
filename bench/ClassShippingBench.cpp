// Many children answering at once, each with a journal, a shipper and a connection of
// its own, against the private PostgreSQL server: the delay from an answer's local
// commit to the server's commit of it (median, 99th percentile; goal under 1 s), and
// every answer on the server once. Run:
//   bash scripts/private-postgres.sh <build>/bench/bench_class_shipping
//        [--children 30] [--minutes 10] [--idle-seconds 30]

#include "ClassTestClass.h"
#include "ShipperRig.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

// Adds the user and system time of the whole process, all threads together, in seconds. The figure
// counts from the process's start, so callers take one reading before and one after a stretch and
// use the difference.
double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double percentile(std::vector<double> sorted, double p) {
    if (sorted.empty()) {
        return 0;
    }
    // Takes the nearest measured value without interpolating, so the input must be in ascending
    // order. Ten values at p = 0.9 give 8.1 + 0.5, cut to index 8, the ninth value. The empty case
    // returned above, as size() - 1 would wrap round.
    const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

// The timer's handler keeps a reference to its Child, so a Child must stay where it is in memory
// once the timer is connected.
struct Child {
    std::unique_ptr<ShipperRig> rig;
    QString login;
    std::map<std::int64_t, Clock::time_point> committed; // by local answer id
    QTimer *tmrAnswer = nullptr;
};

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption childrenOption(QStringLiteral("children"),
                                            QStringLiteral("Children answering at once."),
                                            QStringLiteral("n"), QStringLiteral("30"));
    const QCommandLineOption minutesOption(QStringLiteral("minutes"),
                                           QStringLiteral("How long they answer."),
                                           QStringLiteral("minutes"), QStringLiteral("10"));
    const QCommandLineOption idleOption(QStringLiteral("idle-seconds"),
                                        QStringLiteral("How long the shippers are then watched "
                                                       "idle, for their CPU time."),
                                        QStringLiteral("seconds"), QStringLiteral("30"));
    parser.addOptions({childrenOption, minutesOption, idleOption});
    parser.process(application);
    const int childCount = parser.value(childrenOption).toInt();
    const double minutes = parser.value(minutesOption).toDouble();
    const int idleSeconds = parser.value(idleOption).toInt();

    QTemporaryDir passwords;
    // libpq looks for passwords in the file this variable names, so the run uses one in a
    // temporary directory and leaves the user's own alone. The directory is declared before the
    // class and so outlives it.
    qputenv("PGPASSFILE", QFile::encodeName(passwords.filePath(QStringLiteral("pgpass"))));
    ClassTestClass school;
    if (!school.unavailable().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(school.unavailable()));
        return 1;
    }
    // Sized once, before any handler is connected: growing the vector later would move the
    // elements and leave the handlers' references dangling.
    std::vector<Child> children(static_cast<std::size_t>(childCount));
    // The fixed seed repeats the series of gaps from run to run, though which child draws which
    // gap depends on the order the timers fire. The handlers share the generator without a lock
    // because they run on the main thread.
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> gapMs(2000, 4000);
    for (int i = 0; i < childCount; ++i) {
        Child &child = children[static_cast<std::size_t>(i)];
        const QString password = QStringLiteral("pw-%1").arg(i);
        child.login = school.addChild(QStringLiteral("c%1").arg(i), password);
        if (child.login.isEmpty()) {
            return 1;
        }
        child.rig = std::make_unique<ShipperRig>(school.joined(child.login), password);
        if (!child.rig->play->begin()) {
            return 1;
        }
        // The shipper as the game runs it.
        child.rig->start({}, ClassShipper::Timing{});
        child.tmrAnswer = new QTimer(&application);
        // The handler starts the timer again with a new gap, so the children drift apart and do
        // not answer in step.
        child.tmrAnswer->setSingleShot(true);
        QObject::connect(child.tmrAnswer, &QTimer::timeout, [&child, &random, &gapMs] {
            if (!child.rig->play->answer()) {
                std::fprintf(stderr, "an answer was not written\n");
            }
            // Read as soon as answer() returns, so the delay leaves out the local write. The
            // store's last entry then serves as the id under which this time is kept.
            const Clock::time_point at = Clock::now();
            child.committed.emplace(child.rig->store->extent().lastEntry, at);
            child.tmrAnswer->start(gapMs(random));
        });
        child.tmrAnswer->start(gapMs(random));
    }
    std::printf("%d children answering every 2 to 4 s for %.1f min\n", childCount, minutes);
    // Flushed so that the line shows at once, even through a pipe, before the long wait.
    std::fflush(stdout);
    const double cpuBefore = cpuSeconds();
    const Clock::time_point began = Clock::now();
    // Fractions of a minute count: 0.5 gives 30000 ms. Leaving the event loop also ends the
    // answering, since the timers fire from it.
    QTimer::singleShot(static_cast<int>(minutes * 60000), &application,
                       [&] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    const double busyWall = std::chrono::duration<double>(Clock::now() - began).count();
    const double busyCpu = cpuSeconds() - cpuBefore;
    for (Child &child : children) {
        // Without this the timers would go on firing in the idle stretch's event loop and the
        // shippers would not be idle.
        child.tmrAnswer->stop();
    }
    // Every answer written is on the server before the shippers are watched idle.
    const bool allArrived = waitFor(
        [&] {
            // The map is ordered by id, so its last key is the child's newest answer; the server's
            // mark must have reached it for every child.
            for (Child &child : children) {
                if (child.rig->classNow().marks.answers < child.committed.rbegin()->first) {
                    return false;
                }
            }
            return true;
        },
        120000);
    const double idleCpuBefore = cpuSeconds();
    QTimer::singleShot(idleSeconds * 1000, &application, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    const double idleCpu = cpuSeconds() - idleCpuBefore;

    std::vector<double> delaysMs;
    std::int64_t written = 0;
    std::int64_t lost = 0;
    std::int64_t doubled = 0;
    for (Child &child : children) {
        std::vector<ShipperRig::Arrival> arrivals;
        {
            // The lock is held just for the copy, so the matching below does not hold up whoever
            // else needs the mutex.
            const QMutexLocker locker(&child.rig->arrivalsMutex);
            arrivals = child.rig->arrivals;
        }
        // Each answer arrived with the first shipment that reached its id.
        auto next = arrivals.begin();
        // Both lists are walked once, which needs ids and arrivals in ascending order. With
        // arrivals up to 3 and up to 7, ids 1 to 3 take the first and 4 to 7 the second; an id 8
        // finds none and adds no delay.
        for (const auto &[id, at] : child.committed) {
            while (next != arrivals.end() && next->answersUpTo < id) {
                ++next;
            }
            if (next != arrivals.end()) {
                delaysMs.push_back(
                    std::chrono::duration<double, std::milli>(next->at - at).count());
            }
        }
        child.rig->stop();
        const ClassTestClass::Count count = school.count(QStringLiteral("answers"), child.login);
        written += child.rig->play->answers;
        // Held at zero child by child, so a surplus with one child cannot hide a loss with
        // another. For 100 written, 101 rows and 99 distinct, lost is 1 and doubled is 2.
        lost += std::max<std::int64_t>(0, child.rig->play->answers - count.distinct);
        doubled += count.rows - count.distinct;
    }
    // percentile() and the maximum taken from back() both rely on this order.
    std::sort(delaysMs.begin(), delaysMs.end());
    std::printf("answers written %lld (judged answers and solves), all arrived: %s, lost %lld, "
                "doubled %lld\n",
                static_cast<long long>(written), allArrived ? "yes" : "no",
                static_cast<long long>(lost), static_cast<long long>(doubled));
    std::printf("delay from local commit to the server's commit, of %zu answers with a "
                "journal commit time:\n  median %.1f ms, p90 %.1f ms, p99 %.1f ms, max %.1f ms "
                "(goal: p99 under 1000 ms)\n",
                delaysMs.size(), percentile(delaysMs, 0.5), percentile(delaysMs, 0.9),
                percentile(delaysMs, 0.99), delaysMs.empty() ? 0.0 : delaysMs.back());
    // The share is of one core, so several busy threads can pass 100%: 60 s of CPU in 600 s is
    // 10%.
    std::printf("CPU of the whole process (writers and %d shippers): %.1f%% of one core while "
                "answering; %.2f%% idle over %d s\n",
                childCount, 100 * busyCpu / busyWall, 100 * idleCpu / idleSeconds, idleSeconds);
    // The exit status rests on the answers being complete and single; a missed delay goal shows in
    // the printed figures alone.
    return lost == 0 && doubled == 0 && allArrived ? 0 : 1;
}
