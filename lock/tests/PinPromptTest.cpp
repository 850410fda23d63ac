// The PIN prompt as a parent meets it, offscreen, on a real lock file in a temporary
// folder: the right PIN lets in, a wrong one says so and lets in nothing, three wrong
// tries make OK wait, Cancel keeps out; a new PIN is asked twice. Its texts fit in every
// language, and its pictures are written for a person to look at.

#include "PinPrompt.h"
#include "FixedDialog.h"
#include "ParentLock.h"
#include "SavedPicture.h"
#include "TestLanguage.h"
#include "Twips.h"

#include <functional>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "WhenModal.h"

namespace {

const QString rightPin = QStringLiteral("2487");

// The prompt's parts, found once it is open.
struct Prompt {
    // Finds the parts by the object names that createControls gives them, so a name changed there
    // must be changed here too. A part that is missing is null: again is null when an existing PIN
    // is asked for, and dialog is null if the window is no PinPrompt.
    explicit Prompt(QWidget *modal)
        : dialog(qobject_cast<PinPrompt *>(modal)),
          pin(modal->findChild<QLineEdit *>(QStringLiteral("txtPin"))),
          again(modal->findChild<QLineEdit *>(QStringLiteral("txtAgain"))),
          problem(modal->findChild<QLabel *>(QStringLiteral("lblProblem"))),
          ok(modal->findChild<QPushButton *>(QStringLiteral("cmdOk"))),
          cancel(modal->findChild<QPushButton *>(QStringLiteral("cmdCancel"))),
          wait(modal->findChild<QTimer *>(QStringLiteral("tmrWait"))) {
        // Active, as a shown dialog is on a desktop, so that its field has the keyboard.
        modal->activateWindow();
        // A timeout is not reported here; it would show later, where enter() and the focus checks
        // need the keyboard focus.
        static_cast<void>(QTest::qWaitForWindowActive(modal));
    }
    // A check that failed inside the prompt leaves it open: it is closed, so that the
    // test goes on to report it.
    ~Prompt() {
        // QVERIFY returns only from the lambda it stands in, so without this exec() would keep
        // running and the test would hang. After accept() or Cancel the dialog is already hidden
        // and nothing happens.
        if (dialog != nullptr && dialog->isVisible()) {
            dialog->reject();
        }
    }
    // A copy would close the dialog when it is destroyed, while the first Prompt is still using
    // it.
    Prompt(const Prompt &) = delete;
    Prompt &operator=(const Prompt &) = delete;

