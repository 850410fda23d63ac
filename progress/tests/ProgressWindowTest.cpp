/*
 * Drives the progress window as a parent would, by clicks and keys on widgets found by their
 * object names, and compares what it shows with the store on the same journal. Plain cases use a
 * small bundle of folder, store and window; those about damage, full disks or read-only folders
 * prepare the file first and open the window afterwards. Dialogs block the click that opens them,
 * so whatever answers them has to be in place before the click. The main function sets up mounts,
 * signals and private folders before the application object exists.
 */
#include "ProgressWindow.h"
#include "AccessKeys.h"
#include "FactGridView.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "JournalDamage.h"
#include "JournalWriter.h"
#include "MessageBoxAnswerer.h"
#include "ParentLock.h"
#include "PrivateMounts.h"
#include "PrivateUserFolders.h"
#include "SessionReport.h"
#include "TestText.h"
#include "WhenModal.h"
#include "frmReport.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

// The progress window offscreen, on real journal files in temporary folders.
class ProgressWindowTest : public QObject {
    Q_OBJECT

private:
    // A journal of about three weeks, or an empty one, and the window on it.
    struct Shown {
        // The journal is filled before the window is made, so its first reading already has the
        // weeks in it.
        explicit Shown(bool fewWeeks) {
            if (fewWeeks) {
                HistoryFixture::writeFewWeeks(*store, QDate::currentDate());
            }
            window = std::make_unique<ProgressWindow>(*store);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        // Finds a widget by type and object name and ends the whole run when there is none. The
        // result is therefore never null, and callers use it without a check; renaming a widget in
        // the window shows up here by name.
        template <typename T> T *child(const char *name) const {
            T *found = window->findChild<T *>(QString::fromLatin1(name));
            if (found == nullptr) {
                qFatal("no %s in the progress window", name);
            }
            return found;
        }
        QLabel *emptyState() const { return child<QLabel>("lblEmpty"); }

        // Destroyed from the bottom up: first the window, which uses the store, then the store,
        // then the folder with the file.
        QTemporaryDir dir;
        std::unique_ptr<HistoryStore> store =
            std::make_unique<HistoryStore>(dir.filePath(QStringLiteral("history.sqlite")));
        std::unique_ptr<ProgressWindow> window;
    };

    // Null when the operation has no grid in the period, so callers check before they use it.
    static FactGridView *grid(const Shown &s, OpType op) {
        for (FactGridView *view : s.window->findChildren<FactGridView *>()) {
            if (view->grid().op == op) {
                return view;
            }
        }
        return nullptr;
    }

    // Gives an empty array when the file cannot be opened, which a real SHA-256 value never is.
    static QByteArray hash(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    }

    // A hidden label counts as no text, so a check for words in the banner also checks that the
    // parent can see it.
    static QString banner(const ProgressWindow &window) {
        const auto *label = window.findChild<QLabel *>(QStringLiteral("lblProblem"));
        return label->isVisible() ? label->text() : QString();
    }

    // Reads the colour at the middle of a cell from a picture of the view. Cell rectangles are in
    // logical pixels and the picture in device pixels, hence the scaling: at a ratio of 2 the
    // centre (10, 15) is looked up at (20, 30).
    static QColor shownColour(FactGridView &view, int a, int b) {
        const QImage picture = view.grab().toImage();
        const QPointF centre = QRectF(view.cellRect(a, b)).center() * picture.devicePixelRatio();
        return picture.pixelColor(centre.toPoint());
    }

private Q_SLOTS:
    // With no session to choose there is also no report to open, so the button is off and not
    // merely without effect.
    void anEmptyHistoryShowsAFriendlyStateInsteadOfCharts() {
        Shown s(false);
        QVERIFY(s.emptyState()->isVisible());
        QVERIFY(s.emptyState()->text().contains(QStringLiteral("Nothing practised yet")));
        QVERIFY(!s.child<QTabWidget>("tabs")->isVisible());
        QVERIFY(!s.child<QPushButton>("cmdOpenReport")->isEnabled());
    }

    void aPeriodWithoutPracticeSaysSoAndOffersALongerOne() {
        Shown s(false);
        HistoryFixture f(*s.store);
        // Twelve days back lies outside the last 7 days and inside the last 30. It is written
        // after the window was shown, so choosing a period has to read the journal again.
        f.session(QDateTime(QDate::currentDate().addDays(-12), QTime(17, 0)));
        f.answer("3+4", QStringLiteral("7"), 1500);
        s.window->setPeriod(ProgressPeriod::LastWeek);
        QVERIFY(s.emptyState()->isVisible());
        QVERIFY(s.emptyState()->text().contains(QStringLiteral("last 7 days")));
        s.window->setPeriod(ProgressPeriod::LastMonth);
        QVERIFY(s.child<QTabWidget>("tabs")->isVisible());
    }

