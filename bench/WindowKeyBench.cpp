// How long the drill window takes to handle one digit key typed on picMain
// and repaint what changed, in process on the offscreen platform. Prints
// the median, the 90th percentile and the worst of many presses. Run:
// QT_QPA_PLATFORM=offscreen <build>/bench/bench_window_keys [presses]

#include "PaintCounter.h"
#include "PrivateUserFolders.h"
#include "frmAbacuro.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {} // namespace

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    const int presses = argc > 1 ? std::max(100, std::atoi(argv[1])) : 5000;

    frmAbacuro window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    window.timer()->stop(); // no clock repaints in the middle of a press
    auto *surface = window.findChild<QWidget *>(QStringLiteral("picMain"));
    window.ranges().addLow = 10;
    window.ranges().addHigh = 99;
    QTest::mouseClick(window.findChild<QLabel *>(QStringLiteral("imgOper_15")), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QLabel *>(QStringLiteral("imgGo")), Qt::LeftButton);
    QCoreApplication::processEvents();

    PaintCounter counter;
    surface->installEventFilter(&counter);
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(presses));
    QElapsedTimer clock;
    const DrillSession &session = window.engine().session();
    for (int i = 0; i < presses; ++i) {
        if (session.ansPos >= 12) {
            // Untimed: take the typed digits back so there is a free slot.
            while (session.ansPos > session.ansStart) {
                QTest::keyClick(surface, Qt::Key_Backspace);
            }
            QCoreApplication::processEvents();
        }
        const int paintsBefore = counter.paints;
        clock.start();
        QTest::keyClick(surface, static_cast<char>('0' + i % 10));
        while (counter.paints == paintsBefore) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        micros.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
    }

    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    std::printf("digit key handled and repainted, %d presses: median %.1f us, p90 %.1f us, "
                "worst %.1f us\n",
                presses, at(0.5), at(0.9), micros.back());
    return 0;
}
