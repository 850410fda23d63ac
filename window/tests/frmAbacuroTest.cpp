// The drill window driven as a user drives it: mouse presses on the picture
// controls and buttons, keys typed on picMain, timer ticks.

#include "frmAbacuro.h"
#include "CharacterCode.h"
#include "ChildControl.h"
#include "DrillTexts.h"
#include "DrillWindowGolden.h"
#include "PictureCatalogue.h"
#include "PrivateUserFolders.h"
#include "TestLanguage.h"
#include "TestText.h"
#include "TranslatedDrillWording.h"
#include "WindowFonts.h"
#include "WindowMoveGrip.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

// Whether a text laid out in a label's font, width and alignment leaves no
// ink outside the label: every wrapped line fits the width, the lines fit
// the height, and a single line whose box is taller than the label keeps
// its glyphs inside (give or take the edge of a half-covered pixel).
bool fitsLabel(const QString &text, const QFont &font, const QSize &size,
               Qt::Alignment align = Qt::AlignTop) {
    // Fractional metrics matter here: the tests below allow half a pixel, and metrics rounded to
    // whole pixels would lose that before the comparison.
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    int lines = 0;
    qreal widest = 0;
    // createLine() gives an invalid line once the text is used up, which ends the loop. The width
    // has to be set before it is read, since setLineWidth() is what breaks the line. A single word
    // wider than the label stays whole and so shows up in widest.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(size.width());
        widest = std::max(widest, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    if (widest > size.width()) {
        return false;
    }
    // A single line is judged by its ink and not by its line box, because a box taller than the
    // label may still hold glyphs that fit.
    if (lines == 1 && !text.contains(QLatin1Char('\n'))) {
        // The top of the line box can be negative: a box 16 high centred in a label 13 high starts
        // at -1.5. Without vertical centring the box starts at the label's top edge.
        const qreal top = align & Qt::AlignVCenter ? (size.height() - metrics.height()) / 2 : 0;
        // tightBoundingRect() measures from the baseline, with negative values above it; adding
        // the ascent and the box's top turns that into distances from the label's top edge.
        const QRectF ink = metrics.tightBoundingRect(text).translated(0, top + metrics.ascent());
        return ink.top() >= -0.5 && ink.bottom() <= size.height() + 0.5;
    }
    // Line breaks are counted apart from the laid-out lines and the larger number is used: a text
    // with one line break counts as at least two lines, even if the layout made one of it.
    const int paragraphs = static_cast<int>(text.count(QLatin1Char('\n')));
    const qreal height = (std::max(lines, paragraphs + 1)) * metrics.lineSpacing();
    // The last line needs no leading under it. Two lines of height 14 and leading 2 come to 32,
    // and a label 30 high still holds them.
    return height <= size.height() + metrics.leading();
}

} // namespace

// Each test function, and each row of a data-driven one, gets a window of its own from init(). The
// helpers find controls by object name and send them events; the checks then compare what the
// labels and slots show with the engine's session, so that a screen and an engine that disagree
// make a test fail.
class frmAbacuroTest : public QObject {
    Q_OBJECT
public:
    // The folder comes from main() as a parameter, so that initTestCase() can compare it with what
    // the environment really says.
    explicit frmAbacuroTest(QString configHome) : configHome(std::move(configHome)) {}

private Q_SLOTS:
    // Runs once before the first test, while init() and cleanup() run around every test function
    // and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void startsBlankWithAPromptAndARewardPicture();
    void opensBorderlessCentredAndOnTopOfItsArt();
    void placesEveryControlAtItsDesignPixel_data();
    void placesEveryControlAtItsDesignPixel();
    void buttonsCarryCaptionToolTipAndAccessKey_data();
    void buttonsCarryCaptionToolTipAndAccessKey();
    void labelsCarryTheirColourFontAndAlignment_data();
    void labelsCarryTheirColourFontAndAlignment();
    void everyCaptionAndMessageFitsItsControl();
    void startUpReadsTheStoredRanges();

    void aCorrectAnswerIsTalliedLoggedAndFollowedByANewProblem();
    void aWrongAnswerWipesTheDigitsAndKeepsTheProblem();
    void solveCountsAnAssistedProblemAndMovesOn();
    void resetClearsTheScoresButKeepsTheProblem();
    void slotsShowTheProblemAtThePicturesOwnSize();
    void answerSlotsFollowTheEqualsSign_data();
    void answerSlotsFollowTheEqualsSign();
    void answerSlotsKeepTheirMovedEdgesAcrossProblems();

    void onlyTheLeftButtonChoosesAnOperation_data();
    void onlyTheLeftButtonChoosesAnOperation();
    void goCountsOnlyALeftClickOverIt();
    void aDoubleClickOnGoDrawsOneProblem();
    void draggingTheTitleTabMovesTheWindow_data();
    void draggingTheTitleTabMovesTheWindow();
    void withoutTheWindowSystemTheWindowFollowsThePointer();
    void everyButtonGivesTheFocusBackToPicMain_data();
    void everyButtonGivesTheFocusBackToPicMain();
    void altSDoesNothingWhileSolveIsDisabled();
    void keysBecomeCharacterCodes_data();
    void keysBecomeCharacterCodes();
    void keypadDigitsTypeLikeTheDigitRow();

    void ticksAdvanceTheClockAndResetRestartsIt();
    void theFirstRealTickComesAboutASecondAfterStartUp();
    void aDialogRunsWithTheClockStopped_data();
    void aDialogRunsWithTheClockStopped();
    void exitOrASystemCloseEndsTheProgram_data();
    void exitOrASystemCloseEndsTheProgram();

private:
    // QLabel is the default because the slots, the picture controls and the texts are labels;
    // buttons and plain widgets need their type spelled out.
    template <typename T = QLabel> T *find(const QString &name) const {
        return childControl<T>(*window, name);
    }
    QLabel *label(const char *name) const { return find<QLabel>(QString::fromLatin1(name)); }
    QWidget *picMain() const { return find<QWidget>(QStringLiteral("picMain")); }
    // The picture a control shows, by catalogue index; 0 for none or another.
    int shownPicture(const QLabel *control) const;
    // The twelve slots' pictures as a row, e.g. "_ _ 7 11 5 14 _ _ _ _ _ _".
    QString slotRow() const;
    // Sends press and release one after the other, which serves both kinds of picture control: an
    // operation is chosen on the press, Go acts on the release.
    void press(const char *name, Qt::MouseButton button = Qt::LeftButton);
    void click(const char *name);
    // Key fixtures: "12\b3\r" types 1, 2, Backspace, 3, Enter.
    void type(const std::string &keys);
    // Fires the clock's signal by hand, so that a test can pass a minute without waiting for one.
    void tick(int count = 1);
    void choosePlusAndGo(int low, int high);
    // The right answer to the problem on screen at the moment of the call. After a right answer or
    // a Solve the same call gives the sum of the next problem.
    std::string answer() const;
    // A reference to the live session and not a snapshot: its numbers change as soon as a new
    // problem is drawn. Tests that need the old operands afterwards copy them first.
    const DrillSession &session() const { return window->engine().session(); }

    // The folder XDG_CONFIG_HOME has to name; startUpReadsTheStoredRanges() writes its settings
    // file below it.
    QString configHome;
    // Reference pictures for shownPicture(), made once for the whole run, as they are only read.
    std::unique_ptr<PictureCatalogue> pictures;
    // Replaced by init() and destroyed by cleanup(), so a pointer to one of its controls must not
    // be kept from one test to the next.
    std::unique_ptr<frmAbacuro> window;
};