    void showsThePeriodsFiguresAndTheProblemsToPractise() {
        Shown s(true);
        QCOMPARE(s.window->period(), ProgressPeriod::LastMonth);
        // 21 days back with every third day off: 14 days, 10 problems done on each
        // (six additions, 8 x 7, 6 x 4, 9 x 3, 12 - 5) and, every other day, a solve.
        QCOMPARE(s.child<QLabel>("lblDays")->text(), QStringLiteral("14"));
        QCOMPARE(s.window->summary().daysPractised, 14);
        // Ten problems on each of 14 days make 140, and the eight solves of 15 - 8 bring them to
        // 148.
        QCOMPARE(s.child<QLabel>("lblProblems")->text(), QStringLiteral("148"));
        // Each day has four multiplication tries, 8 x 7 wrong and then right, 6 x 4 and 9 x 3,
        // three of them right: 14 * 3 = 42 of 14 * 4 = 56.
        QVERIFY(s.child<QLabel>("lblOperations")
                    ->text()
                    .contains(QStringLiteral("Multiplication: 42 right of 56 (75 %)")));
        // The most missed problem is in the first row, and the first two rows are checked.
        const QListWidget *list = s.child<QListWidget>("lstPractise");
        QVERIFY(list->count() > 1);
        // 15 - 8 answered wrong and then solved on every other day: never once right.
        QVERIFY2(list->item(0)->text().startsWith(
                     QStringLiteral("15 - 8: 8 wrong of 8 tries, median ")) &&
                     list->item(0)->text().endsWith(QStringLiteral(", solved with help 8 times")),
                 qPrintable(list->item(0)->text()));
        // Second although it has more wrong tries: 15 - 8 has eight wrong and eight solves, 16
        // misses against 14 here.
        QVERIFY2(list->item(1)->text().startsWith(QStringLiteral("8 x 7: 14 wrong of 28 tries")),
                 qPrintable(list->item(1)->text()));

        s.window->setPeriod(ProgressPeriod::LastWeek);
        // How many practice days the last week holds is taken from the summary rather than written
        // as a number; what is checked is that the label follows the new period.
        QCOMPARE(s.child<QLabel>("lblDays")->text(),
                 QString::number(s.window->summary().daysPractised));
        QVERIFY(s.window->summary().daysPractised < 14);
    }

    void theThresholdRecoloursTheGridAndIsKept() {
        Shown s(true);
        // The page with the grids is brought to the front before pictures of them are taken.
        s.child<QTabWidget>("tabs")->setCurrentIndex(2);
        FactGridView *multi = grid(s, OpType::Multi);
        QVERIFY(multi != nullptr);
        QVERIFY(grid(s, OpType::Add) != nullptr);
        // 9 x 3 takes two seconds longer than the pace: slower than 3 s, within 10 s.
        QCOMPARE(multi->grid().at(9, 3), Fluency::Slow);
        QCOMPARE(shownColour(*multi, 3, 9), fluencyColour(Fluency::Slow));
        // 8 x 7 was answered wrong and then right on each day, so the latest three tries always
        // hold a wrong one.
        QCOMPARE(shownColour(*multi, 8, 7), fluencyColour(Fluency::Wrong));
        QCOMPARE(shownColour(*multi, 11, 11), fluencyColour(Fluency::NotMet));

        // The box counts in seconds and the store in milliseconds, so 10 has to arrive as 10000.
        // Reading it from the store shows that the choice is kept and not just displayed.
        s.child<QDoubleSpinBox>("spnThreshold")->setValue(10);
        QCOMPARE(s.store->fluencyThresholdMs(), 10000);
        // Looked up again, because the view found before the change need not be the one shown
        // after it.
        multi = grid(s, OpType::Multi);
        QCOMPARE(shownColour(*multi, 9, 3), fluencyColour(Fluency::Fluent));
        // A longer threshold forgives slow answers, not wrong ones, so 7 x 8 keeps its colour.
        QCOMPARE(shownColour(*multi, 7, 8), fluencyColour(Fluency::Wrong));
    }

