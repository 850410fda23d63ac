// Pictures of the teacher's view for a look by eye, on the private server: a class of
// six children with the week's figures, its fact tables, a server that is away, and the
// progress window with its button to open a class. Skipped (exit 77) without the server.
// Usage: class_screenshots OUTPUT_FOLDER
#include "ClassFixture.h"
#include "ClassWindow.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "ProgressWindow.h"
#include "SavedPicture.h"

#include <cstdio>

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int skipped = 77;

// Runs the event loop until the window is no longer busy; false if it still is after 20 seconds.
bool settled(ClassWindow &window) {
    return QTest::qWaitFor([&] { return !window.busy(); }, 20000);
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(historyApplicationName);
    const QString folder = SavedPicture::startProgram(app, argc, argv);
    if (folder.isEmpty()) {
        return 2;
    }
    QTemporaryDir dir;
    // Stays true only while each picture is saved. saveState() stands left of `&& written` below,
    // so one failed picture doesn't keep the later ones from being taken.
    bool written = true;
    {
        HistoryStore store(dir.filePath(QStringLiteral("home.sqlite")));
        HistoryFixture::writeFewWeeks(store, QDate::currentDate());
        ProgressWindow window(store, nullptr, dir.filePath(QStringLiteral("no-family.json")));
        window.setClassOpener([] {});
        window.show();
        written = SavedPicture::saveState(window, folder, QStringLiteral("progress-open-class")) &&
                  written;
    }
    {
        // Nothing is expected to answer on port 9, so the window has to give up by itself. If it
        // is still busy after the wait, no picture is taken and the run counts as failed.
        ClassWindow window(QStringLiteral("host=127.0.0.1 port=9 dbname=abacuro user=teacher "
                                          "sslmode=require"));
        window.show();
        written = settled(window) &&
                  SavedPicture::saveState(window, folder, QStringLiteral("class-away")) && written;
    }
    ClassFixture fixture;
    // The two pictures above need no server, so they come before this check. A failure among them
    // returns 1, so the skip can't hide it.
    if (!fixture.unavailable().isEmpty()) {
        std::fprintf(stderr, "skipped: %s\n", qPrintable(fixture.unavailable()));
        return written ? skipped : 1;
    }
    const QString className = QStringLiteral("4b");
    const QString teacher = fixture.login(QStringLiteral("teacher"));
    if (!fixture.addClass(className) || !fixture.addMember(teacher, className, "teacher")) {
        return 1;
    }
    const QDate today = QDate::currentDate();
    const char *const names[] = {"Ada", "O'Brien", "Carl", "Dana", "Emil", "Fatou"};
    int n = 0;
    for (const char *name : names) {
        const QString login = fixture.login(QLatin1String(name));
        HistoryStore store(dir.filePath(login + QStringLiteral(".sqlite")));
        // Each child a little differently: some the last three weeks, some today only.
        if (n % 2 == 0) {
            // Ada, Carl and Emil (n = 0, 2, 4) get these older rows, each set ending n days
            // earlier.
            HistoryFixture::writeFewWeeks(store, today.addDays(-n));
        }
        HistoryFixture rows(store);
        rows.session(QDateTime(today, QTime(8, n)));
        for (int k = 1; k <= 3 + n; ++k) {
            const std::string sum = std::to_string(k) + "+" + std::to_string(n + 1);
            // The sum is typed one too high where k equals n: for Carl (n = 2), 2+3 is answered 6.
            // Ada (n = 0) has no such row, as k starts at 1. The products are all right.
            rows.answer(sum, QString::number(k + n + 1 + (k == n ? 1 : 0)), 900 + 400 * n);
            const std::string product = std::to_string(k) + "x" + std::to_string(n + 2);
            rows.answer(product, QString::number(k * (n + 2)), 1500 + 300 * k);
        }
        if (!fixture.addMember(login, className, "child") || !fixture.ship(login, store)) {
            return 1;
        }
        ++n;
    }
    // Made only after all six children are shipped, so that what it loads includes them all.
    ClassWindow window(fixture.as(teacher));
    window.show();
    if (!settled(window)) {
        return 1;
    }
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabs"));
    written = SavedPicture::saveState(window, folder, QStringLiteral("class-children")) && written;
    // The first tab was pictured as it opened; index 1 is the second, with the fact tables.
    tabs->setCurrentIndex(1);
    written = SavedPicture::saveState(window, folder, QStringLiteral("class-facts")) && written;
    return written ? 0 : 1;
}