void frmAbacuroTest::initTestCase() {
    // When this fails, QTest runs none of the test functions, so no test writes settings to a
    // folder other than the one main() handed over.
    QVERIFY(qEnvironmentVariable("XDG_CONFIG_HOME") == configHome);
    // shownPicture() compares whole images, and images of different sizes are never equal, so the
    // reference has to be made at the ratio the window's pictures have.
    pictures = std::make_unique<PictureCatalogue>(1.0);
}

void frmAbacuroTest::init() {
    window = std::make_unique<frmAbacuro>();
    window->show();
    // Waits for the window to be active and not merely visible: QApplication::focusWidget() is
    // null while no window of the program is active, and many tests check the focus.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void frmAbacuroTest::cleanup() {
    // A stopped timer, changed ranges or a half-typed answer go with the window, so tests can
    // leave them as they are.
    window.reset();
}

int frmAbacuroTest::shownPicture(const QLabel *control) const {
    const QPixmap shownPixmap = control->pixmap();
    if (shownPixmap.isNull()) {
        return 0;
    }
    const QImage image = shownPixmap.toImage();
    // Goes through the catalogue in order and compares pixels, so a picture is recognised even
    // when the control holds a different QPixmap object with the same content.
    for (int index = PictureCatalogue::firstIndex; index <= PictureCatalogue::lastIndex; ++index) {
        if (pictures->picture(index).toImage() == image) {
            return index;
        }
    }
    // A picture that equals none in the catalogue gives -1, which slotRow() prints as such. An
    // unexpected picture can therefore not pass for an empty slot, which gives 0.
    return -1;
}

QString frmAbacuroTest::slotRow() const {
    QStringList row;
    for (int slot = 0; slot < 12; ++slot) {
        const int picture = shownPicture(find<QLabel>(QStringLiteral("img_%1").arg(slot)));
        // Only 0 becomes an underscore. The numbers are catalogue indexes, not digits: the digits
        // 1 to 9 have their own value as index, but the digit 0 is picture 10.
        row << (picture == 0 ? QStringLiteral("_") : QString::number(picture));
    }
    return row.join(QLatin1Char(' '));
}

void frmAbacuroTest::press(const char *name, Qt::MouseButton button) {
    QLabel *control = label(name);
    QTest::mousePress(control, button);
    QTest::mouseRelease(control, button);
}

void frmAbacuroTest::click(const char *name) {
    // Looks the control up as a button, unlike press(), which handles the labels that act as
    // picture buttons.
    QTest::mouseClick(find<QAbstractButton>(QString::fromLatin1(name)), Qt::LeftButton);
}

void frmAbacuroTest::type(const std::string &keys) {
    // The keys go straight to picMain whichever control has the focus. Typing alone thus proves
    // nothing about the focus, and tests that care check focusWidget() themselves.
    for (const char c : keys) {
        // Backspace and Enter are sent by key code; any other character is left to QTest, which
        // finds the key that belongs to it.
        switch (c) {
        case '\b':
            QTest::keyClick(picMain(), Qt::Key_Backspace);
            break;
        case '\r':
            QTest::keyClick(picMain(), Qt::Key_Return);
            break;
        default:
            QTest::keyClick(picMain(), c);
            break;
        }
    }
}

void frmAbacuroTest::tick(int count) {
    for (int i = 0; i < count; ++i) {
        // timeout is a private signal of QTimer and can't be emitted from outside, but it can be
        // invoked by name. A timer still running adds its own ticks, so tests that count exactly
        // stop it first.
        QMetaObject::invokeMethod(window->timer(), "timeout");
    }
}

void frmAbacuroTest::choosePlusAndGo(int low, int high) {
    // The ranges have to be set before Go, which draws from them. Equal bounds fix the problem: 5
    // and 5 can only give 5 + 5.
    window->ranges().addLow = static_cast<std::int16_t>(low);
    window->ranges().addHigh = static_cast<std::int16_t>(high);
    press("imgOper_15");
    press("imgGo");
}

std::string frmAbacuroTest::answer() const {
    return std::to_string(session().num1 + session().num2);
}

void frmAbacuroTest::startsBlankWithAPromptAndARewardPicture() {
    // A tally or score without a result is blank and not "0"; the count of problems below is the
    // one that starts with a zero.
    for (const char *tally : {"lblAdd_0", "lblAdd_1", "lblAdd_2", "lblMinus_0", "lblMinus_1",
                              "lblMinus_2", "lblMult_0", "lblMult_1", "lblMult_2", "lblScore"}) {
        QVERIFY2(label(tally)->text().isEmpty(), tally);
    }
    QCOMPARE(label("lbltotDone")->text(), QStringLiteral("0"));
    QCOMPARE(label("lblTime")->text(), QStringLiteral("00.00"));
    QCOMPARE(label("lblStartInfo")->text(), TestText::fromUtf8(DrillTexts::startPrompt));
    QCOMPARE(label("lblInfo")->text(), QString());
    QCOMPARE(session().opType, OpType::None);

    QCOMPARE(shownPicture(label("imgOper_15")), 15);
    QCOMPARE(shownPicture(label("imgOper_17")), 17);
    QCOMPARE(shownPicture(label("imgOper_19")), 19);
    // Go is hidden until an operation is chosen, but already carries its raised picture.
    QVERIFY(!label("imgGo")->isVisible());
    QCOMPARE(shownPicture(label("imgGo")), 21);
    QVERIFY(!find<QPushButton>(QStringLiteral("cmdSolve"))->isEnabled());
    const int reward = shownPicture(label("imgReward"));
    // Which reward is shown is not fixed, so any index from 23 to 35 passes. An empty label (0) or
    // an unknown picture (-1) fails, and the message names the index found.
    QVERIFY2(reward >= 23 && reward <= 35, qPrintable(QString::number(reward)));
    QCOMPARE(label("imgReward")->size(), QSize(32, 32));
    QCOMPARE(slotRow(), QStringLiteral("_ _ _ _ _ _ _ _ _ _ _ _"));

    QCOMPARE(QApplication::focusWidget(), picMain());
    // The clock runs from the start, before any problem is drawn.
    QVERIFY(window->timer()->isActive());
    QCOMPARE(window->timer()->interval(), 1000);
    // A coarse timer may fire up to 5 % early: the first tick after start-up or a dialog
    // would then come before a full second.
    QCOMPARE(window->timer()->timerType(), Qt::PreciseTimer);
}

