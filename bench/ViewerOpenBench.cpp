// How long the viewer takes to open a report of 32767 log lines: setText, show and the
// first paint of the text box. Run: QT_QPA_PLATFORM=offscreen <build>/bench/bench_viewer_open
#include "BuildReport.h"
#include "frmReport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPlainTextEdit>

namespace {

// Notes the first paint of the widget it watches.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            // The filter runs before the viewport handles the event, and the base class lets it
            // through, so the painting itself still happens inside processEvents and counts in the
            // time.
            painted = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QString longReport(int lines) {
    std::string log;
    for (int i = 0; i < lines; ++i) {
        const int a = 100 + i % 900;
        const int b = 1 + i % 99;
        const bool correct = i % 5 != 0;
        log += std::to_string(a) + " x " + std::to_string(b) + " = " +
               std::to_string(correct ? a * b : a * b + 1) + "\t\t" +
               (correct ? " - Correct" : " - Wrong") + "\t\t Time: 12.34\r\n";
    }
    // These totals hold only for 32767 lines: the multiples of 5 from 0 to 32765 make 6554 wrong
    // answers, which leaves 26213 correct, about 80 %. Another line count needs other totals.
    return QString::fromStdString(
        BuildReport(std::chrono::year_month_day{std::chrono::year{2001}, std::chrono::month{3},
                                                std::chrono::day{5}},
                    log, 32767, 26213, 6554, "80 %", "99.59"));
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    constexpr int lines = 32767;
    constexpr int runs = 7;
    const QString report = longReport(lines);

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        frmReport viewer;
        auto *text = viewer.findChild<QPlainTextEdit *>(QStringLiteral("txtReport"));
        PaintWatch watch;
        // A QPlainTextEdit draws its text on its viewport, so the paint event arrives there and
        // not at the text box itself.
        text->viewport()->installEventFilter(&watch);

        QElapsedTimer timer;
        timer.start();
        viewer.setText(report);
        viewer.show();
        while (!watch.painted) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        text->viewport()->removeEventFilter(&watch);
    }
    std::sort(times.begin(), times.end());
    std::printf("viewer open, %d log lines (%lld characters): median %.1f ms, best %.1f ms, "
                "worst %.1f ms over %d runs (goal: under 1000 ms)\n",
                lines, static_cast<long long>(report.size()), times[times.size() / 2],
                times.front(), times.back(), runs);
    // With 7 sorted runs this is times[3], so one slow run alone cannot fail the bench.
    return times[times.size() / 2] < 1000.0 ? 0 : 1;
}
