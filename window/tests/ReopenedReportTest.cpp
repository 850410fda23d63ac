// A session played on the real drill window, its Today's Report read from the viewer
// the game opens right after the session's last event, and the same session reopened
// from the progress window's sessions list: the two viewers show the same text, and the
// list and the Summary count the report's problems done. In the language that
// ABACURO_TEST_LANGUAGE names, English without it.

#include "DrillWindowDriver.h"
#include "HistoryStore.h"
#include "PrivateUserFolders.h"
#include "ProgressWindow.h"
#include "ProgressWords.h"
#include "TestLanguage.h"
#include "WhenModal.h"
#include "frmReport.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using DrillWindowDriver::type;

namespace {

// The text of the viewer that `open` opens, which is then closed.
QString viewerText(const std::function<void()> &open) {
    QString shown;
    bool seen = false;
    whenModal([&](QWidget *modal) {
        if (auto *viewer = qobject_cast<frmReport *>(modal)) {
            shown = viewer->findChild<QPlainTextEdit *>()->toPlainText();
            seen = true;
            viewer->done(0);
        }
    });
    open();
    if (!QTest::qWaitFor([&] { return seen; }, 10000)) {
        qWarning("no viewer opened");
    }
    return shown;
}

// How a session's report is opened from the sessions list.
enum class Opening {
    Button,
    Enter,
    DoubleClick,
};

} // namespace

class ReopenedReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void theReopenedSessionIsTheReportTheGameShowed_data();
    void theReopenedSessionIsTheReportTheGameShowed();
    void theProgressWindowCountsThePlayedFactsAsTheChildMetThem();

private:
    // Plays keys on the window, one act of the child each, a few milliseconds apart:
    // '+', '-', 'x' choose an operation; 'G' presses Go; 'A' types the right answer to
    // what is on screen and Enter, 'W' a wrong one, 'E' Enter with nothing typed;
    // 'S' presses Solve; 'R' presses Reset; 'T' lets the drill clock tick 7 seconds;
    // '|' opens Today's Report and keeps its text.
    void play(std::string_view keys);
    void press(const char *name);

    std::unique_ptr<QTemporaryDir> data;
    std::unique_ptr<frmAbacuro> window;
    QStringList gameReports;
};

void ReopenedReportTest::init() {
    data = std::make_unique<QTemporaryDir>();
    QVERIFY(data->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data->path()));
    window = std::make_unique<frmAbacuro>();
    QVERIFY(DrillWindowDriver::showAndOpenJournal(*window));
    window->timer()->stop(); // the clock ticks by hand here
    DrillRanges &ranges = window->ranges();
    ranges = DrillRanges{
        .addHigh = 9, .addLow = 1, .minusHigh = 9, .minusLow = 1, .multiHigh = 9, .multiLow = 1};
    gameReports.clear();
}

void ReopenedReportTest::cleanup() {
    window.reset();
    data.reset();
}

void ReopenedReportTest::press(const char *name) {
    QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(name));
    QVERIFY2(control != nullptr, name);
    // An operation is chosen by the press; the buttons and Go by a click.
    if (std::string_view(name).starts_with("imgOper")) {
        QTest::mousePress(control, Qt::LeftButton);
        QTest::mouseRelease(control, Qt::LeftButton);
    } else {
        QTest::mouseClick(control, Qt::LeftButton);
    }
}

void ReopenedReportTest::play(std::string_view keys) {
    for (const char key : keys) {
        // Each act in a millisecond of its own, as a child's are.
        QTest::qWait(3);
        const DrillSession &s = window->engine().session();
        switch (key) {
        case '+':
            press("imgOper_15");
            break;
        case '-':
            press("imgOper_17");
            break;
        case 'x':
            press("imgOper_19");
            break;
        case 'G':
            press("imgGo");
            break;
        case 'A':
        case 'W':
            type(*window,
                 std::to_string(resultOf(s.opType, s.num1, s.num2) + (key == 'W' ? 1 : 0)) + "\r");
            break;
        case 'E':
            type(*window, "\r");
            break;
        case 'S':
            press("cmdSolve");
            break;
        case 'R':
            press("cmdReset");
            break;
        case 'T':
            for (int tick = 0; tick < 7; ++tick) {
                QMetaObject::invokeMethod(window->timer(), "timeout");
            }
            break;
        case '|':
            gameReports << viewerText([this] { press("cmdReport"); });
            window->timer()->stop(); // the viewer started it again as it closed
            break;
        default:
            QFAIL("no such key");
        }
    }
}

void ReopenedReportTest::theReopenedSessionIsTheReportTheGameShowed_data() {
    QTest::addColumn<QString>("keys");
    QTest::newRow("wrong, then right") << QStringLiteral("+GTWTA|");
    QTest::newRow("a Solve without a try last") << QStringLiteral("+GTAWATS|");
    QTest::newRow("a Go that replaces a problem, also last") << QStringLiteral("+GWTGTATG|");
    QTest::newRow("a switch of operation before Enter") << QStringLiteral("+GTAxWTA-TE|");
    QTest::newRow("a Reset: two sessions, the second begun on the old problem and clock")
        << QStringLiteral("+GTATW|RATETS|");
    QTest::newRow("Enter before Go, then Go") << QStringLiteral("xTETGA|");
}

