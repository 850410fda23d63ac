// The three buttons of the drill window that open a dialog, pressed as a
// user presses them: the clock stands still while the dialog is open, the
// report and the help text reach the viewer, the range dialog's OK applies.

#include "BuildReport.h"
#include "HelpText.h"
#include "ParentLock.h"
#include "PrivateUserFolders.h"
#include "SavedPicture.h"
#include "TestLanguage.h"
#include "TestText.h"
#include "WhenModal.h"
#include "WindowFonts.h"
#include "frmAbacuro.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {} // namespace

// Opens each dialog of a real frmAbacuro by mouse and keyboard and checks the dialog, the clock,
// the focus and the saved ranges. A case hands whenModal() a function that inspects and closes the
// dialog, and then clicks the button; the function runs while the dialog is open, and the checks
// after the click see what it stored. init() gives every case a new window without saved settings,
// and cleanup() removes the window and a parent's lock. main() prepares private user folders, font
// and language before the test object exists.
class DialogButtonsTest : public QObject {
    Q_OBJECT
public:
    explicit DialogButtonsTest(QString configHome) : configHome(std::move(configHome)) {}

private Q_SLOTS:
    void init() {
        // Has to happen before the window is made, or ranges saved by a former case, such as the
        // 40 to 42 of the range dialog's, could be found by the new window.
        QFile::remove(configHome + QStringLiteral("/Abacuro/Abacuro.ini"));
        window = std::make_unique<frmAbacuro>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Runs after a failed case too, so a PIN set by one row cannot lock Config.. for the next.
    void cleanup() {
        window.reset();
        QFile::remove(ParentLock::defaultPath());
    }

    // With no drill done yet, the report button opens a plain message box instead of the viewer.
    // This is the one dialog here during which the timer must keep running.
    void anEmptyLogGivesOnlyAMessageAndTheClockRunsOn() {
        bool seen = false;
        whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            // Noted first, so that the check after the click tells whether a message box came at
            // all, apart from whether its contents were right.
            seen = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("Abacuro"));
            QCOMPARE(box->text(),
                     QStringLiteral("Nothing to report. You need to do some math drills first"));
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->buttons().size(), 1);
            QVERIFY(window->timer()->isActive());
            QTest::keyClick(box, Qt::Key_Return);
        });
        click("cmdReport");
        QVERIFY(seen);
        QVERIFY(window->timer()->isActive());
        // Focus comes back through the event loop, not necessarily before click() returns, hence
        // the repeated check.
        QTRY_COMPARE(QApplication::focusWidget(),
                     window->findChild<QWidget *>(QStringLiteral("picMain")));
    }

    void theMessageOpensCentredOnTheScreenWhereverTheWindowIs_data() {
        QTest::addColumn<QPoint>("windowAt");
        // Where Qt believes the frameless window to be when the window manager never said.
        QTest::newRow("window at the top-left corner") << QPoint(0, 0);
        // Not a position but a mark for the other corner, since the real one depends on the sizes
        // of screen and window and is worked out in the test.
        QTest::newRow("window at the bottom-right corner") << QPoint(-1, -1);
    }

    void theMessageOpensCentredOnTheScreenWhereverTheWindowIs() {
        QFETCH(QPoint, windowAt);
        const QRect screen = window->screen()->availableGeometry();
        // QRect's bottomRight() is the last pixel inside: on a screen of 1920 by 1080 at the
        // origin it is 1919, 1079, and a window of 800 by 600 would move to 1119, 479.
        window->move(windowAt == QPoint(-1, -1)
                         ? screen.bottomRight() - QPoint(window->width(), window->height())
                         : screen.topLeft() + windowAt);
        QRect shown;
        whenModal([&](QWidget *modal) {
            // Taken while the box is open; the key press on the next line closes it.
            shown = modal->frameGeometry();
            QTest::keyClick(modal, Qt::Key_Return);
        });
        click("cmdReport");
        QVERIFY(!shown.isEmpty());
        // Whole pixels cannot always halve both sizes evenly, so one pixel is allowed, counted
        // over both axes together: an offset of 1, 0 passes and 1, 1 does not.
        QVERIFY2((shown.center() - screen.center()).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("the box's centre is at %1, %2")
                                .arg(shown.center().x())
                                .arg(shown.center().y())));
    }

    void theClockStandsStillWhileEachDialogIsOpen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("closeWith");
        QTest::newRow("Info") << QStringLiteral("cmdWho") << QStringLiteral("cmdClose");
        QTest::newRow("Today's Report")
            << QStringLiteral("cmdReport") << QStringLiteral("cmdClose");
        QTest::newRow("Config..") << QStringLiteral("cmdConfig") << QStringLiteral("cmdCancel");
    }

    void theClockStandsStillWhileEachDialogIsOpen() {
        QFETCH(QString, button);
        QFETCH(QString, closeWith);
        // Without an answer in the log, Today's Report would open the message box, which has no
        // cmdClose and leaves the clock running.
        drillOneWrongAnswer();
        // Ticks by hand: a stopped timer is what keeps the clock still.
        for (int i = 0; i < 2; ++i) {
            // Emits the timer's signal directly, so the clock leaves 00.00 without real waiting,
            // and a clock wrongly set back to zero by a dialog would be noticed.
            QMetaObject::invokeMethod(window->timer(), "timeout");
        }
        const QString before = label("lblTime")->text();
        QVERIFY(before != QStringLiteral("00.00"));
        bool stopped = false;
        QString during;
        whenModal([&](QWidget *modal) {
            stopped = !window->timer()->isActive();
            // Lets waiting events be delivered before the label is read, so a tick already due
            // would show.
            QCoreApplication::processEvents();
            during = label("lblTime")->text();
            QTest::mouseClick(modal->findChild<QPushButton *>(closeWith), Qt::LeftButton);
        });
        click(qPrintable(button));
        QVERIFY(stopped);
        QCOMPARE(during, before);
        QCOMPARE(label("lblTime")->text(), before);
        QVERIFY(window->timer()->isActive());
        // Being active is not enough: directly after closing, more than 900 ms must be left, so no
        // tick follows at once and the time spent in the dialog is not counted.
        QVERIFY(window->timer()->remainingTime() > 900);
        QTRY_COMPARE(QApplication::focusWidget(),
                     window->findChild<QWidget *>(QStringLiteral("picMain")));
    }

    // The expected report is built by BuildReport() from the window's own session and labels, so
    // this case checks that the window passes the right values and shows the text unchanged, not
    // how a report is worded.
    void theReportShowsTheDrillAndTheHelpHasItsOwnCaption() {
        drillOneWrongAnswer();
        const DrillSession &s = window->engine().session();
        const QDate today = QDate::currentDate();
        const std::string expected = BuildReport(
            std::chrono::year_month_day{std::chrono::year{today.year()},
                                        std::chrono::month{static_cast<unsigned>(today.month())},
                                        std::chrono::day{static_cast<unsigned>(today.day())}},
            s.drillLog, s.probCount, s.rightCount, s.wrongCount,
            label("lblScore")->text().toStdString(), label("lblTime")->text().toStdString());

        // Opens the viewer by the given button, copies caption and text out while it is open, and
        // closes it by the keyboard. The results go into the caller's variables because the
        // dialog's widgets should not be used after it closes.
        const auto viewerShows = [this](const char *button, QString &caption, QString &text) {
            whenModal([&](QWidget *modal) {
                caption = modal->windowTitle();
                text =
                    modal->findChild<QPlainTextEdit *>(QStringLiteral("txtReport"))->toPlainText();
                QTest::keyClick(modal, Qt::Key_Return); // Close has the focus
            });
            click(button);
        };
        QString caption, text;
        viewerShows("cmdReport", caption, text);
        QCOMPARE(caption, QStringLiteral("Abacuro  -  Today's Report"));
        QCOMPARE(text, TestText::asShown(expected));
        // A literal beginning, independent of BuildReport(), which made the text compared above.
        QVERIFY(text.startsWith(QStringLiteral("Abacuro\u00AE\tToday's Report\tDate: ")));

        viewerShows("cmdWho", caption, text);
        QCOMPARE(caption, QStringLiteral("How to use Abacuro"));
        QCOMPARE(text, TestText::asShown(englishHelpText()));

        // The report is opened once more after the help, so a caption left over from the help
        // would be found.
        viewerShows("cmdReport", caption, text);
        QCOMPARE(caption, QStringLiteral("Abacuro  -  Today's Report"));
    }

    // Follows the new limits through three places: the window's ranges, the settings file and the
    // next drill.
    void theRangeDialogsOkAppliesAndSavesTheRanges() {
        whenModal([](QWidget *modal) {
            modal->findChild<QScrollBar *>(QStringLiteral("hsAl"))->setValue(40);
            modal->findChild<QScrollBar *>(QStringLiteral("hsAh"))->setValue(42);
            QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("cmdOk")),
                              Qt::LeftButton);
        });
        click("cmdConfig");
        QCOMPARE(window->ranges().addLow, 40);
        QCOMPARE(window->ranges().addHigh, 42);
        QSettings file(configHome + QStringLiteral("/Abacuro/Abacuro.ini"), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Settings/Add-Low")).toString(), QStringLiteral("40"));
        QCOMPARE(file.value(QStringLiteral("Settings/Add-High")).toString(), QStringLiteral("42"));

        pressPicture("imgOper_15");
        pressPicture("imgGo");
        const DrillSession &s = window->engine().session();
        // Both numbers of the addition must lie in the new range, so each can only be 40, 41 or
        // 42.
        QVERIFY(s.num1 >= 40 && s.num1 <= 42);
        QVERIFY(s.num2 >= 40 && s.num2 <= 42);
    }

    // With a parent's lock, Config.. asks for the PIN, with the clock stopped, and opens the
    // range dialog only after the right one; Cancel opens nothing.
    void aLockedConfigOpensTheRangeDialogOnlyAfterThePin_data() {
        QTest::addColumn<bool>("rightPinAtLast");
        QTest::newRow("a wrong PIN, then the right one") << true;
        QTest::newRow("a wrong PIN, then Cancel") << false;
    }
    void aLockedConfigOpensTheRangeDialogOnlyAfterThePin() {
        QFETCH(bool, rightPinAtLast);
        ParentLock lock;
        // The window already exists at this point, so it must notice a lock that was set after it
        // was made.
        QVERIFY(lock.set(QStringLiteral("2487")));
        QStringList opened;
        bool stoppedWhileAsked = false;
        const auto typed = [](QWidget *prompt, const char *pin) {
            auto *field = prompt->findChild<QLineEdit *>(QStringLiteral("txtPin"));
            QTest::keyClicks(field, QLatin1String(pin));
            QTest::keyClick(field, Qt::Key_Return);
        };
        // Types a wrong PIN, then either cancels or types the right one. The names of the dialogs
        // are collected in order, so the comparison at the end shows both a missing range dialog
        // and one that opened too early.
        whenModal([&](QWidget *prompt) {
            opened << prompt->objectName();
            stoppedWhileAsked = !window->timer()->isActive();
            typed(prompt, "1111");
            if (!prompt->isVisible()) {
                return; // let in by a wrong PIN: the comparison below says so
            }
            if (!rightPinAtLast) {
                QTest::mouseClick(prompt->findChild<QPushButton *>(QStringLiteral("cmdCancel")),
                                  Qt::LeftButton);
                return;
            }
            // Registered before the right PIN is typed, because its Return key opens the range
            // dialog from within this function.
            whenModal([&](QWidget *range) {
                opened << range->objectName();
                QTest::mouseClick(range->findChild<QPushButton *>(QStringLiteral("cmdCancel")),
                                  Qt::LeftButton);
            });
            // The test does not clear the field, so the prompt must not keep the wrong PIN;
            // otherwise the field would hold 11112487.
            typed(prompt, "2487");
        });
        click("cmdConfig");
        QVERIFY(stoppedWhileAsked);
        const QStringList expected =
            rightPinAtLast ? QStringList{QStringLiteral("frmPin"), QStringLiteral("frmConfig")}
                           : QStringList{QStringLiteral("frmPin")};
        QCOMPARE(opened, expected);
        QVERIFY(window->timer()->isActive());
        QTRY_COMPARE(QApplication::focusWidget(),
                     window->findChild<QWidget *>(QStringLiteral("picMain")));
    }

    // The dialogs as the game opens them, in its own face, for a person to review.
    void writesScreenshotsOfTheDialogs() {
        drillOneWrongAnswer();
        // A translation's pictures go into a folder of the language's name.
        const QString language = TestLanguage::name();
        const QString folder = language.isEmpty() ? QStringLiteral(SCREENSHOT_DIR)
                                                  : QStringLiteral(SCREENSHOT_DIR "/") + language;
        QDir().mkpath(folder);
        const struct {
            const char *button;
            const char *file;
            const char *closeWith;
        } dialogs[] = {{"cmdWho", "help", "cmdClose"},
                       {"cmdReport", "report", "cmdClose"},
                       {"cmdConfig", "config", "cmdCancel"}};
        for (const auto &d : dialogs) {
            bool saved = false;
            QString problem;
            whenModal([&](QWidget *modal) {
                // Active, so that the picture shows where the focus is.
                modal->activateWindow();
                // The result is dropped on purpose: the picture is still taken if the dialog does
                // not become active in time.
                static_cast<void>(QTest::qWaitForWindowActive(modal));
                const QString file =
                    folder + QStringLiteral("/dialog-%1.png").arg(QLatin1String(d.file));
                saved = modal->grab().save(file);
                // Only stored here and checked after the click, since a failing check inside this
                // function would return before the dialog is closed.
                problem = SavedPicture::problem(file, *modal);
                QTest::mouseClick(modal->findChild<QPushButton *>(QLatin1String(d.closeWith)),
                                  Qt::LeftButton);
            });
            click(d.button);
            QVERIFY2(saved, d.file);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

private:
    QLabel *label(const char *name) const {
        return window->findChild<QLabel *>(QLatin1String(name));
    }
    void click(const char *name) {
        QTest::mouseClick(window->findChild<QAbstractButton *>(QLatin1String(name)),
                          Qt::LeftButton);
    }
    // The pictures are labels, not buttons, so click() cannot find them; press and release are
    // sent one after the other.
    void pressPicture(const char *name) {
        QLabel *picture = label(name);
        QTest::mousePress(picture, Qt::LeftButton);
        QTest::mouseRelease(picture, Qt::LeftButton);
    }
    // Leaves one wrong answer in the log. With both numbers from 1 to 9 the sum lies between 2 and
    // 18, so 99 is wrong whatever the drill asks. The ranges are set in the window only, before
    // the drill starts.
    void drillOneWrongAnswer() {
        window->ranges().addLow = 1;
        window->ranges().addHigh = 9;
        pressPicture("imgOper_15");
        pressPicture("imgGo");
        QWidget *picMain = window->findChild<QWidget *>(QStringLiteral("picMain"));
        QTest::keyClicks(picMain, QStringLiteral("99"));
        QTest::keyClick(picMain, Qt::Key_Return);
        QVERIFY(!window->engine().session().drillLog.empty());
    }

    QString configHome;
    std::unique_ptr<frmAbacuro> window;
};

int main(int argc, char *argv[]) {
    // Made before the application and destroyed after it, so the private folders are in place for
    // as long as anything here could look for settings.
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    QApplication::setFont(WindowFonts::font());
    // English, whatever the desktop speaks; ABACURO_TEST_LANGUAGE shows the
    // dialogs in that language for their pictures.
    if (!TestLanguage::install(application)) {
        return 2;
    }
    // The path is handed in so that init() and the range case look at the same settings file as
    // the window.
    DialogButtonsTest test(folders.configPath());
    return QTest::qExec(&test, argc, argv);
}

#include "DialogButtonsTest.moc"
