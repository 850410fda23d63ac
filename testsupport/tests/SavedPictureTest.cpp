// The look at a saved screenshot: a picture of the right size with something drawn
// passes; a wrong size, one flat colour or no picture at all is named.
#include "SavedPicture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class SavedPictureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the size drawn, whether it is left flat, the size asked for and the text
    // expected after the file name.
    void namesWhatIsWrong_data() {
        QTest::addColumn<QSize>("drawn");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<QString>("problem"); // empty: none
        QTest::newRow("the size expected, with a dot on it")
            << QSize(40, 30) << false << QSize(40, 30) << QString();
        QTest::newRow("one pixel too narrow") << QSize(39, 30) << false << QSize(40, 30)
                                              << QStringLiteral("39 x 30 pixels, not 40 x 30");
        // The case of a 40 x 30 widget at ratio 2, which should give 80 x 60, saved without
        // scaling.
        QTest::newRow("at 1x where 2x was expected")
            << QSize(40, 30) << false << QSize(80, 60)
            << QStringLiteral("40 x 30 pixels, not 80 x 60");
        // The sizes agree here, so the check gets past the size and reaches the colours.
        QTest::newRow("one flat colour")
            << QSize(40, 30) << true << QSize(40, 30) << QStringLiteral("one flat colour");
    }

    void namesWhatIsWrong() {
        QFETCH(QSize, drawn);
        QFETCH(bool, flat);
        QFETCH(QSize, expected);
        QFETCH(QString, problem);
        QImage image(drawn, QImage::Format_RGB32);
        image.fill(Qt::white);
        if (!flat) {
            // The last pixel alone differs: a check that stops early would miss it.
            image.setPixelColor(drawn.width() - 1, drawn.height() - 1, Qt::black);
        }
        // Each row writes over the same file, so the save must succeed or an earlier row's picture
        // would be judged.
        const QString file = folder.filePath(QStringLiteral("picture.png"));
        QVERIFY(image.save(file));
        const QString found = SavedPicture::problem(file, expected);
        if (problem.isEmpty()) {
            QCOMPARE(found, QString());
        } else {
            QCOMPARE(found, file + QStringLiteral(": ") + problem);
        }
    }

    void aFileThatIsNoPictureIsNamed() {
        // Nothing writes this file, so it loads as a null image and the size asked for is not
        // looked at.
        const QString file = folder.filePath(QStringLiteral("missing.png"));
        QCOMPARE(SavedPicture::problem(file, QSize(1, 1)),
                 file + QStringLiteral(": not a picture"));
    }

    void aWidgetsPictureIsItsSizeTimesItsPixelRatio() {
        QWidget widget;
        widget.resize(64, 48);
        widget.show();
        // The pixel ratio can depend on the screen the window is on, so it is read once the window
        // is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const QString file = folder.filePath(QStringLiteral("widget.png"));
        QImage image(QSize(64, 48) * widget.devicePixelRatio(), QImage::Format_RGB32);
        image.fill(Qt::white);
        // One dark pixel keeps the picture from counting as one flat colour.
        image.setPixelColor(0, 0, Qt::black);
        QVERIFY(image.save(file));
        QCOMPARE(SavedPicture::problem(file, widget), QString());
        widget.resize(65, 48);
        // The file still has the width for 64, while 65 is now asked for: at ratio 2 that is 128
        // against 130.
        QVERIFY(!SavedPicture::problem(file, widget).isEmpty());
    }

private:
    QTemporaryDir folder;
};

QTEST_MAIN(SavedPictureTest)
#include "SavedPictureTest.moc"