    // Types keys into the focused field and presses Enter, as a parent does.
    void enter(const QString &keys) const {
        // The keys go to whatever has the focus, not to a field by name, so a second call also
        // depends on tell() having put the focus back into the PIN field. Some widget must have
        // the focus.
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // One tick of the wait's one-second timer, by hand: no test waits for the clock.
    void tick() const { QMetaObject::invokeMethod(wait, "timeout"); }

    PinPrompt *dialog;
    QLineEdit *pin;
    QLineEdit *again;
    QLabel *problem;
    QPushButton *ok;
    QPushButton *cancel;
    QTimer *wait;
};

// Whether text, wrapped in label's font and width, fits inside it.
bool fits(const QLabel &label) {
    // The height of 10000 is far more than any text here needs, so the text wraps at the label's
    // width and its true height comes back. The width is compared too, because a single word
    // longer than the line cannot be wrapped.
    const QRect needed = label.fontMetrics().boundingRect(
        QRect(0, 0, label.width(), 10000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
        label.text());
    return needed.width() <= label.width() && needed.height() <= label.height();
}

// Fails the running test unless every label of the open prompt fits its text.
void verifyTextsFit(const QWidget *modal) {
    // A failed QVERIFY2 returns from this function only: the failure is recorded, and the caller
    // goes on to close its prompt.
    for (const QLabel *label : modal->findChildren<QLabel *>()) {
        QVERIFY2(fits(*label),
                 qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
    }
}

} // namespace

// Each test first hands whenModal what to do with the next modal window and then calls ask() or
// askNew(), which block in exec() until that action closes the prompt. The order matters: with
// nothing waiting for the window, the call would never return. What is seen inside is copied to
// locals and compared after the call, when the prompt itself is gone. The tests share one lock
// file, which init() puts back.
class PinPromptTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A failure here stops the whole run, where one in init() fails only the test about to start.
    void initTestCase() { QVERIFY(lock.set(rightPin)); }
    // Runs before each test and each data row, so the lock file that one test spoils is whole
    // again for the next.
    void init() { QVERIFY(lock.set(rightPin)); }

    void theRightPinLetsIn() {
        // Set after the last check in the lambda, so it stays false if a check failed or no prompt
        // opened.
        bool open = false;
        whenModal([&](QWidget *modal) {
            const Prompt prompt(modal);
            QVERIFY(prompt.dialog);
            FixedDialog::verify(*prompt.dialog, prompt.dialog->size());
            QCOMPARE(prompt.dialog->objectName(), QStringLiteral("frmPin"));
            QCOMPARE(prompt.dialog->windowTitle(), QStringLiteral("Abacuro - Parent's lock"));
            QCOMPARE(modal->findChild<QLabel *>(QStringLiteral("lblWhy"))->text(),
                     QStringLiteral("To change the ranges"));
            // The second field belongs to asking for a new PIN.
            QVERIFY(!prompt.again);
            QCOMPARE(prompt.pin->echoMode(), QLineEdit::Password);
            // The parent can type at once, without clicking into the field first.
            QCOMPARE(QApplication::focusWidget(), prompt.pin);
            QVERIFY(prompt.problem->text().isEmpty());
            open = true;
            prompt.enter(rightPin);
        });
        QVERIFY(PinPrompt::ask(nullptr, lock, QStringLiteral("To change the ranges")));
        QVERIFY(open);
    }

    void aWrongPinSaysSoAndLetsInNothing_data() {
        QTest::addColumn<QString>("wrong");
        QTest::newRow("another PIN") << QStringLiteral("2488");
        // Holds the right PIN as its beginning, so comparing only the first digits would wrongly
        // let it in.
        QTest::newRow("the PIN and more") << QStringLiteral("24870");
        // When an existing PIN is asked for, a text that is no PIN at all gets the same message as
        // any other wrong one; the shape is mentioned only for a new PIN.
        QTest::newRow("too short") << QStringLiteral("248");
        QTest::newRow("nothing") << QString();
    }
    void aWrongPinSaysSoAndLetsInNothing() {
        QFETCH(QString, wrong);
        bool stillOpen = false;
        QString said;
        whenModal([&](QWidget *modal) {
            const Prompt prompt(modal);
            prompt.enter(wrong);
            // Copied while the prompt exists: it is destroyed before ask() returns.
            stillOpen = prompt.dialog->isVisible();
            said = prompt.problem->text();
            QVERIFY(prompt.pin->text().isEmpty());
            // The same message is given as the field's description, for a screen reader that reads
            // the field when it gets the focus.
            QCOMPARE(prompt.pin->accessibleDescription(), said);
            QCOMPARE(QApplication::focusWidget(), prompt.pin);
            QTest::mouseClick(prompt.cancel, Qt::LeftButton);
        });
        QVERIFY(!PinPrompt::ask(nullptr, lock, QStringLiteral("To change the ranges")));
        QVERIFY(stillOpen);
        QCOMPARE(said, QStringLiteral("That PIN is not right. Try again."));
    }

    void aWrongPinThenTheRightOneLetsIn() {
        // Two wrong tries stay below the limit of three, so the third entry is still checked at
        // once. Each entry also needs the field emptied after the one before, or the digits would
        // pile up.
        whenModal([](QWidget *modal) {
            const Prompt prompt(modal);
            prompt.enter(QStringLiteral("1111"));
            prompt.enter(QStringLiteral("1112"));
            prompt.enter(rightPin);
        });
        QVERIFY(PinPrompt::ask(nullptr, lock, QStringLiteral("To change the ranges")));
    }

    void afterThreeWrongTriesOkWaits() {
        bool waited = false;
        whenModal([&](QWidget *modal) {
            const Prompt prompt(modal);
            // Two tries with the limit at 3; the third, after the loop, is the one that starts the
            // wait.
            for (int i = 0; i < PinPrompt::wrongTriesBeforeWait - 1; ++i) {
                prompt.enter(QStringLiteral("1111"));
                QVERIFY(!prompt.dialog->isWaiting());
            }
            prompt.enter(QStringLiteral("1111"));
            QVERIFY(prompt.dialog->isWaiting());
            QVERIFY(!prompt.ok->isEnabled());
            QCOMPARE(prompt.problem->text(),
                     QStringLiteral("That PIN is not right. OK can be pressed again in 30 s."));
            // While it waits, even the right PIN and Enter do nothing.
            prompt.enter(rightPin);
            // The PIN typed during the wait is left in the field, unchecked.
            QVERIFY(prompt.dialog->isVisible());
            // Starts at 1 and so ticks 29 times, which leaves 30 - 29 = 1 second.
            for (int second = 1; second < PinPrompt::waitSeconds; ++second) {
                prompt.tick();
            }
            QVERIFY(prompt.dialog->isWaiting());
            QCOMPARE(prompt.problem->text(),
                     QStringLiteral("That PIN is not right. OK can be pressed again in 1 s."));
            // The thirtieth tick ends the wait through tell(), which also empties the field of the
            // PIN typed meanwhile, so the next entry starts clean.
            prompt.tick();
            QVERIFY(!prompt.dialog->isWaiting());
            QVERIFY(prompt.ok->isEnabled());
            QCOMPARE(prompt.problem->text(), QStringLiteral("Try again."));
            // A fourth wrong PIN waits again.
            prompt.enter(QStringLiteral("1111"));
            QVERIFY(prompt.dialog->isWaiting());
            // Starts at 0 and so ticks 30 times, a whole wait: the fourth wrong try waits as long
            // as the third.
            for (int second = 0; second < PinPrompt::waitSeconds; ++second) {
                prompt.tick();
            }
            waited = true;
            // Wrong tries, however many, do not shut out the right PIN once the wait is over.
            prompt.enter(rightPin);
        });
        QVERIFY(PinPrompt::ask(nullptr, lock, QStringLiteral("To change the ranges")));
        QVERIFY(waited);
    }

    void cancelEscapeAndACloseRequestKeepOut_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << QStringLiteral("cancel");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("close request") << QStringLiteral("close");
    }
    void cancelEscapeAndACloseRequestKeepOut() {
        QFETCH(QString, how);
        whenModal([&](QWidget *modal) {
            const Prompt prompt(modal);
            // The right PIN typed but not given.
            QTest::keyClicks(prompt.pin, rightPin);
            // Three ways to the same reject(). As the right PIN is already in the field, a false
            // result shows that only OK or Enter hands it over.
            if (how == QStringLiteral("cancel")) {
                QTest::mouseClick(prompt.cancel, Qt::LeftButton);
            } else if (how == QStringLiteral("escape")) {
                QTest::keyClick(prompt.pin, Qt::Key_Escape);
            } else {
                modal->close();
            }
        });
        QVERIFY(!PinPrompt::ask(nullptr, lock, QStringLiteral("To change the ranges")));
    }

