/*
 * Checks that centreOnScreen() puts a window's frame in the middle of the screen's available area
 * and leaves its size alone. Rows cover even and odd sizes, windows shown or not yet shown, and
 * one meant to exceed the screen.
 */
#include "ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class ScreenCentreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFrameIsCentredOnTheAvailableScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("shownFirst");
        QTest::newRow("even size, not shown yet") << QSize(510, 180) << false;
        QTest::newRow("odd size, not shown yet") << QSize(511, 179) << false;
        QTest::newRow("even size, shown") << QSize(510, 180) << true;
        QTest::newRow("odd size, shown") << QSize(511, 179) << true;
        QTest::newRow("larger than the screen") << QSize(3001, 2001) << true;
    }

    void theFrameIsCentredOnTheAvailableScreen() {
        QFETCH(QSize, size);
        QFETCH(bool, shownFirst);
        QWidget window;
        window.setFixedSize(size);
        // Starts near the corner, so a call that moves nothing is noticed.
        window.move(3, 4);
        if (shownFirst) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        // A widget that was never shown has no window handle yet, so the primary screen is
        // expected for it.
        const QScreen *screen =
            shownFirst ? window.windowHandle()->screen() : QGuiApplication::primaryScreen();
        QVERIFY(screen);

        centreOnScreen(&window);

        QCOMPARE(window.frameGeometry().center(), screen->availableGeometry().center());
        QCOMPARE(window.size(), size);
    }
};

QTEST_MAIN(ScreenCentreTest)
#include "ScreenCentreTest.moc"
