// The viewer window: its looks, its keyboard and what reaches the text box.
#include "frmReport.h"
#include "BuildReport.h"
#include "FixedDialog.h"
#include "HelpText.h"
#include "MessageBoxAnswerer.h"
#include "TestText.h"
#include "WindowFonts.h"

#include <chrono>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace {

// The title a viewer has until a caller sets another one. It is compared exactly, with two spaces
// on either side of the dash.
const QString designCaption = QStringLiteral("Abacuro  -  Today's Report");

// The log holds one wrong and one correct answer, in step with the counts passed after it. Other
// tests rely on its size: two lines containing "Time: " and ten lines in the whole report, so a
// change here has to be carried over to them.
QString sampleReport() {
    return QString::fromStdString(BuildReport(
        std::chrono::year_month_day{std::chrono::year{2001}, std::chrono::month{3},
                                    std::chrono::day{5}},
        "5 + 3 = 9\t\t - Wrong\t\t Time: 00.04\r\n5 + 3 = 8\t\t - Correct\t\t Time: 00.09\r\n", 2,
        1, 1, "50 %", "00.12"));
}

// Looks through all descendants of the viewer and gives null when none has both this object name
// and the type T. The object names are therefore part of what these tests hold the viewer to.
template <typename T> T *child(frmReport &viewer, const char *name) {
    return viewer.findChild<T *>(QString::fromLatin1(name));
}

// A viewer on screen and active, as a caller leaves it after exec() started.
std::unique_ptr<frmReport> openViewer(const QString &text) {
    auto viewer = std::make_unique<frmReport>();
    viewer->setText(text);
    viewer->show();
    // The keyboard tests read QApplication::focusWidget(), which is null while no window of the
    // program is active. A timeout only warns here, and the caller's own checks then decide the
    // result.
    if (!QTest::qWaitForWindowActive(viewer.get())) {
        qWarning("the viewer did not become active");
    }
    return viewer;
}

// Runs the viewer modally and has action run inside; gives up after a while, so a viewer
// that does not close fails the test instead of hanging it.
bool execClosesAfter(frmReport &viewer, const std::function<void()> &action) {
    bool timedOut = false;
    // Queued before exec(), which blocks, so the action runs inside the dialog's own event loop.
    // With the viewer as context the call is dropped if the viewer is destroyed first.
    QTimer::singleShot(0, &viewer, [&] {
        if (!QTest::qWaitForWindowActive(&viewer)) {
            qWarning("the viewer did not become active");
        }
        action();
    });
    // The limit counts from here, not from the action, so the wait for activation uses up part of
    // the five seconds. done() ends exec() without going through the close handling under test.
    QTimer::singleShot(5000, &viewer, [&] {
        timedOut = true;
        viewer.done(QDialog::Rejected);
    });
    viewer.exec();
    return !timedOut;
}

} // namespace

// QTEST_MAIN runs each private slot as a test, except that a slot ending in _data only fills the
// table for the slot of the same name, which then runs once per row. The QVERIFY and QCOMPARE
// macros return from the function they stand in when they fail, so cleanup has to hang on scope,
// not on a last line.
class frmReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowIsAFixedDialogWithoutControlBox();
    void controlsSitAtTheirDesignPlaces_data();
    void controlsSitAtTheirDesignPlaces();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void drawsInTheGameFaceWhateverTheHostProgramsFont();
    void textBoxIsReadOnlyLightYellowAndWraps();
    void crLfInTheTextBecomesLineBreaks();
    void longReportScrollsVerticallyAndWrapsLongLines();
    void captionOfOneViewerDoesNotCarryOverToTheNext();
    void closeHasTheFocusAtOpenAndTabGoesToPrintThenText();
    void keyRightAfterOpeningClosesTheViewer_data();
    void keyRightAfterOpeningClosesTheViewer();
    void closeRequestActsAsClose();
    void escapeDoesNothing_data();
    void escapeDoesNothing();
    void enterInTheTextBoxDoesNothing_data();
    void enterInTheTextBoxDoesNothing();
    void enterOnFocusedPrintAsksBeforePrinting();
    void typingIntoTheTextChangesNothing();
    void contextMenuCopiesAndSelectsAll();
    void printPromptAsksYesOrNoWithYesDefault();
};

