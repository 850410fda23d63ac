// The drill window's fixed face, row by row as it was designed: every label
// with its caption, place, colour and font, the scoreboard boxes, the rounded
// frames and rules with their colours, the clock box and the Exit picture.
// Places are written in twips, as designed, and compared in pixels.

#include "PictureCatalogue.h"
#include "PrivateUserFolders.h"
#include "Twips.h"
#include "WindowFonts.h"
#include "frmAbacuro.h"

#include <memory>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// A colour of the design; a negative value stands for the system's text colour.
constexpr int systemText = -1;

QRect pixels(int left, int top, int width, int height) {
    return {Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width),
            Twips::toPixels(height)};
}

struct LabelRow {
    const char *name;
    const char *caption; // as shown once the window is up (UTF-8)
    int left, top, width, height;
    int rgb;
    qreal points;
    bool bold;
    bool italic;
    Qt::Alignment align;
};

constexpr Qt::Alignment left = Qt::AlignLeft;
constexpr Qt::Alignment centre = Qt::AlignHCenter;
constexpr Qt::Alignment right = Qt::AlignRight;
constexpr int navy = 0x000080;
constexpr int magenta = 0xC000C0;
constexpr int blue = 0x0000FF;
constexpr int darkRed = 0xC00000;

// Every label on picMain. The score and the tallies are blank after start-up,
// which resets the session; their design texts never show.
const LabelRow labelRows[] = {
    {"lbl_9", "\u00ae", 3180, 180, 135, 135, 0x000000, 8.25, false, false, left},
    {"lbl_14", "- having fun with Numbers!", 3300, 240, 2595, 255, navy, 9.75, false, true, left},
    {"lbl_17", "Problem No.", 4560, 960, 1035, 195, magenta, 8.25, false, false, left},
    {"lbltotDone", "0", 4680, 1200, 555, 315, 0x0000C0, 12, false, false, centre},
    {"Label2", "Score", 5580, 960, 795, 195, navy, 8.25, true, false, centre},
    {"lblScore", "", 5640, 1200, 735, 255, magenta, 9.75, true, false, centre},
    {"lbl_15", "Time", 6960, 960, 435, 195, navy, 8.25, true, false, left},
    {"lblStartInfo", "What do you want to do today? Select One of the buttons", 360, 1800, 4215,
     195, systemText, 8.25, false, false, left},
    {"lblInfo", "", 5040, 3120, 2655, 1395, magenta, 9.75, false, false, centre},
    {"lbl_3", "The Scoreboard", 1620, 4560, 2115, 255, navy, 12, true, false, centre},
    // The scoreboard: a header, three captions and three tallies per box.
    {"lbl_4", "Add", 900, 4920, 495, 195, navy, 8.25, true, false, left},
    {"lbl_0", "Correct =", 480, 5280, 735, 195, navy, 8.25, false, false, right},
    {"lbl_1", "Wrong =", 480, 5520, 735, 195, navy, 8.25, false, false, right},
    {"lbl_2", "Assisted =", 480, 5760, 735, 195, navy, 8.25, false, false, right},
    {"lblAdd_0", "", 1320, 5280, 375, 195, blue, 8.25, true, false, left},
    {"lblAdd_1", "", 1320, 5520, 375, 195, darkRed, 8.25, true, false, left},
    {"lblAdd_2", "", 1320, 5760, 375, 195, blue, 8.25, true, false, left},
    {"lbl_5", "Subtract", 2340, 4920, 855, 195, navy, 8.25, true, false, left},
    {"lbl_6", "Correct =", 2100, 5280, 735, 195, navy, 8.25, false, false, right},
    {"lbl_7", "Wrong =", 2100, 5520, 735, 195, navy, 8.25, false, false, right},
    {"lbl_8", "Assisted =", 2100, 5760, 735, 195, navy, 8.25, false, false, right},
    {"lblMinus_0", "", 2940, 5280, 375, 195, blue, 8.25, true, false, left},
    {"lblMinus_1", "", 2940, 5520, 375, 195, darkRed, 8.25, true, false, left},
    {"lblMinus_2", "", 2940, 5760, 375, 195, blue, 8.25, true, false, left},
    {"lbl_10", "Multiply", 3960, 4920, 735, 195, navy, 8.25, true, false, left},
    {"lbl_11", "Correct =", 3720, 5280, 735, 195, navy, 8.25, false, false, right},
    {"lbl_12", "Wrong =", 3720, 5520, 735, 195, navy, 8.25, false, false, right},
    {"lbl_13", "Assisted =", 3720, 5760, 735, 195, navy, 8.25, false, false, right},
    {"lblMult_0", "", 4560, 5280, 375, 195, blue, 8.25, true, false, left},
    {"lblMult_1", "", 4560, 5520, 375, 195, darkRed, 8.25, true, false, left},
    {"lblMult_2", "", 4560, 5760, 375, 195, blue, 8.25, true, false, left},
};

struct OutlineRow {
    const char *name;
    int left, top, width, height;
};

const OutlineRow frameRows[] = {
    {"shp_3", 4380, 900, 2115, 615},
    {"shp_0", 360, 5160, 1455, 915},
    {"shp_1", 1980, 5160, 1455, 915},
    {"shp_2", 3600, 5160, 1455, 915},
};

struct RuleRow {
    const char *name;
    int fromX, toX, y;
    int rgb;
};