void frmAbacuroTest::opensBorderlessCentredAndOnTopOfItsArt() {
    const QRect face = DrillWindowGolden::picMainRow.area();
    QCOMPARE(window->size(), face.size());
    QCOMPARE(window->frameGeometry().size(), face.size());
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Window types share bits with one another, so the type is masked out and compared as a whole.
    // The frameless hint above is a bit of its own and can be tested alone.
    QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    const QRect screen = window->screen()->availableGeometry();
    // One pixel of play on each axis: the centre of an even width or height falls between two
    // pixels and is rounded.
    QVERIFY(qAbs(window->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window->geometry().center().y() - screen.center().y()) <= 1);

    // picMain comes first in the keyboard order and shows the art unscaled.
    QCOMPARE(picMain()->geometry(), face);
    QCOMPARE(picMain()->focusPolicy(), Qt::StrongFocus);
    // The control after the window in the focus chain is the first one in the Tab order.
    QCOMPARE(window->nextInFocusChain(), picMain());
    // grab() also paints child widgets, so the points compared below have to lie where the bare
    // art shows.
    const QImage drawn = picMain()->grab().toImage();
    const QImage art = pictures->background().toImage();
    for (const QPoint p : {QPoint(0, 0), QPoint(300, 30), QPoint(20, 200), QPoint(540, 428)}) {
        QCOMPARE(drawn.pixelColor(p), art.pixelColor(p));
    }
    for (const char *name : {"img_0", "imgReward", "lblInfo"}) {
        QCOMPARE(label(name)->focusPolicy(), Qt::NoFocus);
    }
    // The picture buttons take the focus from Tab only, never from the mouse.
    for (const char *name : {"imgOper_15", "imgGo"}) {
        QCOMPARE(label(name)->focusPolicy(), Qt::TabFocus);
    }
}

void frmAbacuroTest::placesEveryControlAtItsDesignPixel_data() {
    using namespace DrillWindowGolden;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // The control's name is also the name of the row, so a failing row says which control is out
    // of place.
    const auto add = [](const char *name, QRect geometry) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry;
    };
    // Design twips divided by 15; picture controls at the size of their picture.
    for (const PictureRow &row : pictureRows) {
        add(row.name, row.area());
    }
    for (const LabelRow &row : labelRows) {
        add(row.name, row.area());
    }
    add(clockBoxRow.name, clockBoxRow.area());
    // translated() moves the expected rectangle by the border to the right and down and leaves its
    // size alone.
    add(clockRow.name, clockRow.area().translated(clockBorder, clockBorder));
    for (const OutlineRow &row : frameRows) {
        add(row.name, row.area());
    }
    for (const RuleRow &row : ruleRows) {
        add(row.name, row.area());
    }
    for (const OutlineRow &row : buttonRows) {
        add(row.name, row.area());
    }
}

void frmAbacuroTest::placesEveryControlAtItsDesignPixel() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // geometry() is relative to the control's parent, so the table also depends on which widget a
    // control is placed in.
    QCOMPARE(find<QWidget>(name)->geometry(), geometry);
}

// The access key is the letter after the ampersand in the caption and not always the first one:
// "E&xit" answers to Alt+X.
void frmAbacuroTest::buttonsCarryCaptionToolTipAndAccessKey_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QKeySequence>("accessKey");
    QTest::newRow("Info") << "cmdWho"
                          << "&Info"
                          << "How to use Abacuro" << QKeySequence(Qt::ALT | Qt::Key_I);
    QTest::newRow("Reset") << "cmdReset"
                           << "&Reset"
                           << "Start New session" << QKeySequence(Qt::ALT | Qt::Key_R);
    QTest::newRow("Solve") << "cmdSolve"
                           << "&Solve"
                           << " Solve the present expression " << QKeySequence(Qt::ALT | Qt::Key_S);
    QTest::newRow("Today's Report")
        << "cmdReport"
        << "&Today's Report"
        << " View and Print today's drill " << QKeySequence(Qt::ALT | Qt::Key_T);
    QTest::newRow("Config..") << "cmdConfig"
                              << "&Config.."
                              << " Set range of numbers " << QKeySequence(Qt::ALT | Qt::Key_C);
    QTest::newRow("Exit") << "cmdExit"
                          << "E&xit"
                          << " Exit " << QKeySequence(Qt::ALT | Qt::Key_X);
}

void frmAbacuroTest::buttonsCarryCaptionToolTipAndAccessKey() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(QKeySequence, accessKey);
    auto *button = find<QAbstractButton>(name);
    // text() returns the caption with its ampersand, which the button shows as an underline at
    // most.
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), toolTip);
    QCOMPARE(button->shortcut(), accessKey);
    // The flat colour of the art's title band.
    const QImage face = button->grab().toImage();
    // The point is in the middle of the button, three pixels down: past the 2-pixel raised edge,
    // and high enough to meet the face rather than the caption.
    QCOMPARE(face.pixelColor(face.width() / 2, 3), QColor(112, 191, 208));
}

void frmAbacuroTest::labelsCarryTheirColourFontAndAlignment_data() {
    // Every label of the design, the clock last.
    DrillWindowGolden::addRows(DrillWindowGolden::labelRows);
    // The clock is not one of labelRows, so it gets the row number -1, which the test turns into
    // clockRow.
    QTest::newRow(DrillWindowGolden::clockRow.name) << -1;
}

void frmAbacuroTest::labelsCarryTheirColourFontAndAlignment() {
    // The row carries an index and not the design itself, so the table entry is looked up here.
    QFETCH(int, row);
    const DrillWindowGolden::LabelRow &design =
        row < 0 ? DrillWindowGolden::clockRow : DrillWindowGolden::labelRows[row];
    const QLabel *control = find<QLabel>(QLatin1String(design.name));
    DrillWindowGolden::verifyLook(*control, design, *window);
    // A label that took mouse events would swallow a press meant for the surface under it, for
    // example the start of a drag on the title tab.
    QVERIFY(control->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void frmAbacuroTest::everyCaptionAndMessageFitsItsControl() {
    // The face drawn is the one chosen, not a substitute of the machine's.
    const QString face = WindowFonts::family();
    // Either of two families may be chosen. QFontInfo below reports the font really used, while
    // QFont only repeats the one asked for, so a silent substitution makes the test fail.
    QVERIFY(face == QStringLiteral("MS Sans Serif") || face == QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(label("lblStartInfo")->font()).family(), face);
    QCOMPARE(QFontInfo(label("lbl_3")->font()).family(), face);
    const auto labels = window->findChildren<QLabel *>();
    int measured = 0;
    for (const QLabel *control : labels) {
        // Empty labels are skipped here; those that get their texts later are measured further
        // down with the longest ones.
        if (control->text().isEmpty()) {
            continue;
        }
        ++measured;
        QVERIFY2(fitsLabel(control->text(), control->font(), control->size(), control->alignment()),
                 qPrintable(control->objectName() + QStringLiteral(": ") + control->text()));
    }
    // Keeps the loop from passing without having measured anything, for example if the labels came
    // up without text.
    QVERIFY(measured >= 21);

    // The longest texts the engine writes into the labels.
    const QLabel *info = label("lblInfo");
    // In the language the run has loaded, English unless told otherwise.
    const TranslatedDrillWording words;
    // Each message is built with its widest values: a wrong answer of six digits, 999 times 999
    // with the six-digit result 998001, and 1 minus 999, whose result -998 needs a sign as well.
    for (const std::string &message :
         {DrillTexts::correctMessage(words), DrillTexts::wrongMessage("999999", words),
          DrillTexts::solveMessage(999, OpType::Multi, 999, 998001, words),
          DrillTexts::solveMessage(1, OpType::Minus, 999, -998, words),
          words.phrase(DrillPhrase::TypePrompt)}) {
        QVERIFY2(fitsLabel(TestText::asShown(message), info->font(), info->size()),
                 message.c_str());
    }
    const QLabel *prompt = label("lblStartInfo");
    // Both prompts appear in the same label, so each has to fit it.
    for (const DrillPhrase phrase : {DrillPhrase::GoPrompt, DrillPhrase::StartPrompt}) {
        const QString text = TranslatedDrillWording::text(phrase);
        QVERIFY2(fitsLabel(text, prompt->font(), prompt->size()), qPrintable(text));
    }
    // 100 is the highest percentage and so the longest score text.
    const QLabel *score = label("lblScore");
    QVERIFY(
        fitsLabel(TestText::fromUtf8(DrillTexts::scoreText(100)), score->font(), score->size()));
    const QLabel *clock = label("lblTime");
    // After a hundred minutes the clock needs six characters instead of the usual five.
    QVERIFY(fitsLabel(QStringLiteral("100.00"), clock->font(), clock->size()));
    const QLabel *tally = label("lblMult_1");
    QVERIFY(fitsLabel(QStringLiteral("999"), tally->font(), tally->size()));

    // Captions of the buttons, inside their 2-pixel raised edge.
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // The ampersand marks the access key and takes no room of its own, so it is taken out
        // before measuring.
        const QString caption = button->text().remove(QLatin1Char('&'));
        // Four pixels are two for each side: a button 80 wide leaves 76 for its caption.
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(caption) <= button->width() - 4,
                 qPrintable(caption));
    }
}