void frmReportTest::windowIsAFixedDialogWithoutControlBox() {
    frmReport viewer;
    QCOMPARE(viewer.objectName(), QStringLiteral("frmReport"));
    QCOMPARE(viewer.windowTitle(), designCaption);
    FixedDialog::verify(viewer, QSize(511, 382));
}

void frmReportTest::controlsSitAtTheirDesignPlaces_data() {
    // Design places in twips, 15 to a pixel.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // Every number in these rows is a multiple of 15, so the division in the test loses nothing:
    // 120, 120, 7395, 5055 becomes a box at 8, 8 of 493 by 337 pixels. A new row should keep to
    // that.
    QTest::newRow("txtReport") << QStringLiteral("txtReport") << QRect(120, 120, 7395, 5055);
    QTest::newRow("Label1") << QStringLiteral("Label1") << QRect(120, 5280, 4695, 315);
    QTest::newRow("cmdPrint") << QStringLiteral("cmdPrint") << QRect(5040, 5280, 915, 375);
    QTest::newRow("cmdClose") << QStringLiteral("cmdClose") << QRect(6060, 5280, 915, 375);
}

void frmReportTest::controlsSitAtTheirDesignPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    frmReport viewer;
    auto *control = viewer.findChild<QWidget *>(name);
    QVERIFY(control != nullptr);
    // geometry() is relative to the parent, so the places only compare if the control sits
    // directly on the viewer and not in a nested container.
    QCOMPARE(control->parentWidget(), &viewer);
    QCOMPARE(control->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
}

void frmReportTest::captionsFitTheirControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label1") << QStringLiteral("Label1")
                            << QStringLiteral("Right-click inside the window for clipboard "
                                              "options.");
    QTest::newRow("cmdPrint") << QStringLiteral("cmdPrint") << QStringLiteral("&Print");
    QTest::newRow("cmdClose") << QStringLiteral("cmdClose") << QStringLiteral("&Close");
}

void frmReportTest::captionsFitTheirControls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    frmReport viewer;
    // Showing the viewer polishes its controls, so the metrics below are those of the fonts they
    // are drawn in.
    viewer.show();
    QWidget *control = viewer.findChild<QWidget *>(name);
    QVERIFY(control != nullptr);
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        shown = label->text();
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        shown = button->text();
    }
    QCOMPARE(shown, caption);
    QString visible = caption;
    // The ampersand marks the access key and is not drawn, so it must not count towards the width.
    visible.remove(QLatin1Char('&'));
    const int needed = control->fontMetrics().horizontalAdvance(visible);
    // A button gives up 8 pixels to its edges, a label none: cmdPrint, 61 pixels wide, has 53 for
    // its text, while Label1 has its full 313.
    const int room =
        qobject_cast<QPushButton *>(control) != nullptr ? control->width() - 8 : control->width();
    QVERIFY2(needed <= room,
             qPrintable(QStringLiteral("%1 px of text in %2 px").arg(needed).arg(room)));
    QVERIFY(control->fontMetrics().height() <= control->height());
}

