#include "FirstPaintProbe.h"

#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// The most memory the process has held so far (VmHWM), in kB; 0 when unknown.
long peakResidentKb() {
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status) {
        return 0;
    }
    long kb = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) {
            break;
        }
    }
    std::fclose(status);
    return kb;
}

} // namespace

void FirstPaintProbe::watchApplication() {
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintProbe(application));
}

bool FirstPaintProbe::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint && !seen) {
        seen = true;
        // Queued, so the stamp is taken once this paint and its flush to the
        // screen are done.
        QTimer::singleShot(0, this, [] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("first-paint-us %lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
            std::printf("first-paint-peak-kb %ld\n", peakResidentKb());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    return QObject::eventFilter(watched, event);
}