void frmAbacuroTest::startUpReadsTheStoredRanges() {
    const QString folder = configHome + QStringLiteral("/Abacuro");
    // The folder is not there in a fresh configuration home, and opening a file for writing does
    // not create it.
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/Abacuro.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Three keys only: the ranges not named have to keep their defaults, which is checked below
    // with the lower bound of subtraction.
    file.write("[Settings]\nAdd-Low=120\nAdd-High=340\nMulti-High=20\n");
    file.close();

    frmAbacuro loaded;
    // Removed as soon as the window has read it and before the comparisons: a failing QCOMPARE
    // leaves the function at once, and the file would then set the ranges of the windows in later
    // tests.
    QVERIFY(file.remove());
    QCOMPARE(loaded.engine().ranges().addLow, std::int16_t{120});
    QCOMPARE(loaded.engine().ranges().addHigh, std::int16_t{340});
    QCOMPARE(loaded.engine().ranges().multiHigh, std::int16_t{20});
    QCOMPARE(loaded.engine().ranges().minusLow, DrillRanges::defaultMinusLow);
    // The window opened by init() read no file and has the defaults.
    QCOMPARE(window->engine().ranges(), DrillRanges::defaults());
}

void frmAbacuroTest::aCorrectAnswerIsTalliedLoggedAndFollowedByANewProblem() {
    press("imgOper_15");
    QCOMPARE(shownPicture(label("imgOper_15")), 16);
    QVERIFY(label("imgGo")->isVisible());
    QCOMPARE(label("lblStartInfo")->text(), TestText::fromUtf8(DrillTexts::goPrompt));
    QCOMPARE(session().opType, OpType::Add);

    press("imgGo");
    // The label counts problems drawn, not answered: it says 1 as soon as the first is on screen,
    // and 2 once a right answer has brought the next.
    QCOMPARE(label("lbltotDone")->text(), QStringLiteral("1"));
    QCOMPARE(label("lblStartInfo")->text(), QString());
    QCOMPARE(label("lblInfo")->text(), TestText::fromUtf8(DrillTexts::typePrompt));
    QVERIFY(find<QPushButton>(QStringLiteral("cmdSolve"))->isEnabled());
    QCOMPARE(QApplication::focusWidget(), picMain());

    // Copied because the right answer below replaces the problem in the session, while the log
    // line still speaks of the old operands.
    const std::int16_t num1 = session().num1;
    const std::int16_t num2 = session().num2;
    QVERIFY(num1 >= DrillRanges::defaultAddLow && num1 <= DrillRanges::defaultAddHigh);
    type(answer() + "\r");

    QCOMPARE(label("lblAdd_0")->text(), QStringLiteral("1"));
    // The tally of wrong answers stays blank; a right answer does not turn it into a zero.
    QCOMPARE(label("lblAdd_1")->text(), QString());
    QCOMPARE(label("lblScore")->text(), QStringLiteral("100 %"));
    QCOMPARE(label("lbltotDone")->text(), QStringLiteral("2"));
    QCOMPARE(label("lblInfo")->text(), TestText::asShown(DrillTexts::correctMessage()));
    // The log line ends with the clock's text. No tick has come yet at this point, so it is 00.00;
    // a wait put in before the answer would change it.
    QCOMPARE(TestText::fromUtf8(session().drillLog),
             TestText::fromUtf8(DrillTexts::logLine(num1, OpType::Add, num2,
                                                    std::to_string(num1 + num2), true, "00.00")));
    QCOMPARE(session().ansText, std::string());
    // With the position back at the start, the next digit goes into the first answer slot of the
    // new problem.
    QCOMPARE(session().ansPos, session().ansStart);
    QCOMPARE(QApplication::focusWidget(), picMain());
}

void frmAbacuroTest::aWrongAnswerWipesTheDigitsAndKeepsTheProblem() {
    choosePlusAndGo(10, 99);
    const std::int16_t num1 = session().num1;
    const std::int16_t num2 = session().num2;
    // One more than the sum, between 21 and 199 for these operands, so it is always wrong and has
    // two or three digits.
    const std::string wrong = std::to_string(num1 + num2 + 1);
    type(wrong);
    const int first = session().ansStart;
    // The first digit of such a number is 1 to 9, whose picture has the same index as its value.
    // This would not hold for a 0, which is picture 10.
    QCOMPARE(shownPicture(find<QLabel>(QStringLiteral("img_%1").arg(first))), wrong[0] - '0');

    type("\r");
    QCOMPARE(label("lblInfo")->text(), TestText::asShown(DrillTexts::wrongMessage(wrong)));
    QCOMPARE(label("lblAdd_1")->text(), QStringLiteral("1"));
    QCOMPARE(label("lblAdd_0")->text(), QString());
    QCOMPARE(label("lblScore")->text(), QStringLiteral("0 %"));
    // A wrong answer draws no new problem, so the count stays at 1 and the operands below are
    // unchanged.
    QCOMPARE(label("lbltotDone")->text(), QStringLiteral("1"));
    QCOMPARE(session().num1, num1);
    QCOMPARE(session().num2, num2);
    // Goes to the last slot and not just over the digits typed, so a digit left anywhere to the
    // right is found as well.
    for (int slot = first; slot < 12; ++slot) {
        QCOMPARE(shownPicture(find<QLabel>(QStringLiteral("img_%1").arg(slot))), 0);
    }
    // The slot before the first answer slot holds the equals sign, picture 14: the wipe has to
    // stop short of it.
    QCOMPARE(shownPicture(find<QLabel>(QStringLiteral("img_%1").arg(first - 1))), 14);

    // The next try starts again in the first answer slot and can be right.
    type(answer() + "\r");
    QCOMPARE(label("lblAdd_0")->text(), QStringLiteral("1"));
    // The score counts tries, not problems: one right out of two on the same problem is 50 %.
    QCOMPARE(label("lblScore")->text(), QStringLiteral("50 %"));
}