void frmReportTest::drawsInTheGameFaceWhateverTheHostProgramsFont() {
    // A host program, such as the progress window, with a large font of another family.
    const QFont programFont = QApplication::font();
    // Each attribute set here differs from a plain font, so a viewer that took over even one of
    // them, such as the letter spacing, would fail the comparison with the game's face.
    QFont host(QStringLiteral("DejaVu Serif"));
    host.setPointSizeF(16);
    host.setBold(true);
    host.setItalic(true);
    host.setStretch(QFont::Expanded);
    host.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    host.setWordSpacing(4);
    QApplication::setFont(host);
    // Fonts set on the application outlast the test. The guard puts the old one back even when a
    // check below fails and returns early.
    const auto restore = qScopeGuard([&] { QApplication::setFont(programFont); });

    auto viewer = openViewer(sampleReport());
    const QFont face = WindowFonts::font();
    for (const char *name : {"txtReport", "Label1", "cmdPrint", "cmdClose"}) {
        const QFont shown = child<QWidget>(*viewer, name)->font();
        // The first check compares the fonts as requested, the second the family that the font
        // system really found. A missing font could pass the first and would be caught by the
        // second.
        QVERIFY2(shown == face, name);
        QCOMPARE(QFontInfo(shown).family(), WindowFonts::family());
    }

    // The hint fits its label, and each log line keeps its columns on one line ("Time:"
    // does not wrap onto a line of its own).
    auto *hint = child<QLabel>(*viewer, "Label1");
    QVERIFY(hint->fontMetrics().horizontalAdvance(hint->text()) <= hint->width());
    QVERIFY(hint->fontMetrics().height() <= hint->height());
    auto *text = child<QPlainTextEdit>(*viewer, "txtReport");
    int logLines = 0;
    for (QTextBlock block = text->document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block.text().contains(QStringLiteral("Time: "))) {
            ++logLines;
            // The layout may still be catching up with the window's size, so the line count is
            // retried for a while instead of being read once.
            QTRY_COMPARE(block.layout()->lineCount(), 1);
        }
    }
    // Without this count the loop would pass on a text in which no line matched.
    QCOMPARE(logLines, 2);

    // The print prompt, a window of its own, is in the viewer's face too.
    QFont promptFont;
    // click() does not return while the prompt is open, so the reading of its font and the answer
    // are queued beforehand and run in the prompt's event loop. The answer is No, so that nothing
    // is printed.
    QTimer::singleShot(0, viewer.get(), [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        promptFont = box->font();
        box->button(QMessageBox::No)->click();
    });
    child<QPushButton>(*viewer, "cmdPrint")->click();
    // A default-constructed QFont takes the application's font, here the large serif one, so this
    // also fails if the queued call never reached the prompt.
    QVERIFY(promptFont == face);
}

void frmReportTest::textBoxIsReadOnlyLightYellowAndWraps() {
    frmReport viewer;
    auto *text = child<QPlainTextEdit>(viewer, "txtReport");
    QVERIFY(text != nullptr);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // A palette keeps separate colours for active and inactive windows. Both are checked, so the
    // box does not change colour when the viewer loses activation.
    QCOMPARE(text->palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 192));
    QCOMPARE(text->palette().color(QPalette::Inactive, QPalette::Base), QColor(255, 255, 192));
    for (const char *name : {"cmdPrint", "cmdClose"}) {
        auto *button = child<QPushButton>(viewer, name);
        // Push buttons in a QDialog are autoDefault unless told otherwise, and the dialog hands
        // Enter to its default button. With both off, Enter in the text box has no button to
        // press.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void frmReportTest::crLfInTheTextBecomesLineBreaks() {
    frmReport viewer;
    auto *text = child<QPlainTextEdit>(viewer, "txtReport");
    const QString report = sampleReport();
    viewer.setText(report);
    QCOMPARE(text->toPlainText(), TestText::asShown(report));
    // Counts the line breaks: a carriage return taken as a break of its own would push the number
    // above ten.
    QCOMPARE(text->blockCount(), 10);
    QCOMPARE(text->document()->firstBlock().text(),
             QStringLiteral("Abacuro\u00ae\tToday's Report\tDate: Mar 05 2001"));
    QVERIFY(!text->toPlainText().contains(QLatin1Char('\r')));

    viewer.setText(TestText::fromUtf8(englishHelpText()));
    // The second setText() has to replace the report. Had it appended, the count would be well
    // above the 22 lines of the help text.
    QCOMPARE(text->blockCount(), 22);
}

void frmReportTest::longReportScrollsVerticallyAndWrapsLongLines() {
    QString log;
    for (int i = 1; i <= 200; ++i) {
        log += QStringLiteral("%1 + 1 = %2\t\t - Correct\t\t Time: 00.01\r\n").arg(i).arg(i + 1);
    }
    // 400 characters, far more than fit in one line of a box 493 pixels wide, so the first block
    // has to wrap.
    const QString longLine = QStringLiteral("word ").repeated(80);
    auto viewer = openViewer(longLine + QStringLiteral("\r\n") + log);
    auto *text = child<QPlainTextEdit>(*viewer, "txtReport");
    QVERIFY(text->verticalScrollBar()->maximum() > 0);
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    QTRY_VERIFY(text->document()->firstBlock().layout()->lineCount() > 1);
}

