// How long the whole art set takes to load: the time to build a picture catalogue and ask it
// for every picture once (the catalogue makes each picture when first asked for), in a fresh
// process (nothing cached, resources not yet touched), at 1x and at 2x. Without arguments it runs
// itself a number of times for each ratio and prints the median and the worst; with "--once
// <ratio>" it times a single load.

#include "PictureCatalogue.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QGuiApplication>
#include <QProcess>
#include <QStringList>

namespace {

int timeOneLoad(qreal ratio) {
    const auto start = std::chrono::steady_clock::now();
    const PictureCatalogue catalogue(ratio);
    bool complete = true;
    for (int index = PictureCatalogue::firstIndex; index <= PictureCatalogue::lastIndex; ++index) {
        complete = !catalogue.picture(index).isNull() && complete;
    }
    for (const QPixmap &single : {catalogue.background(), catalogue.windowIcon(),
                                  catalogue.exitPicture(), catalogue.pencilPicture()}) {
        complete = !single.isNull() && complete;
    }
    const auto end = std::chrono::steady_clock::now();
    if (!complete) {
        std::fprintf(stderr, "bench_art_load: pictures missing\n");
        return 1;
    }
    std::printf("%.3f\n", std::chrono::duration<double, std::milli>(end - start).count());
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--once")) {
        return timeOneLoad(args[2].toDouble());
    }

    constexpr int runs = 15;
    for (const QString &ratio : {QStringLiteral("1"), QStringLiteral("2")}) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), ratio});
            if (!child.waitForFinished() || child.exitCode() != 0) {
                std::fprintf(stderr, "bench_art_load: a timing run failed\n");
                return 1;
            }
            times.push_back(child.readAllStandardOutput().trimmed().toDouble());
        }
        std::sort(times.begin(), times.end());
        std::printf("art load at %sx, fresh process: median %.2f ms, best %.2f ms, worst %.2f ms "
                    "(%d runs)\n",
                    qPrintable(ratio), times[times.size() / 2], times.front(), times.back(), runs);
    }
    return 0;
}