void frmAbacuroTest::solveCountsAnAssistedProblemAndMovesOn() {
    choosePlusAndGo(1, 999);
    const std::int16_t num1 = session().num1;
    const std::int16_t num2 = session().num2;
    // Digits typed but not entered: Solve has to throw them away without judging them.
    type("12");
    click("cmdSolve");
    QCOMPARE(label("lblAdd_2")->text(), QStringLiteral("1"));
    QCOMPARE(label("lblInfo")->text(),
             TestText::asShown(DrillTexts::solveMessage(num1, OpType::Add, num2, num1 + num2)));
    // Solve draws the next problem by itself, so the count goes from 1 to 2.
    QCOMPARE(label("lbltotDone")->text(), QStringLiteral("2"));
    // A solved problem is no try: the score stays blank and nothing is logged, although the tally
    // of solved problems went up.
    QCOMPARE(label("lblScore")->text(), QString());
    QCOMPARE(session().drillLog, std::string());
    QCOMPARE(session().ansText, std::string());
    // ansStart already belongs to the new problem here, whose operands may have another number of
    // digits than the solved one.
    for (int slot = session().ansStart; slot < 12; ++slot) {
        QCOMPARE(shownPicture(find<QLabel>(QStringLiteral("img_%1").arg(slot))), 0);
    }
    QCOMPARE(QApplication::focusWidget(), picMain());
}

void frmAbacuroTest::resetClearsTheScoresButKeepsTheProblem() {
    window->timer()->stop(); // ticks are counted by hand here
    // Operands of one digit, none of them 0 or 1: the first then stands alone in slot 2, and its
    // picture index equals its value.
    choosePlusAndGo(2, 9);
    type(answer() + "\r");
    // The right answer above has drawn a second problem, which is now answered wrongly. Both
    // tallies and the score thus hold something for Reset to clear.
    type(std::to_string(session().num1 + session().num2 + 1) + "\r");
    tick(5);
    QCOMPARE(label("lblTime")->text(), QStringLiteral("00.05"));
    const std::int16_t num1 = session().num1;
    const std::int16_t num2 = session().num2;
    // Left unentered on purpose, to see that Reset does not touch the answer being typed.
    type("1");

    click("cmdReset");
    for (const char *tally : {"lblAdd_0", "lblAdd_1", "lblScore"}) {
        QVERIFY2(label(tally)->text().isEmpty(), tally);
    }
    // The count goes to 0 although the old problem stays on screen: it is not counted again for
    // the new session.
    QCOMPARE(label("lbltotDone")->text(), QStringLiteral("0"));
    QCOMPARE(label("lblInfo")->text(), TestText::fromUtf8(DrillTexts::typePrompt));
    QCOMPARE(session().drillLog, std::string());
    // The problem and the digit typed stay, and can still be answered.
    QCOMPARE(session().num1, num1);
    QCOMPARE(session().num2, num2);
    // The first operand is set flush right in slots 0 to 2, so a single digit is in slot 2.
    QCOMPARE(shownPicture(label("img_2")), num1);
    QCOMPARE(shownPicture(find<QLabel>(QStringLiteral("img_%1").arg(session().ansStart))), 1);
    QCOMPARE(QApplication::focusWidget(), picMain());
    // The Backspace takes away the 1 typed before the Reset; without it the answer would begin
    // with that digit and be judged wrong.
    type("\b" + answer() + "\r");
    QCOMPARE(label("lblAdd_0")->text(), QStringLiteral("1"));
    // One right out of one: the wrong try made before the Reset no longer counts.
    QCOMPARE(label("lblScore")->text(), QStringLiteral("100 %"));
}

void frmAbacuroTest::slotsShowTheProblemAtThePicturesOwnSize() {
    choosePlusAndGo(100, 100);
    // The row reads 100 + 100 =, with picture 10 for the digit 0, 11 for the plus sign and 14 for
    // the equals sign. The sign is always in slot 3 and the second operand starts in slot 4.
    QCOMPARE(slotRow(), QStringLiteral("1 10 10 11 1 10 10 14 _ _ _ _"));
    QCOMPARE(label("img_0")->size(), QSize(26, 36)); // digit 1
    QCOMPARE(label("img_1")->size(), QSize(32, 36)); // digit 0
    QCOMPARE(label("img_3")->size(), QSize(29, 36)); // plus sign
    QCOMPARE(label("img_7")->size(), QSize(36, 36)); // equals sign

    // Typed without Enter, so the digits stay in their slots and can be looked at.
    type("200");
    QCOMPARE(slotRow(), QStringLiteral("1 10 10 11 1 10 10 14 2 10 10 _"));
    QCOMPARE(label("img_8")->size(), QSize(26, 36));

    // A new problem of one-digit operands clears every slot first.
    choosePlusAndGo(7, 7);
    // The first operand ends in slot 2 and the second starts in slot 4, so short operands leave
    // slots 0 and 1 blank and bring the equals sign forward to slot 5.
    QCOMPARE(slotRow(), QStringLiteral("_ _ 7 11 7 14 _ _ _ _ _ _"));
}

void frmAbacuroTest::answerSlotsFollowTheEqualsSign_data() {
    QTest::addColumn<int>("operand");
    // The second operand starts in slot 4 and the equals sign follows it, so the answer starts in
    // slot 5 plus the number of digits: 6, 7 or 8.
    QTest::addColumn<int>("ansStart");
    QTest::addColumn<QList<int>>("lefts"); // pixels, slots 4 to 11
    // The equals sign is 36 pixels (540 twips) wide, the gap 100 twips; the
    // empty answer slots count with their design widths (435, 450, 450, 435).
    QTest::newRow("one digit") << 5 << 6 << QList<int>{224, 252, 295, 324, 354, 384, 416, 448};
    // The equals sign is in slot 6 at 288 pixels, or 4320 twips. The answer starts 640 twips
    // further at 4960, which is 330.7 and rounds to 331; the next slots follow at 5410, 5860 and
    // 6295 twips. Slot 11 keeps its design place, as four answer slots are moved.
    QTest::newRow("two digits") << 50 << 7 << QList<int>{224, 252, 288, 331, 361, 391, 420, 448};
    // The equals sign is in slot 7 at 320 pixels, or 4800 twips, so slot 8 starts at 5440 twips,
    // which rounds to 363. The four slots moved are now 8 to 11, the last one included.
    QTest::newRow("three digits") << 500 << 8 << QList<int>{224, 252, 288, 320, 363, 393, 422, 451};
}

void frmAbacuroTest::answerSlotsFollowTheEqualsSign() {
    QFETCH(int, operand);
    QFETCH(int, ansStart);
    QFETCH(QList<int>, lefts);
    choosePlusAndGo(operand, operand);
    QCOMPARE(int(session().ansStart), ansStart);
    for (int slot = 4; slot < 12; ++slot) {
        // The list begins with slot 4, hence the offset. The slots up to the equals sign are
        // checked too: in a fresh window they stay at their design places.
        QCOMPARE(find<QWidget>(QStringLiteral("img_%1").arg(slot))->x(), lefts[slot - 4]);
    }
}