// The inner block destroys the first viewer before the second is made. The second must start with
// the design caption, which fails if the title is kept anywhere outside the single viewer.
void frmReportTest::captionOfOneViewerDoesNotCarryOverToTheNext() {
    {
        auto help = openViewer(TestText::fromUtf8(englishHelpText()));
        help->setWindowTitle(QStringLiteral("How to use Abacuro"));
        QCOMPARE(help->windowTitle(), QStringLiteral("How to use Abacuro"));
        child<QPushButton>(*help, "cmdClose")->click();
        QVERIFY(!help->isVisible());
    }
    frmReport next;
    next.setText(sampleReport());
    QCOMPARE(next.windowTitle(), designCaption);
}

// The full round is Close, Print, text box and back to Close. The last step matters most: Tab in
// the text box has to move the focus on and not be taken as typing.
void frmReportTest::closeHasTheFocusAtOpenAndTabGoesToPrintThenText() {
    auto viewer = openViewer(sampleReport());
    QWidget *close = child<QWidget>(*viewer, "cmdClose");
    QWidget *print = child<QWidget>(*viewer, "cmdPrint");
    QWidget *text = child<QWidget>(*viewer, "txtReport");
    QCOMPARE(QApplication::focusWidget(), close);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), print);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);
    QVERIFY(viewer->isVisible());
}

// Keys and modifiers travel as plain int and are cast back in the test. The keypad's Enter is a
// key code of its own and comes with KeypadModifier, so it needs its own row beside Return.
void frmReportTest::keyRightAfterOpeningClosesTheViewer_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier);
}

void frmReportTest::keyRightAfterOpeningClosesTheViewer() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    MessageBoxAnswerer answerer({QMessageBox::No});
    frmReport viewer;
    viewer.setText(sampleReport());
    const bool closed = execClosesAfter(viewer, [&] {
        // The key goes to whatever has the focus right after opening, not to Close by name, so the
        // test also depends on the initial focus being right.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
    });
    QVERIFY(closed);
    // An empty list shows that the key closed the viewer without bringing up the print prompt on
    // the way.
    QVERIFY(answerer.seen().isEmpty());
}

void frmReportTest::closeRequestActsAsClose() {
    frmReport viewer;
    viewer.setText(sampleReport());
    // Although Escape is ignored, a close request must still end exec(); if it were ignored too,
    // the time limit would end the run and fail the test.
    QVERIFY(execClosesAfter(viewer, [&] { viewer.close(); }));
    QVERIFY(!viewer.isVisible());
}

void frmReportTest::escapeDoesNothing_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("on Close") << QStringLiteral("cmdClose");
    QTest::newRow("on Print") << QStringLiteral("cmdPrint");
    QTest::newRow("in the text box") << QStringLiteral("txtReport");
}

void frmReportTest::escapeDoesNothing() {
    QFETCH(QString, focus);
    MessageBoxAnswerer answerer({QMessageBox::No});
    auto viewer = openViewer(sampleReport());
    QWidget *target = viewer->findChild<QWidget *>(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Escape);
    // Lets events already queued be handled, so that a close that was merely posted would show in
    // the checks below.
    QTest::qWait(50);
    QVERIFY(viewer->isVisible());
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY(answerer.seen().isEmpty());
    // Zero is the result before any accept() and also after reject(), so this rules out only
    // acceptance; isVisible() above rules out closing.
    QCOMPARE(viewer->result(), 0);
}

void frmReportTest::enterInTheTextBoxDoesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void frmReportTest::enterInTheTextBoxDoesNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    MessageBoxAnswerer answerer({QMessageBox::No});
    const QString report = sampleReport();
    auto viewer = openViewer(report);
    auto *text = child<QPlainTextEdit>(*viewer, "txtReport");
    text->setFocus();
    // The text box is read-only, but Enter could still pass on to the dialog. The checks cover
    // each outcome: viewer closed, prompt opened or text changed.
    QTest::keyClick(text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::qWait(50);
    QVERIFY(viewer->isVisible());
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(text->toPlainText(), TestText::asShown(report));
}

