/*
 * Shows a CentredMessageBox with a frameless parent and checks that it opens in the middle of the
 * screen wherever the parent stands. The _data function supplies the rows, and Qt Test runs the
 * test once for each.
 */
#include "CentredMessageBox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class CentredMessageBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensCentredOnTheScreenNotOverItsParent_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("parentAt");
        QTest::newRow("short text, parent at the top-left corner")
            << QStringLiteral("Done.") << QPoint(0, 0);
        // The box takes its size only as it is shown: a long text makes it wider and taller.
        QTest::newRow("long text, parent at the top-left corner")
            << QStringLiteral("A message of many words. ").repeated(30) << QPoint(0, 0);
        QTest::newRow("short text, parent far to the right")
            << QStringLiteral("Done.") << QPoint(700, 400);
    }

    void opensCentredOnTheScreenNotOverItsParent() {
        QFETCH(QString, text);
        QFETCH(QPoint, parentAt);
        // Frameless, as a window manager may not report such a parent's place.
        QWidget parent(nullptr, Qt::FramelessWindowHint | Qt::Tool);
        parent.setFixedSize(300, 200);
        parent.move(parentAt);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        CentredMessageBox box(QMessageBox::NoIcon, QStringLiteral("Title"), text, QMessageBox::Ok,
                              &parent);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QRect screen = box.screen()->availableGeometry();
        // One pixel of slack in all, as QRect rounds the centre of an even size to a whole pixel.
        QVERIFY((box.frameGeometry().center() - screen.center()).manhattanLength() <= 1);
        // The whole frame must fit, title bar included, which matters for the long text.
        QVERIFY(screen.contains(box.frameGeometry()));
    }
};

QTEST_MAIN(CentredMessageBoxTest)
#include "CentredMessageBoxTest.moc"