void frmAbacuroTest::answerSlotsKeepTheirMovedEdgesAcrossProblems() {
    // 5 + 5 moves slots 6 to 9 (to 4420, 4855, 5305 and 5755 twips).
    choosePlusAndGo(5, 5);
    // 500 + 500 puts its last digit in slot 6 and the equals sign in slot 7
    // where the first problem left them; slot 8 then starts 540 + 100 twips
    // after 4855, at 5495 twips (366.3 pixels), and each answer slot after it
    // adds its own width in twips, rounded to a pixel only when placed.
    choosePlusAndGo(500, 500);
    // Slots 6 and 7 are where 5 + 5 put them, at 4420 and 4855 twips. In a fresh window the same
    // problem would show them at 288 and 320.
    QCOMPARE(label("img_6")->x(), 295);
    QCOMPARE(label("img_7")->x(), 324);
    QCOMPARE(label("img_8")->x(), 366);
    // Widths are added in twips: 5495 + 450 = 5945, then 435 more gives 6380 and again 435 gives
    // 6815, or 396.3, 425.3 and 454.3 pixels. Adding rounded pixels instead would let the error
    // grow from slot to slot.
    QCOMPARE(label("img_9")->x(), 396);
    QCOMPARE(label("img_10")->x(), 425);
    QCOMPARE(label("img_11")->x(), 454);
    for (int slot = 0; slot < 12; ++slot) {
        // Slots move sideways only; the row keeps its height on the surface.
        QCOMPARE(find<QWidget>(QStringLiteral("img_%1").arg(slot))->y(), 160);
    }

    // Typed digits land in the moved slots and take their own widths there.
    type("1000");
    QCOMPARE(shownPicture(label("img_8")), 1);
    // Typing changes the width, 26 for a 1 and 32 for a 0, but not the left edge. Edges are worked
    // out anew only when a problem is drawn.
    QCOMPARE(label("img_8")->geometry(), QRect(366, 160, 26, 36));
    QCOMPARE(label("img_11")->geometry(), QRect(454, 160, 32, 36));

    // An empty slot counts with the width of the picture it showed last: the
    // digit 1 (390 twips) in slot 8 and the digits 0 (480) in slots 9 and 10.
    choosePlusAndGo(500, 500);
    // Slot 8 itself stays at 5495 twips, since the equals sign in slot 7 has not moved; only the
    // slots after it shift.
    QCOMPARE(label("img_9")->x(), 392);  // 5495 + 390 = 5885 twips
    QCOMPARE(label("img_10")->x(), 424); // 6365
    QCOMPARE(label("img_11")->x(), 456); // 6845
}

void frmAbacuroTest::onlyTheLeftButtonChoosesAnOperation_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("chooses");
    QTest::newRow("left") << Qt::LeftButton << true;
    QTest::newRow("right") << Qt::RightButton << false;
    QTest::newRow("middle") << Qt::MiddleButton << false;
}

void frmAbacuroTest::onlyTheLeftButtonChoosesAnOperation() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, chooses);
    // The focus is put on a button first, so that finding it on picMain afterwards shows that the
    // press moved it.
    find<QWidget>(QStringLiteral("cmdReset"))->setFocus();
    QCOMPARE(QApplication::focusWidget(), find<QWidget>(QStringLiteral("cmdReset")));

    press("imgOper_17", button);
    QCOMPARE(session().opType, chooses ? OpType::Minus : OpType::None);
    // The sunk picture of an operation comes right after its raised one: 17 and 18 for minus, 19
    // and 20 for multiplication.
    QCOMPARE(shownPicture(label("imgOper_17")), chooses ? 18 : 17);
    QCOMPARE(label("imgGo")->isVisible(), chooses);
    QCOMPARE(label("lblStartInfo")->text(),
             TestText::fromUtf8(chooses ? DrillTexts::goPrompt : DrillTexts::startPrompt));
    // Holds for every row: a press with the right or middle button chooses nothing but still gives
    // picMain the focus.
    QCOMPARE(QApplication::focusWidget(), picMain());

    // Choosing another operation raises the one chosen before.
    press("imgOper_19", button);
    QCOMPARE(shownPicture(label("imgOper_17")), 17);
    QCOMPARE(shownPicture(label("imgOper_19")), chooses ? 20 : 19);
}

void frmAbacuroTest::goCountsOnlyALeftClickOverIt() {
    press("imgOper_15");
    QLabel *go = label("imgGo");

    // Go shows its sunk picture, 22, for the left button only.
    QTest::mousePress(go, Qt::RightButton);
    QCOMPARE(shownPicture(go), 21);
    QTest::mouseRelease(go, Qt::RightButton);
    QCOMPARE(session().probCount, std::int16_t{0});

    // The press only sinks the picture; the problem is drawn on release, so the count is still 0.
    QTest::mousePress(go, Qt::LeftButton);
    QCOMPARE(shownPicture(go), 22);
    QCOMPARE(session().probCount, std::int16_t{0});
    // Released 20 pixels beyond the right edge: the picture comes up again and nothing is drawn,
    // so a child can still change their mind.
    QTest::mouseRelease(go, Qt::LeftButton, {}, QPoint(go->width() + 20, 5));
    QCOMPARE(shownPicture(go), 21);
    QCOMPARE(session().probCount, std::int16_t{0});

    QTest::mouseClick(go, Qt::LeftButton);
    QCOMPARE(shownPicture(go), 21);
    QCOMPARE(session().probCount, std::int16_t{1});
    QCOMPARE(QApplication::focusWidget(), picMain());
}

void frmAbacuroTest::aDoubleClickOnGoDrawsOneProblem() {
    press("imgOper_15");
    QLabel *go = label("imgGo");
    // What the window system delivers for a double click: press, release,
    // press, double click, release.
    const QPointF at(go->width() / 2.0, go->height() / 2.0);
    const QPointF global = go->mapToGlobal(at);
    for (const QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
          QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // A mouse event names the button that changed and, apart from it, those still held; after
        // the release none is.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(go, &event);
    }
    // The first click draws the problem. The second release, which ends the double click, must not
    // draw another, or the count would be 2.
    QCOMPARE(session().probCount, std::int16_t{1});
    QCOMPARE(shownPicture(go), 21);
}

void frmAbacuroTest::draggingTheTitleTabMovesTheWindow_data() {
    // Places in the window's pixels; the title tab spans 43 to 498 across, 6 to 44 down.
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("travel");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("moves");
    // The distance is a setting of the platform, so the rows are built from it instead of from
    // fixed pixels.
    const int beyond = QApplication::startDragDistance();
    QTest::newRow("left drag on the tab")
        << QPoint(300, 30) << QPoint(beyond, 0) << Qt::LeftButton << true;
    // Only the press has to be on the tab: with a distance of 10 this drag ends at (60, 0), above
    // the tab's upper edge, and still moves the window.
    QTest::newRow("left drag up and left from the tab's corner")
        << QPoint(70, 10) << QPoint(-beyond, -beyond) << Qt::LeftButton << true;
    QTest::newRow("left drag from the registered sign on the tab")
        << QPoint(216, 16) << QPoint(0, beyond) << Qt::LeftButton << true;
    QTest::newRow("left click without moving")
        << QPoint(300, 30) << QPoint() << Qt::LeftButton << false;
    // One pixel short of the distance. With the first row, which travels exactly the distance, it
    // pins the limit: reaching it is enough.
    QTest::newRow("left press moved within the drag distance")
        << QPoint(300, 30) << QPoint(beyond - 1, 0) << Qt::LeftButton << false;
    // The rows that must fail for their place or button travel four times the distance, so that a
    // drag too short can't be the reason.
    QTest::newRow("left drag from the panel below the tab")
        << QPoint(300, 60) << QPoint(beyond * 4, 0) << Qt::LeftButton << false;
    QTest::newRow("left drag from the frame left of the tab")
        << QPoint(20, 30) << QPoint(beyond * 4, 0) << Qt::LeftButton << false;
    QTest::newRow("right drag on the tab")
        << QPoint(300, 30) << QPoint(beyond * 4, 0) << Qt::RightButton << false;
}