void ReopenedReportTest::theReopenedSessionIsTheReportTheGameShowed() {
    QFETCH(QString, keys);
    play(keys.toStdString());
    QVERIFY(!gameReports.isEmpty());
    QVERIFY(window->journalWriter().flush(10000));
    QCOMPARE(window->journalWriter().status(), JournalStatus::Ok);

    HistoryStore store(HistoryStore::defaultFilePath());
    ProgressWindow progress(store);
    progress.setPeriod(ProgressPeriod::Everything);
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    auto *tabs = progress.findChild<QTabWidget *>(QStringLiteral("tabs"));
    auto *sessions = progress.findChild<QTreeWidget *>(QStringLiteral("tvwSessions"));
    auto *open = progress.findChild<QPushButton *>(QStringLiteral("cmdOpenReport"));
    tabs->setCurrentWidget(sessions->parentWidget());
    // Newest first: one row for each session with a report, the game's last report last.
    QCOMPARE(sessions->topLevelItemCount(), gameReports.size());

    // The report's own count of problems done, in the language shown.
    // The viewer's plain text gives a no-break space (French) as a plain one.
    const QString doneLabel = QCoreApplication::translate("BuildReport", "Total problems done : ")
                                  .replace(QChar::Nbsp, QLatin1Char(' '));
    const QRegularExpression problemsDone(QRegularExpression::escape(doneLabel) +
                                          QStringLiteral("(-?\\d+)"));
    int allDone = 0;
    const Opening openings[] = {Opening::Enter, Opening::DoubleClick, Opening::Button};
    for (int row = 0; row < sessions->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = sessions->topLevelItem(row);
        const Opening opening = openings[row % 3];
        const QString reopened = viewerText([&] {
            sessions->setFocus();
            sessions->setCurrentItem(item);
            switch (opening) {
            case Opening::Enter:
                QTest::keyClick(sessions, Qt::Key_Return);
                break;
            case Opening::DoubleClick: {
                const QPoint at = sessions->visualItemRect(item).center();
                QTest::mouseClick(sessions->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(sessions->viewport(), Qt::LeftButton, {}, at);
                break;
            }
            case Opening::Button:
                QTest::mouseClick(open, Qt::LeftButton);
                break;
            }
        });
        const QString &shown = gameReports.at(gameReports.size() - 1 - row);
        QCOMPARE(reopened, shown);
        const QRegularExpressionMatch done = problemsDone.match(shown);
        QVERIFY2(done.hasMatch(), qPrintable(shown));
        QCOMPARE(item->text(1), done.captured(1));
        allDone += done.captured(1).toInt();
    }
    QCOMPARE(progress.findChild<QLabel *>(QStringLiteral("lblProblems"))->text(),
             QString::number(allDone));
}

// Played on the real window: an Enter before Go (the 0 x 0 the game judges), a problem
// solved without a try, and an Enter with nothing typed before the right answer.
void ReopenedReportTest::theProgressWindowCountsThePlayedFactsAsTheChildMetThem() {
    DrillRanges &ranges = window->ranges();
    ranges.addLow = 1;
    ranges.addHigh = 4;
    play("xTE+G");
    const DrillSession &s = window->engine().session();
    const std::int16_t solved1 = s.num1;
    const std::int16_t solved2 = s.num2;
    // The next problem lies apart from the one solved.
    ranges.addLow = 5;
    ranges.addHigh = 9;
    play("S");
    const std::int16_t answered1 = s.num1;
    const std::int16_t answered2 = s.num2;
    play("TEA");
    QVERIFY(window->journalWriter().flush(10000));
    QCOMPARE(window->journalWriter().status(), JournalStatus::Ok);

    HistoryStore store(HistoryStore::defaultFilePath());
    ProgressWindow progress(store);
    progress.setPeriod(ProgressPeriod::Everything);
    const ProgressSummary &figures = progress.summary();

    // Only the two problems drawn on Go and by the Solve are facts; the 0 x 0 is none.
    // Both Enters came with nothing typed, the one before Go too.
    QCOMPARE(figures.emptyEnters, 2);
    for (const ProgressSummary::OperationFigures &op : figures.operations) {
        QCOMPARE(op.judged, op.op == OpType::Add ? 1 : 0);
        QCOMPARE(op.correct, op.op == OpType::Add ? 1 : 0);
    }
    QCOMPARE(figures.toPractise.size(), std::size_t{1});
    const ProblemToPractise &practise = figures.toPractise.front();
    QCOMPARE(practise.op, OpType::Add);
    QCOMPARE(std::pair(practise.num1, practise.num2), std::pair(solved1, solved2));
    QCOMPARE(practise.solved, 1);
    QCOMPARE(practise.words(), QCoreApplication::translate("Progress", "%1: solved with help")
                                   .arg(ProgressWords::problem(OpType::Add, solved1, solved2)));

    // The addition table holds both facts, the solved one not fluent; there is no
    // multiplication table, as no multiplication was practised.
    QCOMPARE(figures.grids.size(), std::size_t{1});
    const FactGrid &grid = figures.grids.front();
    QCOMPARE(grid.op, OpType::Add);
    QCOMPARE(grid.at(solved1, solved2), Fluency::Wrong);
    QCOMPARE(grid.at(answered1, answered2), Fluency::Fluent);

    // The parent reads how many Enters came with nothing typed.
    const QLabel *operations = progress.findChild<QLabel *>(QStringLiteral("lblOperations"));
    QVERIFY(operations != nullptr);
    const QString emptyEnters =
        QCoreApplication::translate("ProgressWindow", "%1 times Enter with no answer").arg(2);
    QVERIFY2(operations->text().contains(emptyEnters), qPrintable(operations->text()));
}

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    QApplication::setApplicationName(historyApplicationName);
    // English unless ABACURO_TEST_LANGUAGE names a language to play in.
    if (!TestLanguage::install(application)) {
        return 2;
    }
    ReopenedReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReopenedReportTest.moc"