void frmReportTest::enterOnFocusedPrintAsksBeforePrinting() {
    MessageBoxAnswerer answerer({QMessageBox::No});
    auto viewer = openViewer(sampleReport());
    QWidget *print = child<QWidget>(*viewer, "cmdPrint");
    print->setFocus();
    // Return has to act on the focused Print button although it is no default button. The answer
    // No then leaves the viewer open.
    QTest::keyClick(print, Qt::Key_Return);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Abacuro - Print"));
    QVERIFY(viewer->isVisible());
}

void frmReportTest::typingIntoTheTextChangesNothing() {
    MessageBoxAnswerer answerer({QMessageBox::No});
    const QString report = sampleReport();
    auto viewer = openViewer(report);
    auto *text = child<QPlainTextEdit>(*viewer, "txtReport");
    // Gives the paste below something to insert, since an empty clipboard would let it pass
    // unnoticed.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("12 x 3\t7"));
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClick(text, Qt::Key_Delete);
    // From here the whole text is selected, so a cut, paste or delete that got through would wipe
    // out the report and not just one character.
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Delete);
    QCOMPARE(text->toPlainText(), TestText::asShown(report));
    QVERIFY(viewer->isVisible());
}

void frmReportTest::contextMenuCopiesAndSelectsAll() {
    const QString report = sampleReport();
    auto viewer = openViewer(report);
    auto *text = child<QPlainTextEdit>(*viewer, "txtReport");
    QApplication::clipboard()->clear();

    // The caller owns the menu. Declared after the viewer, it is destroyed before it.
    std::unique_ptr<QMenu> menu(text->createStandardContextMenu());
    QAction *selectAll = menu->findChild<QAction *>(QStringLiteral("select-all"));
    QVERIFY(selectAll != nullptr && selectAll->isEnabled());
    for (const char *name : {"edit-cut", "edit-paste", "edit-delete", "edit-undo"}) {
        const QAction *action = menu->findChild<QAction *>(QString::fromLatin1(name));
        // An editing entry may be left out or greyed; either will do for a read-only text.
        QVERIFY2(action == nullptr || !action->isEnabled(), name);
    }
    selectAll->trigger();

    // The menu sets its entries' enabled state when it is created, so Copy is enabled only in a
    // menu made after the selection.
    menu.reset(text->createStandardContextMenu());
    QAction *copy = menu->findChild<QAction *>(QStringLiteral("edit-copy"));
    QVERIFY(copy != nullptr && copy->isEnabled());
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), TestText::asShown(report));
    QCOMPARE(text->toPlainText(), TestText::asShown(report));
}

void frmReportTest::printPromptAsksYesOrNoWithYesDefault() {
    MessageBoxAnswerer answerer({QMessageBox::No});
    const QString report = sampleReport();
    auto viewer = openViewer(report);
    child<QPushButton>(*viewer, "cmdPrint")->click();

    QCOMPARE(answerer.seen().size(), 1);
    const MessageBoxAnswerer::Seen &prompt = answerer.seen().first();
    QCOMPARE(prompt.title, QStringLiteral("Abacuro - Print"));
    QCOMPARE(prompt.text, QStringLiteral("Make sure the Printer turned on, and is ready to "
                                         "print.\n\nOK to Print?"));
    QCOMPARE(prompt.icon, QMessageBox::Question);
    QCOMPARE(prompt.buttons, QMessageBox::Yes | QMessageBox::No);
    // Enter at the prompt therefore prints, which is why the prompt's buttons and default are
    // pinned down here.
    QCOMPARE(prompt.defaultButton, QMessageBox::Yes);
    QCOMPARE(prompt.parent, viewer.get());
    QVERIFY(viewer->isVisible());
    QCOMPARE(child<QPlainTextEdit>(*viewer, "txtReport")->toPlainText(), TestText::asShown(report));
}

QTEST_MAIN(frmReportTest)
#include "frmReportTest.moc"