void frmAbacuroTest::draggingTheTitleTabMovesTheWindow() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, travel);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, moves);
    QList<QWindow *> asked;
    // Stands in for the window system: it notes the window it is asked to move and returns true,
    // which says the system has taken over the move.
    window->titleTabGrip().setSystemMove([&](QWindow &moved) {
        asked.append(&moved);
        return true;
    });
    choosePlusAndGo(3, 9);
    type("1");
    // A copy and not a reference, as the comparison below needs the state from before the drag.
    const DrillSession before = session();
    const QPoint place = window->pos();
    // The focus elsewhere, as after a Tab: a click on the surface brings it back.
    find<QWidget>(QStringLiteral("cmdReset"))->setFocus();

    // The events go to the native window and not to a widget, so Qt itself finds the widget under
    // the pointer, as it does for a real mouse.
    QWindow *handle = window->windowHandle();
    QTest::mousePress(handle, button, {}, from);
    // In two steps, as a hand moves: the drag begins on the step that passes the distance.
    QTest::mouseMove(handle, from + travel / 2);
    QTest::mouseMove(handle, from + travel);
    QTest::mouseRelease(handle, button, {}, from + travel);

    // Exactly one request for a drag, however many moves follow the one that began it.
    QCOMPARE(asked.size(), moves ? 1 : 0);
    if (moves) {
        QCOMPARE(asked.first(), handle);
    }
    // Nothing else changes: the drill, the place (the window system moves the window) and
    // the focus, which a press on the surface gives it, as before.
    QCOMPARE(window->pos(), place);
    QCOMPARE(session().ansText, before.ansText);
    QCOMPARE(session().probCount, before.probCount);
    QCOMPARE(session().opType, before.opType);
    QCOMPARE(slotRow().count(QLatin1Char('_')), 12 - 5); // 3 + 4 = and the typed 1
    QCOMPARE(QApplication::focusWidget(), picMain());
}

void frmAbacuroTest::withoutTheWindowSystemTheWindowFollowsThePointer() {
    int asked = 0;
    window->titleTabGrip().setSystemMove([&](QWindow &) {
        ++asked;
        // False says that the window system will not do the move, so the grip has to move the
        // window itself.
        return false;
    });
    // The pointer's places on the screen, sent straight to the surface: each event says
    // where the pointer is, whatever the window's place has become since.
    const QPoint place = window->pos();
    const QPoint grabbed(300, 30);
    const auto send = [&](QEvent::Type type, QPoint screen, Qt::MouseButtons held) {
        // Worked out at each call, because the window has moved since the last event and the same
        // place on screen is then another place on the surface.
        const QPointF local = picMain()->mapFromGlobal(QPointF(screen));
        QMouseEvent event(type, local, local, QPointF(screen),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(picMain(), &event);
    };
    // The grabbed point in screen coordinates. The moves below are measured from here and not from
    // the place before.
    const QPoint start = place + grabbed;
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPoint(40, 30), Qt::LeftButton);
    QCOMPARE(asked, 1);
    QCOMPARE(window->pos(), place + QPoint(40, 30));
    // The grabbed pixel stays under the pointer.
    send(QEvent::MouseMove, start + QPoint(-10, 5), Qt::LeftButton);
    // The offset counts from the start of the drag: the window ends at (-10, 5) from its old
    // place, not at (30, 35), which adding the two moves would give.
    QCOMPARE(window->pos(), place + QPoint(-10, 5));
    send(QEvent::MouseButtonRelease, start + QPoint(-10, 5), Qt::NoButton);
    // After the release the pointer moves nothing, nor does a press off the tab.
    send(QEvent::MouseMove, start + QPoint(20, 20), Qt::NoButton);
    // The window has moved by (-10, 5), so this is point (300, 200) on its surface, far below the
    // tab.
    send(QEvent::MouseButtonPress, place + QPoint(-10, 5) + QPoint(300, 200), Qt::LeftButton);
    send(QEvent::MouseMove, place + QPoint(-10, 5) + QPoint(400, 250), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, place + QPoint(-10, 5) + QPoint(400, 250), Qt::NoButton);
    QCOMPARE(window->pos(), place + QPoint(-10, 5));
    // The system is asked once, at the start of the drag; after its refusal the later moves no
    // longer ask.
    QCOMPARE(asked, 1);
    QCOMPARE(QApplication::focusWidget(), picMain());
}

void frmAbacuroTest::everyButtonGivesTheFocusBackToPicMain_data() {
    QTest::addColumn<QString>("name");
    // Exit is left out because it ends the program; it has a test of its own.
    QTest::newRow("Info") << "cmdWho";
    QTest::newRow("Reset") << "cmdReset";
    QTest::newRow("Solve") << "cmdSolve";
    QTest::newRow("Today's Report") << "cmdReport";
    QTest::newRow("Config..") << "cmdConfig";
}

void frmAbacuroTest::everyButtonGivesTheFocusBackToPicMain() {
    QFETCH(QString, name);
    choosePlusAndGo(3, 9);
    auto *button = find<QAbstractButton>(name);
    // Info, Today's Report and Config.. open a dialog: close it as soon as it shows.
    QTimer closer;
    // A modal dialog keeps the release below from returning until it closes, but its event loop
    // goes on firing timers. The timer repeats, since the dialog may not be up at the first shot;
    // for Reset and Solve it finds nothing to close.
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    closer.start(10);
    // Press and release are sent apart to catch the moment in between, when the button has the
    // focus. Otherwise the test could pass without the focus ever having left picMain.
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::mouseRelease(button, Qt::LeftButton);
    // After a dialog the window is activated again, which the platform does in its own time.
    QTRY_COMPARE(QApplication::focusWidget(), picMain());
    // And typing goes on into the answer.
    type("7");
    QCOMPARE(session().ansText, std::string("7"));
}

void frmAbacuroTest::altSDoesNothingWhileSolveIsDisabled() {
    press("imgOper_15");
    QTest::keyClick(picMain(), Qt::Key_S, Qt::AltModifier);
    // An access key clicks its button after a short pressed look (100 ms).
    QTest::qWait(250);
    // Neither a solved problem nor a message, and the s has not landed in the answer either.
    QCOMPARE(label("lblAdd_2")->text(), QString());
    QCOMPARE(label("lblInfo")->text(), QString());
    QCOMPARE(session().probCount, std::int16_t{0});
    QCOMPARE(session().ansText, std::string());

    // Once a problem is drawn the same keys solve it, from picMain.
    press("imgGo");
    QTest::keyClick(picMain(), Qt::Key_S, Qt::AltModifier);
    // Retried until it holds, because the access key clicks the button only after its pressed
    // look.
    QTRY_COMPARE(label("lblAdd_2")->text(), QStringLiteral("1"));
    // One problem drawn by Go and one by the Solve.
    QCOMPARE(session().probCount, std::int16_t{2});
    QCOMPARE(QApplication::focusWidget(), picMain());
}