    void onlyDigitsCanBeTyped() {
        whenModal([](QWidget *modal) {
            const Prompt prompt(modal);
            // The letter, the space, the full stop and the hyphen are dropped one by one as they
            // are typed, and the digits around them stay. What is left is 2, 4, 8, 7, 9, 0, 1, 2:
            // eight digits, just the longest PIN.
            QTest::keyClicks(prompt.pin, QStringLiteral("2a4 8.7-9012"));
            QCOMPARE(prompt.pin->text(), QStringLiteral("24879012"));
            QTest::mouseClick(prompt.cancel, Qt::LeftButton);
        });
        QVERIFY(!PinPrompt::ask(nullptr, lock, QStringLiteral("To change the ranges")));
    }

    void aDamagedLockSaysHowItIsRemovedAndLetsNoPinIn() {
        // Written past ParentLock, straight into its file, so that the content is no hash.
        QFile file(lock.path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("spoilt\n");
        // Puts the content on disk before the prompt reads the file; the QFile object itself lives
        // until the end of the test.
        file.close();
        QString said;
        whenModal([&](QWidget *modal) {
            const Prompt prompt(modal);
            // Read before any key is pressed: this is the text ask() puts there on opening.
            said = prompt.problem->text();
            // Even the PIN that was set before the damage is refused. A damaged lock does not
            // count the try either, so OK never has to wait here.
            prompt.enter(rightPin);
            QVERIFY(prompt.dialog->isVisible());
            // Still said after a try, which no PIN can get right.
            QCOMPARE(prompt.problem->text(), said);
            QTest::mouseClick(prompt.cancel, Qt::LeftButton);
        });
        QVERIFY(!PinPrompt::ask(nullptr, lock, QStringLiteral("To change the ranges")));
        // The prompt shortens the path to ~ when the temporary folder lies inside the home folder,
        // so either form is right.
        QVERIFY2(said.contains(lock.path()) || said.contains(QStringLiteral("~/")),
                 qPrintable(said));
    }

    void aNewPinIsAskedTwice_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("problem"); // empty: accepted
        QTest::newRow("the same twice")
            << QStringLiteral("5139") << QStringLiteral("5139") << QString();
        QTest::newRow("eight digits")
            << QStringLiteral("84730217") << QStringLiteral("84730217") << QString();
        QTest::newRow("two different")
            << QStringLiteral("5139") << QStringLiteral("5138")
            << QStringLiteral("The two PINs are not the same. Type the new PIN twice.");
        // Typed the same twice, as in the row of nothing below, so only the check of the shape can
        // refuse it; that check comes before the comparison.
        QTest::newRow("too short") << QStringLiteral("513") << QStringLiteral("513")
                                   << QStringLiteral("A PIN is 4 to 8 digits.");
        QTest::newRow("nothing") << QString() << QString()
                                 << QStringLiteral("A PIN is 4 to 8 digits.");
    }
    void aNewPinIsAskedTwice() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, problem);
        QString said;
        whenModal([&](QWidget *modal) {
            const Prompt prompt(modal);
            QVERIFY(prompt.again);
            QCOMPARE(prompt.pin->accessibleName(), QStringLiteral("New PIN"));
            QCOMPARE(prompt.again->accessibleName(), QStringLiteral("New PIN again"));
            QCOMPARE(prompt.again->echoMode(), QLineEdit::Password);
            // The first field is filled by name and left with Tab, which tests the tab order;
            // enter() then types into whichever field has the focus.
            QTest::keyClicks(prompt.pin, first);
            QTest::keyClick(prompt.pin, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), prompt.again);
            prompt.enter(second);
            // Still open means refused. When the PIN is accepted, said stays empty and so equals
            // the empty problem of that row.
            if (prompt.dialog->isVisible()) {
                said = prompt.problem->text();
                // Both fields are emptied, so the parent types the new PIN twice again and not
                // just the second time.
                QVERIFY(prompt.pin->text().isEmpty() && prompt.again->text().isEmpty());
                QTest::mouseClick(prompt.cancel, Qt::LeftButton);
            }
        });
        const std::optional<QString> chosen =
            PinPrompt::askNew(nullptr, QStringLiteral("Choose a PIN"));
        QCOMPARE(said, problem);
        // A PIN must come back in just the rows without a problem; a refused one ends in Cancel
        // and gives nothing.
        QCOMPARE(chosen.has_value(), problem.isEmpty());
        if (chosen) {
            QCOMPARE(*chosen, first);
        }
    }

    void theFieldsAndButtonsAreNamedForScreenReaders() {
        whenModal([](QWidget *modal) {
            const Prompt prompt(modal);
            QCOMPARE(prompt.pin->accessibleName(), QStringLiteral("PIN"));
            // The buddy is what makes the label's underlined letter lead to the field.
            QCOMPARE(modal->findChild<QLabel *>(QStringLiteral("lblPin"))->buddy(), prompt.pin);
            QCOMPARE(prompt.ok->text(), QStringLiteral("&OK"));
            QCOMPARE(prompt.cancel->text(), QStringLiteral("&Cancel"));
            QVERIFY(prompt.ok->isDefault());
            QTest::mouseClick(prompt.cancel, Qt::LeftButton);
        });
        QVERIFY(!PinPrompt::ask(nullptr, lock, QStringLiteral("To change the ranges")));
    }

    // Every text the prompt can show fits its label, in the language the test runs in, and
    // the prompt opens centred on the screen.
    void everyTextFitsItsLabel_data() {
        // The rows are the sentences that other windows pass as the reason. The context and the
        // source text must both match those of the translation files, or translate() returns the
        // English and the fit is not tested in the other language.
        QTest::addColumn<QString>("why");
        QTest::newRow("the range dialog") << QCoreApplication::translate(
            "frmAbacuro", "Type the parent's PIN to change the number ranges.");
        QTest::newRow("the progress window") << QCoreApplication::translate(
            "ProgressProgram", "Type the parent's PIN to see the practice progress.");
        QTest::newRow("removing the lock") << QCoreApplication::translate(
            "ParentLockEditor", "Type the current PIN to remove the lock.");
    }
    void everyTextFitsItsLabel() {
        QFETCH(QString, why);
        whenModal([&](QWidget *modal) {
            const Prompt prompt(modal);
            const QRect screen = modal->screen()->availableGeometry();
            // One pixel is allowed, since the centre of an even width or height falls between two
            // pixels and is rounded.
            QVERIFY((modal->frameGeometry().center() - screen.center()).manhattanLength() <= 1);
            verifyTextsFit(modal);
            // The first two tries show the plain message and the third the one with the seconds,
            // at 30, so each is measured in its label.
            for (int i = 0; i < PinPrompt::wrongTriesBeforeWait; ++i) {
                prompt.enter(QStringLiteral("1111"));
                verifyTextsFit(modal);
            }
            QTest::mouseClick(prompt.cancel, Qt::LeftButton);
        });
        QVERIFY(!PinPrompt::ask(nullptr, lock, why));

        // The damaged lock's message names its file, in the home folder of a long name.
        QTemporaryDir deep;
        const QString home = deep.filePath(QStringLiteral("home/a-parent-with-a-long-name"));
        const QString longFolder = home + QStringLiteral("/.config/Abacuro");
        QVERIFY(QDir().mkpath(longFolder));
        const QByteArray homeBefore = qgetenv("HOME");
        // On Unix QDir::homePath() reads HOME, so the prompt shortens this path to
        // ~/.config/Abacuro/parent-lock, whatever the folder before it.
        qputenv("HOME", QFile::encodeName(home));
        // Runs on each way out of the test, including a QVERIFY that returns early, so later tests
        // find the old home folder.
        const auto restoreHome = qScopeGuard([&] { qputenv("HOME", homeBefore); });
        ParentLock damaged(longFolder + QStringLiteral("/parent-lock"));
        QFile file(damaged.path());
        // Opening for writing creates the file, and an empty lock file counts as damaged.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        whenModal([&](QWidget *modal) {
            // Measured before any key is pressed, as the message is there from the start.
            verifyTextsFit(modal);
            QTest::mouseClick(Prompt(modal).cancel, Qt::LeftButton);
        });
        QVERIFY(!PinPrompt::ask(nullptr, damaged, why));

        whenModal([&](QWidget *modal) {
            const Prompt prompt(modal);
            // A single digit is too short, so the message about the shape of a PIN appears in the
            // taller dialog with two fields.
            prompt.enter(QStringLiteral("1"));
            verifyTextsFit(modal);
            QTest::mouseClick(prompt.cancel, Qt::LeftButton);
        });
        QVERIFY(!PinPrompt::askNew(
            nullptr, QCoreApplication::translate("ParentLockEditor",
                                                 "Choose a PIN of 4 to 8 digits. The range dialog "
                                                 "and the progress window will ask for it.")));
    }

    // The prompt as a parent sees it, at the screen's pixel ratio, into
    // <build>/lock/screenshots[/<language>]/: asking, after a wrong PIN, waiting, and a new
    // PIN asked twice.
    void writesScreenshots() {
        const QString language = TestLanguage::name();
        // Without a language name the pictures go straight into SCREENSHOT_DIR, otherwise into a
        // folder of that name inside it.
        const QDir folder(language.isEmpty() ? QStringLiteral(SCREENSHOT_DIR)
                                             : QStringLiteral(SCREENSHOT_DIR "/") + language);
        // The path "." stands for the folder itself, which is made along with the folders above
        // it.
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        const auto shoot = [&](QWidget *modal, const QString &state) {
            // Lets pending layout and painting finish, so the picture shows the state just
            // reached.
            QCoreApplication::processEvents();
            const QPixmap picture = modal->grab();
            const QString file = folder.filePath(
                QStringLiteral("pin-%1@%2x.png").arg(state).arg(picture.devicePixelRatio()));
            QVERIFY2(SavedPicture::saveGrab(picture, file, *modal), qPrintable(file));
        };
        const QString why = QCoreApplication::translate(
            "frmAbacuro", "Type the parent's PIN to change the number ranges.");
        whenModal([&](QWidget *modal) {
            const Prompt prompt(modal);
            // Left in the field without Enter, so the first picture shows a PIN half typed.
            QTest::keyClicks(prompt.pin, QStringLiteral("24"));
            shoot(modal, QStringLiteral("ask"));
            // Adds to the 24 already there, so 2411 is given: the first wrong try.
            prompt.enter(QStringLiteral("11"));
            shoot(modal, QStringLiteral("wrong"));
            prompt.enter(QStringLiteral("1111"));
            // The third wrong try, counting 2411, so the next picture shows OK disabled and the
            // seconds.
            prompt.enter(QStringLiteral("1111"));
            shoot(modal, QStringLiteral("wait"));
            QTest::mouseClick(prompt.cancel, Qt::LeftButton);
        });
        QVERIFY(!PinPrompt::ask(nullptr, lock, why));
        whenModal([&](QWidget *modal) {
            const Prompt prompt(modal);
            QTest::keyClicks(prompt.pin, QStringLiteral("5139"));
            QTest::keyClick(prompt.pin, Qt::Key_Tab);
            // Goes into the second field, which Tab has just reached, and differs from the first
            // in its last digit, so the picture has the message about two different PINs.
            prompt.enter(QStringLiteral("5138"));
            shoot(modal, QStringLiteral("new"));
            QTest::mouseClick(prompt.cancel, Qt::LeftButton);
        });
        QVERIFY(!PinPrompt::askNew(
            nullptr, QCoreApplication::translate("ParentLockEditor",
                                                 "Choose a PIN of 4 to 8 digits. The range dialog "
                                                 "and the progress window will ask for it.")));
    }

private:
    // Declared before the lock, whose path is built from it: members are initialised in the order
    // they are declared.
    QTemporaryDir folder;
    ParentLock lock{folder.filePath(QStringLiteral("parent-lock"))};
};

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    // English unless ABACURO_TEST_LANGUAGE names a language to show.
    if (!TestLanguage::install(application)) {
        // Ends before any test has run, as the texts would otherwise be checked in the wrong
        // language.
        return 2;
    }
    PinPromptTest test;
    // The exit code is the number of failed tests, 0 when they all pass.
    return QTest::qExec(&test, argc, argv);
}

#include "PinPromptTest.moc"