    void theKeyboardAloneReachesEveryPart() {
        Shown s(true);
        // Access keys are unique among the window's labels, buttons and tabs.
        const AccessKeys keys = AccessKeys::of(*s.window);
        QVERIFY2(keys.twice.isEmpty(), qPrintable(QStringLiteral("twice: ") + keys.twice));
        // A lower bound on the number of keys, since a search that found none would pass the check
        // for doubles above.
        QVERIFY(keys.keys.size() >= 10);
        const QTabWidget *tabs = s.child<QTabWidget>("tabs");

        // The tab order runs along the bar, then into the pages.
        s.child<QComboBox>("cboPeriod")->setFocus();
        // The expected order after the period box; a widget added to the bar, or moved in it, has
        // to be put in its place here.
        const char *const order[] = {"cmdRefresh", "cmdExport",   "chkEnabled", "cmdErase",
                                     "cmdLock",    "cmdChildren", "cmdClass"};
        for (const char *name : order) {
            // Sent to whichever widget has the focus now, as each Tab moves it one further.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // One Tab past the last button, the focus has to be on something inside the tab widget.
        QVERIFY(s.child<QTabWidget>("tabs")->isAncestorOf(QApplication::focusWidget()));

        // Alt+I shows the sessions; Alt+O opens the latest one's report.
        QTest::keyClick(s.window.get(), Qt::Key_I, Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), 3);
        const QTreeWidget *sessions = s.child<QTreeWidget>("tvwSessions");
        // The list starts with the latest session chosen, so the report opened without picking a
        // row must be that of the last session in the store.
        const std::int64_t latest = s.store->sessions().back().id;
        QString shown;
        // The report is modal and may hold up the key press that opens it. The timer runs on in
        // the dialog's own event loop, takes the text and closes it; it has to be started before
        // the key is sent.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&shown] {
            auto *viewer = qobject_cast<frmReport *>(QApplication::activeModalWidget());
            if (viewer != nullptr) {
                shown = viewer->findChild<QPlainTextEdit *>()->toPlainText();
                viewer->done(0);
            }
        });
        closer.start(20);
        QVERIFY(sessions->currentItem() != nullptr);
        QTest::keyClick(s.window.get(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown, TestText::asShown(sessionReport(*s.store, latest).value()));

        // Back in the window, Escape closes it.
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!s.window->isVisible());
    }

    void theSessionsListOpensAReportOnEnterAndOnADoubleClick_data() {
        // The test of the same name runs once for each row, with a journal and a window of its own
        // each time.
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("double click") << true;
    }

    void theSessionsListOpensAReportOnEnterAndOnADoubleClick() {
        QFETCH(bool, doubleClick);
        Shown s(true);
        s.child<QTabWidget>("tabs")->setCurrentIndex(3);
        QTreeWidget *sessions = s.child<QTreeWidget>("tvwSessions");
        // An older session than the one chosen at first, so that the report is its own.
        QVERIFY(sessions->topLevelItemCount() > 2);
        QTreeWidgetItem *item = sessions->topLevelItem(2);
        // The row carries the session's id in its first column, which ties it to the report
        // expected from the store.
        const std::int64_t session = item->data(0, Qt::UserRole).value<std::int64_t>();
        // A list and not a single text, so that a second report opened by the same key or click is
        // noticed.
        QStringList shown;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&shown] {
            auto *viewer = qobject_cast<frmReport *>(QApplication::activeModalWidget());
            if (viewer != nullptr) {
                shown << viewer->findChild<QPlainTextEdit *>()->toPlainText();
                viewer->done(0);
            }
        });
        closer.start(20);
        // Both ways must end in the same report. The mouse events go to the viewport, because the
        // item's rectangle is given in its coordinates.
        if (doubleClick) {
            // As the window system delivers it: a click, then the double click.
            const QPoint at = sessions->visualItemRect(item).center();
            QTest::mouseClick(sessions->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(sessions->viewport(), Qt::LeftButton, {}, at);
        } else {
            sessions->setFocus();
            sessions->setCurrentItem(item);
            QTest::keyClick(sessions, Qt::Key_Return);
        }
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown.front(), TestText::asShown(sessionReport(*s.store, session).value()));
        // One report for one Enter or double click, and the list keeps its place.
        QTest::qWait(100);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(sessions->currentItem(), item);
    }

    void eraseAsksFirstAndThenEmptiesTheHistory() {
        Shown s(true);
        {
            // The answerer must exist before the click, as the message box waits for it. The block
            // ends its life, so the second answerer below does not meet it.
            MessageBoxAnswerer answerer({QMessageBox::No});
            s.child<QPushButton>("cmdErase")->click();
            QCOMPARE(answerer.seen().size(), 1);
        }
        // After No the sessions are still there; only then does the Yes below show that it was the
        // answer that erased them.
        QVERIFY(!s.store->sessions().empty());
        {
            MessageBoxAnswerer answerer({QMessageBox::Yes});
            s.child<QPushButton>("cmdErase")->click();
            QCOMPARE(answerer.seen().size(), 1);
            QVERIFY(answerer.seen().front().text.contains(QStringLiteral("cannot be undone")));
        }
        // Checked in the store as well as in the window, since an empty display alone would not
        // prove that the rows are gone.
        QVERIFY(s.store->sessions().empty());
        QVERIFY(s.emptyState()->isVisible());
    }

    // The button beside Erase sets the parent's lock that the program asks for.
    void theParentsLockButtonSetsTheLock() {
        Shown s(true);
        const ParentLock lock;
        // The test needs to start without a lock, which is why it removes the one it set at the
        // end.
        QVERIFY(!lock.isSet());
        // Registered before the button is clicked, for the prompt holds up the click until it is
        // closed. The PIN is typed twice, and Enter in the second field accepts it.
        whenModal([](QWidget *prompt) {
            QVERIFY(prompt->objectName() == QStringLiteral("frmPin"));
            QTest::keyClicks(prompt->findChild<QLineEdit *>(QStringLiteral("txtPin")),
                             QStringLiteral("5139"));
            auto *again = prompt->findChild<QLineEdit *>(QStringLiteral("txtAgain"));
            QTest::keyClicks(again, QStringLiteral("5139"));
            QTest::keyClick(again, Qt::Key_Return);
        });
        MessageBoxAnswerer answerer;
        s.child<QPushButton>("cmdLock")->click();
        QCOMPARE(answerer.seen().size(), 1);
        // The same object that found no lock before now matches the PIN, so it looks at what is
        // stored and does not remember its first answer.
        QVERIFY(lock.matches(QStringLiteral("5139")));
        // Removing the file also proves that the lock was written at that path; a missing file
        // would make the removal fail.
        QVERIFY(QFile::remove(lock.path()));
    }

    void newAnswersShowOnRefreshAndWithinAFewSeconds() {
        Shown s(false);
        QVERIFY(s.emptyState()->isVisible());
        // The game writes through a store of its own on the same file.
        HistoryStore game(s.store->filePath());
        HistoryFixture play(game);
        play.session(QDateTime::currentDateTime().addSecs(-60));
        play.answer("3+4", QStringLiteral("7"), 1500);
        // The first answer is fetched by the button, the second one below by the window's own
        // timer without a click.
        s.child<QPushButton>("cmdRefresh")->click();
        QVERIFY(!s.emptyState()->isVisible());
        QCOMPARE(s.child<QLabel>("lblProblems")->text(), QStringLiteral("1"));

        play.answer("6x7", QStringLiteral("42"), 2500);
        // Waits up to two rounds of the timer, as an answer may be written just after one round
        // has read the journal.
        QTRY_COMPARE_WITH_TIMEOUT(s.child<QLabel>("lblProblems")->text(), QStringLiteral("2"),
                                  2 * ProgressWindow::refreshMs);
    }

    void newAnswersOfEverySessionShowWithinAFewSeconds() {
        Shown s(false);
        // Two games at once, each writing a session of its own into the same file; the
        // second began later.
        HistoryStore first(s.store->filePath());
        HistoryStore second(s.store->filePath());
        HistoryFixture a(first);
        HistoryFixture b(second);
        // Both sessions lie in the past, this one a minute before the other, so it is not the
        // latest in the journal.
        a.session(QDateTime::currentDateTime().addSecs(-120));
        a.answer("3+4", QStringLiteral("7"), 1500);
        b.session(QDateTime::currentDateTime().addSecs(-60));
        b.answer("6x7", QStringLiteral("42"), 2500);
        s.child<QPushButton>("cmdRefresh")->click();
        QCOMPARE(s.child<QLabel>("lblProblems")->text(), QStringLiteral("2"));

        // The new answers go to the older session. A refresh that looked for news in the latest
        // session alone would stay at 2.
        a.answer("5+5", QStringLiteral("10"), 1500);
        a.answer("2+9", QStringLiteral("11"), 1500);
        QTRY_COMPARE_WITH_TIMEOUT(s.child<QLabel>("lblProblems")->text(), QStringLiteral("4"),
                                  2 * ProgressWindow::refreshMs);
    }

    void exportAsksForAFileAndWritesTheStoresCsv() {
        Shown s(true);
        bool asked = false;
        QTimer chooser;
        // Checks only that the button asks for a name to save under, then turns the dialog away;
        // the writing itself is tested below by calling exportTo with a path.
        connect(&chooser, &QTimer::timeout, [&asked] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                asked = dialog->acceptMode() == QFileDialog::AcceptSave;
                QMetaObject::invokeMethod(dialog, &QDialog::reject);
            }
        });
        chooser.start(20);
        s.child<QPushButton>("cmdExport")->click();
        QVERIFY(asked);

        const QString target = s.dir.filePath(QStringLiteral("export.csv"));
        {
            // A successful export says nothing: no message box may appear.
            MessageBoxAnswerer answerer;
            QVERIFY(s.window->exportTo(target));
            QCOMPARE(answerer.seen().size(), 0);
        }
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The store's own export into memory is the measure, and the file has to equal it byte for
        // byte.
        QBuffer expected;
        expected.open(QIODevice::WriteOnly);
        QVERIFY(s.store->exportCsv(expected));
        QCOMPARE(written.readAll(), expected.data());
        QVERIFY(expected.data().startsWith("time,operation,num1,num2,typed,expected,verdict,try,"));

        // A folder that is not there: the parent is told, in a message box.
        MessageBoxAnswerer answerer;
        // The missing folder is not created for the parent; the export fails and says so.
        QVERIFY(!s.window->exportTo(s.dir.filePath(QStringLiteral("gone/export.csv"))));
        QCOMPARE(answerer.seen().size(), 1);
        QVERIFY(answerer.seen().front().text.contains(QStringLiteral("could not be exported")));
    }

    void anExportThatCannotReadEveryRowSaysHowFarItGot() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        {
            // The block closes the earlier store before its file is damaged, and the store under
            // test is opened only after that.
            HistoryStore earlier(path);
            HistoryFixture f(earlier);
            f.session(QDateTime::currentDateTime().addDays(-3));
            // Many rows, so that some can still be read when one page of answers is broken.
            for (int n = 0; n < 1000; ++n) {
                f.answer("3+4", QStringLiteral("7"), 1500);
            }
        }
        QVERIFY(JournalDamage::breakAnswerPage(path));
        HistoryStore store(path);
        ProgressWindow window(store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString target = dir.filePath(QStringLiteral("export.csv"));
        MessageBoxAnswerer answerer;
        QVERIFY(!window.exportTo(target));
        QCOMPARE(answerer.seen().size(), 1);
        const QString said = answerer.seen().front().text;
        const QRegularExpressionMatch rows =
            QRegularExpression(QStringLiteral("Rows written: (\\d+)\\.")).match(said);
        QVERIFY2(rows.hasMatch() && said.contains(QStringLiteral("not complete")),
                 qPrintable(said));
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The number told to the parent has to match the file: each row ends in CR LF and so does
        // the heading line, so 600 rows would mean 601 line ends.
        QCOMPARE(written.readAll().count("\r\n"), rows.captured(1).toInt() + 1);
    }

    void theExportDialogKeepsItsMemoryInAbacurosOwnFolder() {
        Shown s(true);
        const QDir config(qEnvironmentVariable("XDG_CONFIG_HOME"));
        // An earlier dialog of this run may have left the file there; without it, finding one
        // afterwards can only mean that this dialog wrote it.
        QFile::remove(config.filePath(QStringLiteral("QtProject.conf")));
        bool asked = false;
        QTimer chooser;
        connect(&chooser, &QTimer::timeout, [&asked] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                asked = true;
                QMetaObject::invokeMethod(dialog, &QDialog::reject);
            }
        });
        chooser.start(20);
        s.child<QPushButton>("cmdExport")->click();
        QVERIFY(asked);
        // Looked at only after the dialog has been closed, since by then its settings have been
        // stored.
        QVERIFY(!QFileInfo::exists(config.filePath(QStringLiteral("QtProject.conf"))));
        QVERIFY(QFileInfo::exists(config.filePath(QStringLiteral("Abacuro/QtProject.conf"))));
    }

    void theChartsOfAPeriodOverTheTurnOfAYearCarryTheYears_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<bool>("years");
        const int year = QDate::currentDate().year();
        QTest::newRow("over the turn of a year")
            << QDate(year - 1, 12, 30) << QDate(year, 1, 2) << true;
        // Both days lie in one calendar year, so the year is left out even though it is not the
        // current one.
        QTest::newRow("within a year") << QDate(year - 1, 6, 1) << QDate(year - 1, 6, 5) << false;
    }

    void theChartsOfAPeriodOverTheTurnOfAYearCarryTheYears() {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(bool, years);
        Shown s(false);
        HistoryFixture f(*s.store);
        // Two days of practice are enough, as they set the two ends of the date axis.
        for (const QDate &day : {first, last}) {
            f.session(QDateTime(day, QTime(17, 0)));
            f.answer("3+4", QStringLiteral("7"), 1500);
        }
        s.window->setPeriod(ProgressPeriod::Everything);
        const QList<QChartView *> charts = s.window->findChildren<QChartView *>();
        // Without a chart the loop below would check nothing and still pass.
        QVERIFY(!charts.isEmpty());
        for (const QChartView *view : charts) {
            for (const QAbstractAxis *axis : view->chart()->axes(Qt::Horizontal)) {
                // Relies on each horizontal axis of the window being a date axis, as the cast
                // gives null for any other kind.
                const QString format = qobject_cast<const QDateTimeAxis *>(axis)->format();
                // Compared with the expected value rather than just required, so a year shown
                // where it is not needed fails too.
                QVERIFY2(format.contains(QStringLiteral("yyyy")) == years, qPrintable(format));
            }
        }
    }

    // A new journal starts switched on. Each click has to reach the store at once, with no button
    // to confirm it.
    void keepAHistorySwitchesTheJournal() {
        Shown s(false);
        QCheckBox *keep = s.child<QCheckBox>("chkEnabled");
        QVERIFY(keep->isChecked());
        keep->click();
        QVERIFY(!s.store->enabled());
        keep->click();
        QVERIFY(s.store->enabled());
    }

    void aJournalAGameSetAsideIsToldOfAndCanBeLookedAtReadOnly() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        {
            HistoryStore earlier(path);
            HistoryFixture::writeFewWeeks(earlier, QDate::currentDate());
        }
        // Something wrote past the end of the file: every row still reads, but the
        // file is no longer whole pages.
        {
            // The earlier store is closed by now, so these bytes are added to a file that nothing
            // has open.
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write(QByteArray(100, '\xff'));
        }
        // Taken before the game opens the file, to prove at the end that neither setting it aside
        // nor looking at it changed a byte.
        const QByteArray damaged = hash(path);
        // The game opens the journal, sets the file aside, and plays on in a new one.
        {
            JournalWriter game(path);
            game.open();
            // The session has to begin before an answer is recorded, as the answer belongs to it.
            game.beginSession(QDateTime::currentDateTime().addSecs(-60), SessionCause::ProgramStart,
                              DrillRanges::defaults());
            game.recordAnswer({.at = QDateTime::currentDateTime(),
                               .op = OpType::Add,
                               .drawnAs = OpType::Add,
                               .num1 = 3,
                               .num2 = 4,
                               .typed = QStringLiteral("7"),
                               .expected = 7,
                               .verdict = Verdict::Correct,
                               .tryNumber = 1,
                               .clock = QStringLiteral("00.02"),
                               .thinkMs = 900,
                               .answerMs = 1400});
            // The answer must have reached the file before the stores below read it, so the flush
            // has to succeed and one answer has to be counted as written.
            QVERIFY(game.flush(10000));
            QCOMPARE(game.answersWritten(), 1);
        }

        HistoryStore store(path);
        QCOMPARE(store.status(), HistoryStore::Status::Ok);
        const QStringList aside = store.setAsideFiles();
        QCOMPARE(aside.size(), 1);
        ProgressWindow window(store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Only the new journal's single day; the fourteen days of the file set aside are not mixed
        // in.
        QCOMPARE(window.summary().daysPractised, 1);
        QVERIFY2(banner(window).contains(QDir::toNativeSeparators(aside.front())),
                 qPrintable(banner(window)));
        QVERIFY2(banner(window).contains(QStringLiteral("look at what can still be read")),
                 qPrintable(banner(window)));
        auto *look = window.findChild<QPushButton *>(QStringLiteral("cmdLookAside"));
        QVERIFY(look->isVisible());

        look->click();
        ProgressWindow *earlier = nullptr;
        // The earlier journal opens in a second top-level window of the same class, so it is told
        // apart by not being the first one.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *other = qobject_cast<ProgressWindow *>(top); other && other != &window) {
                earlier = other;
            }
        }
        QVERIFY(earlier != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(earlier));
        // It opens on the whole time and not on the last month, as a file set aside may be old.
        QCOMPARE(earlier->period(), ProgressPeriod::Everything);
        QCOMPARE(earlier->summary().daysPractised, 14);
        QVERIFY2(banner(*earlier).contains(QStringLiteral("only read here")),
                 qPrintable(banner(*earlier)));
        // What would change the file is switched off here, and the button to look at a file set
        // aside is not offered a second time.
        QVERIFY(!earlier->findChild<QPushButton *>(QStringLiteral("cmdErase"))->isEnabled());
        QVERIFY(!earlier->findChild<QCheckBox *>(QStringLiteral("chkEnabled"))->isEnabled());
        QVERIFY(!earlier->findChild<QPushButton *>(QStringLiteral("cmdLookAside"))->isVisible());
        // Closing this window also deletes it. The guarded pointer turns null when that has
        // happened, which may take a turn of the event loop.
        QPointer<ProgressWindow> closing(earlier);
        earlier->close();
        QTRY_VERIFY(closing.isNull());
        QCOMPARE(hash(aside.front()), damaged);
    }

    void aFullDiskIsToldWithWhatToDo() {
        QTemporaryDir dir;
        const QString disk = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkdir(disk));
        // Where no mount can be made the test goes on with a cap on file size instead, so later
        // steps branch on this result.
        const bool onTmpfs = PrivateMounts::mountSmallDisk(disk, 2048);
        // Before the folder is removed, also when a check fails.
        const auto unmount = qScopeGuard([&] {
            if (onTmpfs) {
                PrivateMounts::unmount(disk);
            }
        });
        const QString path = disk + QStringLiteral("/history.sqlite");
        {
            // The journal is created and closed while there is still room, so the window meets a
            // good file on a disk that has become full.
            HistoryStore game(path);
            HistoryFixture f(game);
            f.session(QDateTime::currentDateTime().addSecs(-60));
            f.answer("3+4", QStringLiteral("7"), 1500);
        }
        const QString filling = disk + QStringLiteral("/filling");
        if (onTmpfs) {
            // Room for the window to open the journal, not for a game to write in it.
            QVERIFY(PrivateMounts::fill(disk, filling, 36 * 1024));
        }
        {
            HistoryStore store(path);
            ProgressWindow window(store);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            if (onTmpfs) {
                QVERIFY2(banner(window).contains(QStringLiteral("may not be written down")) &&
                             banner(window).contains(QStringLiteral("Free some space")),
                         qPrintable(banner(window)));
            } else {
                qInfo("no tmpfs of the test's own here: the disk's room is not looked at");
            }
            // The parent's own change, on a disk with no room left (or past a cap on the
            // size of files), is refused, and said so.
            rlimit cap{};
            QVERIFY(::getrlimit(RLIMIT_FSIZE, &cap) == 0);
            // Kept to restore the limit, which holds for the whole process and would hit the tests
            // that follow.
            const rlim_t uncapped = cap.rlim_cur;
            if (onTmpfs) {
                QVERIFY(PrivateMounts::fill(disk, filling, 0));
            } else {
                // Only the soft limit is lowered, since the hard one could not be raised again
                // without privileges. With one byte allowed, the journal can take no further
                // write.
                cap.rlim_cur = 1;
                QVERIFY(::setrlimit(RLIMIT_FSIZE, &cap) == 0);
            }
            // The click wants to store the changed setting, which is the write that has to fail.
            window.findChild<QCheckBox *>(QStringLiteral("chkEnabled"))->click();
            // Put back before any check of the outcome, because a failed check leaves the function
            // at once.
            cap.rlim_cur = uncapped;
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &cap) == 0);
            QVERIFY2(banner(window).contains(QStringLiteral("the change was not saved")),
                     qPrintable(banner(window)));
            // The two failures have words of their own: it was a setting that could not be saved,
            // and no answer was lost.
            QVERIFY2(!banner(window).contains(QStringLiteral("answer was not written")),
                     qPrintable(banner(window)));
        }
    }

    void aReadOnlyFolderIsReadAndToldWithWhatToDo() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("journal"));
        QVERIFY(QDir().mkdir(folder));
        // A read-only mount stops root too; permissions stop everyone else.
        const bool onTmpfs = PrivateMounts::mountSmallDisk(folder, 16384);
        // Before the folder is removed, also when a check fails.
        const auto writable = qScopeGuard([&] {
            if (onTmpfs) {
                PrivateMounts::unmount(folder);
            } else {
                ::chmod(QFile::encodeName(folder).constData(), 0700);
            }
        });
        // Without the mount only the permission bits protect the folder, and they do not hold root
        // back; the test cannot show anything then.
        QVERIFY(onTmpfs || ::geteuid() != 0);
        const QString path = folder + QStringLiteral("/history.sqlite");
        {
            // Written while the folder can still be changed, and closed before it is locked.
            HistoryStore earlier(path);
            HistoryFixture::writeFewWeeks(earlier, QDate::currentDate());
        }
        // The comparison binds tighter than the conditional, so it belongs to chmod alone: the
        // mount helper reports success as true, chmod as 0.
        QVERIFY(onTmpfs ? PrivateMounts::makeReadOnly(folder)
                        : ::chmod(QFile::encodeName(folder).constData(), 0500) == 0);
        {
            HistoryStore store(path);
            QCOMPARE(store.status(), HistoryStore::Status::ReadOnly);
            ProgressWindow window(store);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Reading has to work in full: the same fourteen days as from a folder that can be
            // written to.
            QCOMPARE(window.summary().daysPractised, 14);
            QVERIFY(window.findChild<QTabWidget *>(QStringLiteral("tabs"))->isVisible());
            const QString said = banner(window);
            QVERIFY2(said.contains(QDir::toNativeSeparators(folder)) &&
                         said.contains(QStringLiteral("may not be changed")) &&
                         said.contains(QStringLiteral("give your user account the right to write")),
                     qPrintable(said));
            QVERIFY(!window.findChild<QCheckBox *>(QStringLiteral("chkEnabled"))->isEnabled());
        }
        // After the store is closed nothing but the journal is in the folder, so reading left no
        // helper file beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("history.sqlite")});
    }

    void aJournalThatCannotBeUsedIsExplainedInPlainWords_data() {
        // The columns say how the file is spoiled, which words the banner must hold, and whether
        // the window still lets the parent change the journal. Of the three only the file that is
        // no database ends up writable, because it is put aside and a new journal takes its place.
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("writable");
        QTest::newRow("a folder where the file should be")
            << QStringLiteral("folder") << QStringLiteral("nothing is written down") << false;
        QTest::newRow("a file that is no database")
            << QStringLiteral("garbage") << QStringLiteral("was put aside as") << true;
        QTest::newRow("a journal of a newer program")
            << QStringLiteral("newer") << QStringLiteral("written by a newer Abacuro") << false;
    }

    void aJournalThatCannotBeUsedIsExplainedInPlainWords() {
        QFETCH(QString, made);
        QFETCH(QString, words);
        QFETCH(bool, writable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        if (made == QStringLiteral("folder")) {
            // Creates a folder under the very name of the journal file.
            QVERIFY(QDir().mkpath(path));
        } else if (made == QStringLiteral("garbage")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        } else {
            {
                HistoryStore current(path);
                HistoryFixture f(current);
                f.session(QDateTime::currentDateTime().addSecs(-60));
                f.answer("3+4", QStringLiteral("7"), 1500);
            }
            {
                // The connection object must be gone before removeDatabase is called, or Qt warns
                // that the connection is still in use; the inner block sees to that.
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
                db.setDatabaseName(path);
                QVERIFY(db.open());
                // One above the version this program knows. The rest of the file is an ordinary
                // journal, so the number alone makes it unusable here.
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1")
                                               .arg(HistoryStore::schemaVersion + 1)));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        }
        HistoryStore store(path);
        // Taken before the window has read anything, and compared below as it is: the window shows
        // the store's words unchanged.
        const QString problem = store.problem();
        ProgressWindow window(store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QLabel *banner = window.findChild<QLabel *>(QStringLiteral("lblProblem"));
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->text(), problem);
        QVERIFY2(banner->text().contains(words), qPrintable(banner->text()));
        // The checkbox and the erase button go together: both are off whenever the journal must
        // not be touched.
        QCOMPARE(window.findChild<QCheckBox *>(QStringLiteral("chkEnabled"))->isEnabled(),
                 writable);
        QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("cmdErase"))->isEnabled(),
                 writable);
        // Reading anew must not clear the message, since the parent may not have seen it yet.
        window.refresh();
        QCOMPARE(banner->text(), problem); // still said after the reads that went well
    }
};

int main(int argc, char *argv[]) {
    // Before any thread: the full disk and the read-only folder are mounts of the test's own.
    PrivateMounts::enter();
    // Past the cap on the size of files that stands in for a full disk elsewhere, a
    // write is refused rather than the test ended.
    std::signal(SIGXFSZ, SIG_IGN);
    // The file dialog remembers its folders in the configuration folder.
    const PrivateUserFolders folders;
    // Made after the private folders and so destroyed before them; Qt finds its configuration
    // folder inside them for its whole life.
    QApplication application(argc, argv);
    ProgressWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ProgressWindowTest.moc"