void frmAbacuroTest::keysBecomeCharacterCodes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: no character for the drill
    const Qt::KeyboardModifiers none;
    QTest::newRow("digit 0") << int(Qt::Key_0) << none << "0" << 48;
    QTest::newRow("digit 9") << int(Qt::Key_9) << none << "9" << 57;
    // Has the key code of the digit row and differs from it in the modifier only, which must not
    // count as Alt or Ctrl do.
    QTest::newRow("keypad 5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "5"
                              << 53;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << 13;
    // Key_Enter and Key_Return are different keys to Qt but the same character, 13, to the drill.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "\r" << 13;
    // Letters do get a code here; it is the drill that leaves them out of the answer.
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << 97;
    QTest::newRow("capital") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A"
                             << 65;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << 45;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << 32;
    // The event has a text, "s", and still gives no code: Alt and Ctrl rule a key out whatever its
    // text is.
    QTest::newRow("Alt with a letter")
        << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::AltModifier) << "s" << -1;
    QTest::newRow("Ctrl with a digit")
        << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::ControlModifier) << "1" << -1;
    QTest::newRow("arrow") << int(Qt::Key_Left) << none << "" << -1;
    // Escape and Delete have a control character as their text, as Backspace and Enter do, but
    // only those two of the control characters reach the drill.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << -1;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << -1;
}

void frmAbacuroTest::keysBecomeCharacterCodes() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    const auto result = characterCode(key, modifiers, text);
    // The test looks at whether there is a code at all before comparing it, as an empty optional
    // must not be read.
    QCOMPARE(result.has_value(), code >= 0);
    if (result) {
        QCOMPARE(int(*result), code);
    }
}

void frmAbacuroTest::keypadDigitsTypeLikeTheDigitRow() {
    // The sums lie between 20 and 40, so the 4 that is left over at the end can't be right.
    choosePlusAndGo(10, 20);
    QTest::keyClick(picMain(), Qt::Key_4, Qt::KeypadModifier);
    QTest::keyClick(picMain(), Qt::Key_0);
    QTest::keyClick(picMain(), Qt::Key_X);
    // The X typed last is missing: a letter neither enters the answer nor takes up a slot.
    QCOMPARE(session().ansText, std::string("40"));
    QCOMPARE(shownPicture(find<QLabel>(QStringLiteral("img_%1").arg(session().ansStart))), 4);
    QTest::keyClick(picMain(), Qt::Key_Backspace);
    QCOMPARE(session().ansText, std::string("4"));
    QTest::keyClick(picMain(), Qt::Key_Enter, Qt::KeypadModifier);
    // Enter on the keypad judges the answer 4, which is below the smallest sum, 20, and so counts
    // as wrong.
    QCOMPARE(label("lblAdd_1")->text(), QStringLiteral("1"));
}

void frmAbacuroTest::ticksAdvanceTheClockAndResetRestartsIt() {
    window->timer()->stop(); // ticks are counted by hand here
    // One short of a minute, so that the next tick shows the step from 00.59 to 01.00.
    tick(59);
    QCOMPARE(label("lblTime")->text(), QStringLiteral("00.59"));
    tick();
    QCOMPARE(label("lblTime")->text(), QStringLiteral("01.00"));
    tick(27);
    QCOMPARE(label("lblTime")->text(), QStringLiteral("01.27"));

    click("cmdReset");
    // Reset sets the count back but not the label: the old time stays on show until the next tick
    // writes 00.01.
    QCOMPARE(label("lblTime")->text(), QStringLiteral("01.27"));
    tick();
    QCOMPARE(label("lblTime")->text(), QStringLiteral("00.01"));
}

void frmAbacuroTest::theFirstRealTickComesAboutASecondAfterStartUp() {
    QElapsedTimer sinceStart;
    // Started before the window is built, so the time measured can't be shorter than the timer's
    // own.
    sinceStart.start();
    frmAbacuro fresh;
    // Leaves 100 milliseconds for building the window; a timer whose time was already running down
    // would fall below that.
    QVERIFY(fresh.timer()->remainingTime() > 900);
    auto *clock = fresh.findChild<QLabel *>(QStringLiteral("lblTime"));
    QSignalSpy ticks(fresh.timer(), &QTimer::timeout);
    // Waits for a real tick, at most three seconds, unlike tick(), which fires the signal itself.
    QVERIFY(ticks.wait(3000));
    QVERIFY(sinceStart.elapsed() >= 900);
    QCOMPARE(clock->text(), QStringLiteral("00.01"));
}

void frmAbacuroTest::aDialogRunsWithTheClockStopped_data() {
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("warning");
    QTest::newRow("dialog closes") << 0 << QString();
    QTest::newRow("dialog throws an exception")
        << 1 << QStringLiteral("Abacuro: a dialog failed: no printer");
    QTest::newRow("dialog throws something else")
        << 2 << QStringLiteral("Abacuro: a dialog failed for an unknown reason");
}

void frmAbacuroTest::aDialogRunsWithTheClockStopped() {
    QFETCH(int, failure);
    QFETCH(QString, warning);
    window->timer()->stop(); // ticks are counted by hand here
    // The expected message has to be announced before the dialog runs. The row without a failure
    // expects none.
    if (!warning.isEmpty()) {
        // Said on standard error; the test fails if it is not.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    }
    // The focus is moved away so that the last check shows that runDialog() brings it back to
    // picMain.
    find<QWidget>(QStringLiteral("cmdConfig"))->setFocus();
    tick(3);
    bool ran = false;
    bool clockStopped = false;
    // The function handed over stands for the dialog and looks at the timer from inside it. What
    // it throws must not get past runDialog(), or the checks below would not be reached.
    window->runDialog([&] {
        ran = true;
        clockStopped = !window->timer()->isActive();
        if (failure == 1) {
            throw std::runtime_error("no printer");
        }
        if (failure == 2) {
            // An int is no std::exception, so it has no message to pass on and takes the other way
            // through the error handling.
            throw 42;
        }
    });
    QVERIFY(ran);
    QVERIFY(clockStopped);
    // The timer runs now although this test had stopped it before: runDialog() starts it
    // afterwards in any case, also after an exception.
    QVERIFY(window->timer()->isActive());
    // The clock starts with a full second again and does not go on with what was left of the old
    // one.
    QVERIFY(window->timer()->remainingTime() > 900);
    // The three ticks from before the dialog are still there: stopping the timer does not reset
    // the time.
    QCOMPARE(label("lblTime")->text(), QStringLiteral("00.03"));
    QCOMPARE(QApplication::focusWidget(), picMain());
}

void frmAbacuroTest::exitOrASystemCloseEndsTheProgram_data() {
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("Exit button") << true;
    QTest::newRow("closed by the system") << false;
}

void frmAbacuroTest::exitOrASystemCloseEndsTheProgram() {
    QFETCH(bool, byExitButton);
    choosePlusAndGo(1, 9);
    type("1");
    // Queued and not called directly: exit has an effect only on an event loop that is running,
    // and exec() starts it further down.
    QTimer::singleShot(0, window.get(), [&] {
        if (byExitButton) {
            click("cmdExit");
        } else {
            window->close();
        }
    });
    // Fails instead of hanging if the program would not end.
    QTimer guard;
    guard.setSingleShot(true);
    // Code 1 tells the guard's end from the program's own, which gives 0 below.
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
}

int main(int argc, char *argv[]) {
    // Made before the application and destroyed after it, so the private folders are in place for
    // everything the program reads or writes.
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    // English, whatever the desktop speaks; ABACURO_TEST_LANGUAGE runs the
    // tests that hold in every language in that one.
    if (!TestLanguage::install(application)) {
        return 2;
    }
    // Built after the language is installed; the windows themselves are made later, in init(), and
    // so find the translation loaded.
    frmAbacuroTest test(folders.configPath());
    return QTest::qExec(&test, argc, argv);
}

#include "frmAbacuroTest.moc"
