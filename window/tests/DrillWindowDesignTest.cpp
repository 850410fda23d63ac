// The drill window's fixed face, row by row as it was designed: every label
// with its caption, place, colour and font, the scoreboard boxes, the rounded
// frames and rules with their colours, the clock box and the Exit picture.
// The rows are DrillWindowGolden's, in twips as designed; compared in pixels.

#include "DrillWindowGolden.h"
#include "PictureCatalogue.h"
#include "PrivateUserFolders.h"
#include "WindowFonts.h"
#include "frmAbacuro.h"

#include <memory>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace DrillWindowGolden;

// Checks a new window against the golden tables in two ways: by asking its widgets for their
// properties and by reading pixels from a picture of it. Qt Test calls init before each test
// function, and again for each data row, so no row sees what another did to the window. A _data
// slot supplies only row indexes, which the slot of the same name looks up in its table.
class DrillWindowDesignTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        window = std::make_unique<frmAbacuro>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // picMain is designed to start at the window's top left corner, so a control's geometry on
        // it is also its place in this picture, as long as one widget unit is one image pixel.
        face = window->grab().toImage();
    }
    void cleanup() { window.reset(); }

    void everyLabelHasItsCaptionPlaceColourAndFont_data() { addRows(labelRows); }

    void everyLabelHasItsCaptionPlaceColourAndFont() {
        QFETCH(int, row);
        const LabelRow &design = labelRows[row];
        const auto *label = window->findChild<QLabel *>(QLatin1String(design.name));
        QVERIFY(label);
        // findChild searches the whole tree, so the parent is checked too: the geometry compared
        // below is relative to it.
        QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("picMain"));
        QCOMPARE(label->text(), QString::fromUtf8(design.caption));
        QCOMPARE(label->geometry(), design.area());
        verifyLook(*label, design, *window);
    }

    void theClockSitsInItsPaleBoxWithASunkenBorder() {
        const auto *box = window->findChild<QFrame *>(QLatin1String(clockBoxRow.name));
        QVERIFY(box);
        QCOMPARE(box->geometry(), clockBoxRow.area());
        QCOMPARE(box->frameShadow(), QFrame::Sunken);
        QCOMPARE(box->lineWidth(), 1);
        // The width depends on the frame's shape as well as its line: a sunken QFrame::Box with a
        // line of 1 would be at least 2 wide. The clock's expected place is shifted by it.
        QCOMPARE(box->frameWidth(), clockBorder);
        QVERIFY(box->autoFillBackground());
        QCOMPARE(box->palette().color(QPalette::Window), paleCyan);
        // Inside the border and beside the centred clock text, the box's own colour.
        QCOMPARE(face.pixelColor(box->geometry().topLeft() + QPoint(3, 3)), paleCyan);

        const auto *clock = box->findChild<QLabel *>(QLatin1String(clockRow.name));
        QVERIFY(clock);
        QCOMPARE(clock->text(), QString::fromUtf8(clockRow.caption));
        QCOMPARE(clock->geometry(),
                 clockRow.area().translated(box->frameWidth(), box->frameWidth()));
        verifyLook(*clock, clockRow, *window);
    }

    void roundedFramesAreDrawnInPaleCyan_data() { addRows(frameRows); }

    void roundedFramesAreDrawnInPaleCyan() {
        QFETCH(int, row);
        const OutlineRow &design = frameRows[row];
        const auto *frame = window->findChild<QWidget *>(QLatin1String(design.name));
        QVERIFY(frame);
        const QRect area = design.area();
        QCOMPARE(frame->geometry(), area);
        // The middle of the top and the left edge; the inside is not filled.
        QCOMPARE(face.pixelColor(area.center().x(), area.top()), paleCyan);
        QCOMPARE(face.pixelColor(area.left(), area.center().y()), paleCyan);
        QVERIFY(face.pixelColor(area.center().x(), area.top() + 3) != paleCyan);
        // The widget covers its whole rectangle, not just the outline, so without this attribute
        // it would take clicks meant for what lies beneath.
        QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void rulesEtchTheScoreboardTitle_data() { addRows(ruleRows); }

    void rulesEtchTheScoreboardTitle() {
        QFETCH(int, row);
        const RuleRow &design = ruleRows[row];
        const auto *rule = window->findChild<QWidget *>(QLatin1String(design.name));
        QVERIFY(rule);
        const QRect area = design.area();
        QCOMPARE(rule->geometry(), area);
        // QRect::right() is the last pixel inside, left + width - 1: a rule 80 pixels wide
        // starting at 24 is read at 24, 63 and 103.
        for (const int at : {area.left(), area.center().x(), area.right()}) {
            QCOMPARE(face.pixelColor(at, area.top()), colour(design.rgb, *window));
        }
    }

    void exitShowsTheExitPictureAboveItsCaption() {
        const auto *exit = window->findChild<QToolButton *>(QStringLiteral("cmdExit"));
        QVERIFY(exit);
        QCOMPARE(exit->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        const PictureCatalogue pictures(1.0);
        QCOMPARE(exit->iconSize(), QSize(32, 32));
        // QImage's == is false when the formats differ, even if the pixels agree, so both sides
        // are converted to one format first.
        QCOMPARE(
            exit->icon()
                .pixmap(QSize(32, 32))
                .toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied),
            pictures.exitPicture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

private:
    std::unique_ptr<frmAbacuro> window;
    QImage face;
};

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    // Set before the test makes its first window, so that widgets start from the font family
    // verifyLook expects.
    QApplication::setFont(WindowFonts::font());
    DrillWindowDesignTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DrillWindowDesignTest.moc"