const RuleRow ruleRows[] = {
    {"Line2", 360, 1560, 4740, navy},
    {"Line3", 360, 1560, 4760, 0xFFFFFF},
    {"Line1", 3780, 4980, 4740, systemText},
    {"Line4", 3780, 4980, 4760, 0xFFFFFF},
};

const QColor paleCyan(192, 255, 255);

} // namespace

class DrillWindowDesignTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        window = std::make_unique<frmAbacuro>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        face = window->grab().toImage();
    }
    void cleanup() { window.reset(); }

    void everyLabelHasItsCaptionPlaceColourAndFont_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(labelRows)); ++i) {
            QTest::newRow(labelRows[i].name) << i;
        }
    }

    void everyLabelHasItsCaptionPlaceColourAndFont() {
        QFETCH(int, row);
        const LabelRow &design = labelRows[row];
        const auto *label = window->findChild<QLabel *>(QLatin1String(design.name));
        QVERIFY(label);
        QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("picMain"));
        QCOMPARE(label->text(), QString::fromUtf8(design.caption));
        QCOMPARE(label->geometry(), pixels(design.left, design.top, design.width, design.height));
        QCOMPARE(label->palette().color(QPalette::WindowText), colour(design.rgb));
        QCOMPARE(label->font().family(), WindowFonts::family());
        QCOMPARE(label->font().pointSizeF(), design.points);
        QCOMPARE(label->font().bold(), design.bold);
        QCOMPARE(label->font().italic(), design.italic);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, design.align);
        QVERIFY(label->wordWrap());
        QVERIFY(!label->autoFillBackground());
    }

    void theClockSitsInItsPaleBoxWithASunkenBorder() {
        const auto *box = window->findChild<QFrame *>(QStringLiteral("Picture1"));
        QVERIFY(box);
        QCOMPARE(box->geometry(), pixels(6720, 1200, 915, 315));
        QCOMPARE(box->frameShadow(), QFrame::Sunken);
        QCOMPARE(box->lineWidth(), 1);
        QVERIFY(box->autoFillBackground());
        QCOMPARE(box->palette().color(QPalette::Window), paleCyan);
        // Inside the border and beside the centred clock text, the box's own colour.
        QCOMPARE(face.pixelColor(box->geometry().topLeft() + QPoint(3, 3)), paleCyan);

        const auto *clock = box->findChild<QLabel *>(QStringLiteral("lblTime"));
        QVERIFY(clock);
        QCOMPARE(clock->text(), QStringLiteral("00.00"));
        QCOMPARE(clock->geometry(),
                 pixels(60, 0, 735, 315).translated(box->frameWidth(), box->frameWidth()));
        QCOMPARE(clock->palette().color(QPalette::WindowText), QColor(192, 0, 192));
        QCOMPARE(clock->font().pointSizeF(), 9.75);
        QVERIFY(clock->font().bold());
        QCOMPARE(clock->alignment() & Qt::AlignHorizontal_Mask, centre);
    }

    void roundedFramesAreDrawnInPaleCyan_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(frameRows)); ++i) {
            QTest::newRow(frameRows[i].name) << i;
        }
    }

    void roundedFramesAreDrawnInPaleCyan() {
        QFETCH(int, row);
        const OutlineRow &design = frameRows[row];
        const auto *frame = window->findChild<QWidget *>(QLatin1String(design.name));
        QVERIFY(frame);
        const QRect area = pixels(design.left, design.top, design.width, design.height);
        QCOMPARE(frame->geometry(), area);
        // The middle of the top and the left edge; the inside is not filled.
        QCOMPARE(face.pixelColor(area.center().x(), area.top()), paleCyan);
        QCOMPARE(face.pixelColor(area.left(), area.center().y()), paleCyan);
        QVERIFY(face.pixelColor(area.center().x(), area.top() + 3) != paleCyan);
        QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void rulesEtchTheScoreboardTitle_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(ruleRows)); ++i) {
            QTest::newRow(ruleRows[i].name) << i;
        }
    }

    void rulesEtchTheScoreboardTitle() {
        QFETCH(int, row);
        const RuleRow &design = ruleRows[row];
        const auto *rule = window->findChild<QWidget *>(QLatin1String(design.name));
        QVERIFY(rule);
        const int x = Twips::toPixels(design.fromX);
        const QRect area(x, Twips::toPixels(design.y), Twips::toPixels(design.toX) - x, 1);
        QCOMPARE(rule->geometry(), area);
        for (const int at : {area.left(), area.center().x(), area.right()}) {
            QCOMPARE(face.pixelColor(at, area.top()), colour(design.rgb));
        }
    }

    void exitShowsTheExitPictureAboveItsCaption() {
        const auto *exit = window->findChild<QToolButton *>(QStringLiteral("cmdExit"));
        QVERIFY(exit);
        QCOMPARE(exit->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        const PictureCatalogue pictures(1.0);
        QCOMPARE(exit->iconSize(), QSize(32, 32));
        QCOMPARE(
            exit->icon()
                .pixmap(QSize(32, 32))
                .toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied),
            pictures.exitPicture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

private:
    QColor colour(int rgb) const {
        return rgb == systemText ? window->palette().color(QPalette::WindowText)
                                 : QColor(QRgb(rgb));
    }

    std::unique_ptr<frmAbacuro> window;
    QImage face;
};

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    QApplication::setFont(WindowFonts::font());
    DrillWindowDesignTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DrillWindowDesignTest.moc"
