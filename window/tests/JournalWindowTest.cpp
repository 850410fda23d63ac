// The practice journal of the real drill window: opened after the first
// paint, kept through a kill of the program, never in the drill's way
// when another program holds the file busy, and kept on when the parent
// erases it or switches it on during play.

#include "DrillWindowDriver.h"
#include "HistoryStore.h"
#include "MessageBoxAnswerer.h"
#include "PrivateUserFolders.h"
#include "ProgressWindow.h"
#include "WhenModal.h"

#include <functional>
#include <memory>
#include <vector>

#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using DrillWindowDriver::answerDigits;
using DrillWindowDriver::type;

namespace {

// Asks the journal file past the store, on a connection of the test's own.
QVariant ask(const QString &file, const QString &sql) {
    // Stays an invalid QVariant when the file won't open, the statement fails or it gives no row.
    // Callers then read 0 or an empty string, so a failed question looks like an empty table.
    QVariant answer;
    {
        // The inner block ends the life of db and query before the connection is removed by name.
        // Qt warns that a connection is still in use if a handle or query outlives its removal.
        // The answer is copied out first.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ask"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next()) {
                answer = query.value(0);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ask"));
    return answer;
}

// Gives 0 for a failed query as well as for an empty table, so it proves something only when
// compared with a count above zero, as its callers do.
int answerCount(const QString &file) {
    return ask(file, QStringLiteral("SELECT count(*) FROM answers")).toInt();
}

// Holds the journal's write lock, as another game in the middle of a write does.
class WriteLock {
public:
    // Failure shows only through isHeld(), which a test has to check before it relies on the file
    // being busy.
    explicit WriteLock(const QString &file) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write.
        // The transaction belongs to the connection, which Qt keeps registered under its name, so
        // the lock outlasts both the query and the local handle.
        held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    // A failed QVERIFY returns from the test early; the lock is then still given up here.
    ~WriteLock() { release(); }
    bool isHeld() const { return held; }
    // May be called more than once: after the first call the name is no longer registered, so the
    // destructor finds nothing left to do.
    void release() {
        if (QSqlDatabase::contains(name)) {
            {
                QSqlDatabase db = QSqlDatabase::database(name);
                // Ends the transaction, and the lock with it. Nothing was written under it, so the
                // journal stays as it was.
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
        held = false;
    }

private:
    // A fixed name allows one WriteLock at a time: adding a second connection under the same name
    // would replace the first.
    const QString name = QStringLiteral("lock");
    bool held = false;
};

} // namespace

class JournalWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs init and cleanup around each test function, and around each row of a data-driven
    // one, so every row begins with an empty data folder and no journal.
    void init();
    void cleanup();

    void theJournalOpensOnlyOnceTheWindowIsPainted();
    void theRangeDialogRecordsAChangeOnlyWhenItsOkChangedTheRanges_data();
    void theRangeDialogRecordsAChangeOnlyWhenItsOkChangedTheRanges();
    void aKilledProgramKeepsEveryAnswerItsJournalCommitted_data();
    void aKilledProgramKeepsEveryAnswerItsJournalCommitted();
    void aBusyFileHoldsUpNoAnswerAndGetsItsAnswersWhenFree();
    void anEraseDuringPlayLeavesTheNextAnswersInANewSession();
    void aDiskFullAtStartKeepsTheAnswersForWhenThereIsRoom();
    void keepAHistorySwitchedDuringPlayIsHonoured();
    void aFileSizeCapIsAFullDiskToTheGameWhichPlaysOn();
    void aRelativeDataFolderIsIgnoredAsTheXdgRuleSays();

private:
    // Types answers to the additions on screen, right or wrong as listed; their digits.
    QStringList play(const frmAbacuro &window, std::initializer_list<bool> rightOrWrong) const;

    // Asked anew on each call, because init points XDG_DATA_HOME at another folder for every test.
    QString journalFile() const { return HistoryStore::defaultFilePath(); }

    // Owns the folder that holds the journal; resetting it deletes the folder with everything
    // inside.
    std::unique_ptr<QTemporaryDir> data;
};

void JournalWindowTest::init() {
    data = std::make_unique<QTemporaryDir>();
    QVERIFY(data->isValid());
    // Has to be set before a test builds its window or asks for journalFile(), or they would work
    // in the folder of the test before.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data->path()));
}

void JournalWindowTest::cleanup() {
    data.reset();
}

void JournalWindowTest::theJournalOpensOnlyOnceTheWindowIsPainted() {
    frmAbacuro window;
    // The window is built but not yet shown: neither an open journal nor a file on disk may exist
    // at this point.
    QVERIFY(!window.journalWriter().isOpened());
    QVERIFY(!QFileInfo::exists(journalFile()));
    QVERIFY(DrillWindowDriver::showAndOpenJournal(window));
    // Waits up to ten seconds for the writer to finish its queue, so that the second store below
    // reads a complete file.
    QVERIFY(window.journalWriter().flush(10000));
    QCOMPARE(window.journalWriter().status(), HistoryStore::Status::Ok);

    HistoryStore store(journalFile());
    const std::vector<JournalSession> sessions = store.sessions();
    QCOMPARE(sessions.size(), std::size_t{1});
    QCOMPARE(sessions[0].cause, SessionCause::ProgramStart);
    QVERIFY(sessions[0].ranges == window.engine().ranges());
}

void JournalWindowTest::theRangeDialogRecordsAChangeOnlyWhenItsOkChangedTheRanges_data() {
    QTest::addColumn<bool>("moveHighestSum");
    QTest::addColumn<QString>("button");
    // Serves both as the number of range changes expected in the journal and, compared with 1, as
    // whether the engine's ranges may differ at all.
    QTest::addColumn<int>("changes");
    QTest::newRow("OK after a change") << true << QStringLiteral("cmdOk") << 1;
    QTest::newRow("OK without one") << false << QStringLiteral("cmdOk") << 0;
    QTest::newRow("Cancel after a change") << true << QStringLiteral("cmdCancel") << 0;
}

void JournalWindowTest::theRangeDialogRecordsAChangeOnlyWhenItsOkChangedTheRanges() {
    QFETCH(bool, moveHighestSum);
    QFETCH(QString, button);
    QFETCH(int, changes);
    frmAbacuro window;
    QVERIFY(DrillWindowDriver::showAndOpenJournal(window));
    const DrillRanges before = window.engine().ranges();
    // Set up before the click on cmdConfig, since the click opens the modal dialog and the lines
    // after it expect the dialog to be closed again.
    whenModal([&](QWidget *dialog) {
        if (moveHighestSum) {
            auto *highest = dialog->findChild<QScrollBar *>(QStringLiteral("hsAh"));
            // Steps down by one, or up by one from the minimum, because a scroll bar clamps its
            // value and a step below the minimum would change nothing. With a minimum of 5, a
            // value of 5 becomes 6 and a value of 9 becomes 8.
            highest->setValue(highest->value() == highest->minimum() ? highest->value() + 1
                                                                     : highest->value() - 1);
        }
        QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdConfig")), Qt::LeftButton);
    // Compares two truths: the ranges must differ in the row that expects one change and be equal
    // in the two that expect none.
    QCOMPARE(window.engine().ranges() != before, changes == 1);
    QVERIFY(window.journalWriter().flush(10000));

    HistoryStore store(journalFile());
    const std::vector<JournalSession> sessions = store.sessions();
    QCOMPARE(sessions.size(), std::size_t{1});
    // The session keeps the ranges it started with even after a change; the new ones are found
    // only in the separate change record.
    QVERIFY(sessions[0].ranges == before);
    const std::vector<RangeChange> recorded = store.rangeChanges(sessions[0].id);
    QCOMPARE(static_cast<int>(recorded.size()), changes);
    if (changes == 1) {
        QVERIFY(recorded[0].ranges == window.engine().ranges());
    }
}

void JournalWindowTest::aKilledProgramKeepsEveryAnswerItsJournalCommitted_data() {
    QTest::addColumn<int>("answers");
    QTest::newRow("killed after the first answer") << 1;
    QTest::newRow("after the fourth") << 4;
    QTest::newRow("after the twenty-fifth") << 25;
}

// The driver runs as a process of its own, because it has to die without any orderly shutdown
// while the test lives on to inspect the file it leaves behind.
void JournalWindowTest::aKilledProgramKeepsEveryAnswerItsJournalCommitted() {
    QFETCH(int, answers);
    QTemporaryDir config;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A configuration folder of its own keeps the user's saved settings out of the child's run.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data->path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(JOURNAL_KILL_DRIVER), {QString::number(answers)});
    QVERIFY(program.waitForFinished(60000));
    // The driver must have reported its full count before it died; otherwise the counts below
    // would be measured against a run that stopped too early.
    QCOMPARE(program.readAllStandardOutput().trimmed(),
             QByteArray("written ") + QByteArray::number(answers));
    // On Unix, Qt reports a death by signal as CrashExit, so a driver that simply returned fails
    // here.
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);

    const QString file = data->path() + QStringLiteral("/Abacuro/history.sqlite");
    // SQLite answers with the single row "ok" when it finds no damage; otherwise the first row
    // describes a problem and the comparison shows it.
    QCOMPARE(ask(file, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(answerCount(file), answers);
    // Whole-number division gives the expected right answers: 0 of 1, 2 of 4 and 12 of 25.
    QCOMPARE(
        ask(file, QStringLiteral("SELECT count(*) FROM answers WHERE verdict = 'correct'")).toInt(),
        answers / 2);
}

void JournalWindowTest::aBusyFileHoldsUpNoAnswerAndGetsItsAnswersWhenFree() {
    frmAbacuro window;
    QVERIFY(DrillWindowDriver::showAndOpenJournal(window));
    auto &writer = window.journalWriter();
    QVERIFY(writer.flush(10000));
    DrillWindowDriver::startAdding(window, 1, 9);
    // Empties the queue before the lock is taken, so that what waits afterwards comes from the
    // play under the lock.
    QVERIFY(writer.flush(10000));

    WriteLock lock(journalFile());
    QVERIFY(lock.isHeld());
    QStringList typed;
    // One wrong answer and two right ones, which are the 1 and 2 the tallies must show below.
    for (const bool right : {false, true, true}) {
        // The digits are worked out from the problem on screen, so they must be read before Enter
        // is typed and the drill moves on.
        typed << QString::fromStdString(answerDigits(window, right));
        type(window, typed.back().toStdString() + "\r");
    }
    // The drill went on at once: three answers judged, two problems drawn
    // after the first, and nothing of it written yet.
    QCOMPARE(window.engine().session().rightCount, 2);
    QCOMPARE(window.engine().session().wrongCount, 1);
    QCOMPARE(writer.answersWritten(), 0);
    QVERIFY(writer.pending() >= 3);

    // Until the store itself gives up on the busy file: the writer keeps the
    // answers to try again, and the drill still answers at once.
    QElapsedTimer heldFor;
    heldFor.start();
    // Polls while the event loop keeps running, so the window stays alive during the wait.
    QTRY_COMPARE_WITH_TIMEOUT(writer.status(), HistoryStore::Status::Busy, 30000);
    qInfo("the store gave up on the busy file after %lld ms", heldFor.elapsed());
    QCOMPARE(writer.answersWritten(), 0);
    typed << QString::fromStdString(answerDigits(window, true));
    type(window, typed.back().toStdString() + "\r");
    QCOMPARE(window.engine().session().rightCount, 3);

    lock.release();
    // Four are the three typed before the store gave up and the one typed after it. They must
    // arrive with no further key pressed, once the lock is gone.
    QTRY_COMPARE_WITH_TIMEOUT(writer.answersWritten(), 4, 10000);
    QVERIFY(writer.flush(10000));
    QCOMPARE(answerCount(journalFile()), 4);
    // The inner query sorts by id, so the digits are joined in the order they were written.
    // Answers of 7, 12 and 9 would read "7 12 9", which shows a lost, doubled or reordered answer
    // at once.
    QCOMPARE(ask(journalFile(), QStringLiteral("SELECT group_concat(typed, ' ') FROM "
                                               "(SELECT typed FROM answers ORDER BY id)"))
                 .toString(),
             typed.join(QLatin1Char(' ')));
}

QStringList JournalWindowTest::play(const frmAbacuro &window,
                                    std::initializer_list<bool> rightOrWrong) const {
    QStringList typed;
    // Reads the digits afresh on each pass, because an answer may bring up a new problem. The list
    // returned is what the journal's typed column is compared with.
    for (const bool right : rightOrWrong) {
        typed << QString::fromStdString(answerDigits(window, right));
        type(window, typed.back().toStdString() + "\r");
    }
    return typed;
}

void JournalWindowTest::anEraseDuringPlayLeavesTheNextAnswersInANewSession() {
    frmAbacuro window;
    QVERIFY(DrillWindowDriver::showAndOpenJournal(window));
    const DrillRanges atStart = window.engine().ranges();
    DrillWindowDriver::startAdding(window, 1, 9);
    play(window, {true, false});
    // Both answers must be in the file before the erase; one still queued would be written after
    // it and be counted among the new session's answers.
    QVERIFY(DrillWindowDriver::waitForAnswersWritten(window, 2));

    // The parent erases the history in the progress window while the game plays.
    HistoryStore parents(journalFile());
    ProgressWindow progress(parents);
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    {
        // Has to exist before the click, which asks its question in a message box. Exactly one
        // question may have been asked by the time the click returns.
        MessageBoxAnswerer answerer({QMessageBox::Yes});
        progress.findChild<QPushButton *>(QStringLiteral("cmdErase"))->click();
        QCOMPARE(answerer.seen().size(), 1);
    }
    QVERIFY(parents.sessions().empty());
    // Back to the game.
    window.activateWindow();
    // The progress window had taken the activation; play goes on only once the game's window has
    // it back.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QStringList typed = play(window, {false, true, true});
    // The writer's count runs on across the erase: 2 answers from before and 3 from after make 5,
    // though only the last 3 are still in the file.
    QVERIFY(DrillWindowDriver::waitForAnswersWritten(window, 5));
    QVERIFY(window.journalWriter().flush(10000));
    QCOMPARE(window.journalWriter().status(), HistoryStore::Status::Ok);
    const std::vector<JournalSession> sessions = parents.sessions();
    QCOMPARE(sessions.size(), std::size_t{1});
    // The new session takes over the cause and ranges of the erased one, although it begins in the
    // middle of play.
    QCOMPARE(sessions[0].cause, SessionCause::ProgramStart);
    QVERIFY(sessions[0].ranges == atStart);
    const std::vector<JournalEntry> kept = parents.entries(sessions[0].id);
    QCOMPARE(kept.size(), std::size_t{3});
    // The new session begins with the first answer it keeps.
    QCOMPARE(sessions[0].startedAt, std::get<JudgedAnswer>(kept.front()).at);
    QCOMPARE(ask(journalFile(), QStringLiteral("SELECT group_concat(typed, ' ') FROM "
                                               "(SELECT typed FROM answers ORDER BY id)"))
                 .toString(),
             typed.join(QLatin1Char(' ')));
    // And the parent's window shows them.
    progress.refresh();
    QVERIFY(!progress.summary().empty());
}

void JournalWindowTest::aDiskFullAtStartKeepsTheAnswersForWhenThereIsRoom() {
    QTemporaryDir config;
    const QString disk = data->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkdir(disk));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    program.setProcessEnvironment(environment);
    // Lets the driver's error output through to the test's own, while standard output stays apart
    // to be read as the result.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The two counts handed over, 5 and 30, add up to the 35 that the driver must report both as
    // written and as found in the file.
    program.start(QStringLiteral(JOURNAL_DISK_DRIVER),
                  {disk, QStringLiteral("5"), QStringLiteral("30")});
    QVERIFY(program.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardOutput()).trimmed();
    qInfo("%s", qPrintable(said));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Those answered while the disk was full too: they waited for the room.
    QVERIFY2(said.startsWith(QStringLiteral("written 35, 35 in the file")), qPrintable(said));
}

void JournalWindowTest::keepAHistorySwitchedDuringPlayIsHonoured() {
    {
        // Switches the journal off through a store that is gone before the window exists, so the
        // window can learn of it only from what was saved.
        HistoryStore off(journalFile());
        QCOMPARE(off.setEnabled(false), HistoryStore::Status::Ok);
    }
    frmAbacuro window;
    QVERIFY(DrillWindowDriver::showAndOpenJournal(window));
    DrillWindowDriver::startAdding(window, 1, 9);
    play(window, {true, false});
    // Once the queue has been worked through, a count of 0 means the answers were dropped and not
    // merely late.
    QVERIFY(window.journalWriter().waitForQueue(10000));
    QCOMPARE(window.journalWriter().answersWritten(), 0);

    // The parent switches the journal on in the progress window while the game plays.
    HistoryStore parents(journalFile());
    ProgressWindow progress(parents);
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    auto *keep = progress.findChild<QCheckBox *>(QStringLiteral("chkEnabled"));
    // The box must start unchecked: click() only toggles it, so from the other state it would
    // switch the journal off.
    QVERIFY(!keep->isChecked());
    keep->click();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QStringList kept = play(window, {false, true, true});
    QVERIFY(DrillWindowDriver::waitForAnswersWritten(window, 3));

    // And off again: the next answers are not kept.
    progress.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&progress));
    keep->click();
    QVERIFY(!parents.enabled());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    play(window, {true, true});
    QVERIFY(window.journalWriter().flush(10000));
    // Of the 2, 3 and 2 answers typed in the three stretches, only the middle 3 may count. The
    // flush before this gives the last two their chance to be written wrongly.
    QCOMPARE(window.journalWriter().answersWritten(), 3);
    QCOMPARE(window.journalWriter().status(), HistoryStore::Status::SwitchedOff);
    const std::vector<JournalSession> sessions = parents.sessions();
    QCOMPARE(sessions.size(), std::size_t{1});
    QCOMPARE(ask(journalFile(), QStringLiteral("SELECT group_concat(typed, ' ') FROM "
                                               "(SELECT typed FROM answers ORDER BY id)"))
                 .toString(),
             kept.join(QLatin1Char(' ')));
}

void JournalWindowTest::aFileSizeCapIsAFullDiskToTheGameWhichPlaysOn() {
    // The game itself, as `prlimit --fsize` starts it: its journal's first write, the
    // tables of a new file, goes past the cap.
    QTemporaryDir config;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data->path());
    game.setProcessEnvironment(environment);
    // Runs in the child between fork and exec, so the cap binds the game and leaves the test's own
    // files alone.
    game.setChildProcessModifier([] {
        // Sets the soft limit to 4096 bytes and leaves the hard one open. A write past the soft
        // limit raises SIGXFSZ, which ends a process that doesn't handle or ignore it.
        const rlimit cap{4096, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &cap);
    });
    game.start(QStringLiteral(ABACURO_PROGRAM), {});
    QVERIFY(game.waitForStarted());
    QString said;
    // The macro evaluates this again on each poll, so the output is gathered piece by piece and a
    // message split over two reads is still found. An ended game stops the wait too, without using
    // up the twenty seconds.
    QTRY_VERIFY_WITH_TIMEOUT((said += QString::fromLocal8Bit(game.readAllStandardError()))
                                     .contains(QStringLiteral("answers wait in memory")) ||
                                 game.state() != QProcess::Running,
                             20000);
    // The wait ends on the message or on the game's end; this tells the two apart and puts the
    // exit code and the gathered output in the failure text.
    QVERIFY2(
        game.state() == QProcess::Running,
        qPrintable(QStringLiteral("the game ended (exit code %1, %2): %3")
                       .arg(game.exitCode())
                       .arg(game.exitStatus() == QProcess::CrashExit ? QStringLiteral("by a signal")
                                                                     : QStringLiteral("on its own"))
                       .arg(said)));
    // The game would otherwise run on; it has to be gone before the temporary folders are deleted.
    game.kill();
    QVERIFY(game.waitForFinished(10000));
}

void JournalWindowTest::aRelativeDataFolderIsIgnoredAsTheXdgRuleSays() {
    // The game itself, started in a folder of its own with XDG_DATA_HOME relative: the
    // journal goes below the home folder, never below the current one.
    QTemporaryDir config;
    QTemporaryDir home;
    QTemporaryDir current;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("relative/data"));
    // A home folder of the test's own, so that the fallback path can be checked without touching
    // the user's real journal.
    environment.insert(QStringLiteral("HOME"), home.path());
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(current.path());
    game.start(QStringLiteral(ABACURO_PROGRAM), {});
    QVERIFY(game.waitForStarted());
    const QString expected = home.filePath(QStringLiteral(".local/share/Abacuro/history.sqlite"));
    // Also stops waiting when the game ends by itself, so the file is checked once more after the
    // kill.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(expected) || game.state() != QProcess::Running,
                             20000);
    game.kill();
    QVERIFY(game.waitForFinished(10000));
    QVERIFY(QFileInfo::exists(expected));
    // A journal placed by the relative path would leave a folder named "relative" here, so the
    // listing has to be empty.
    QCOMPARE(QDir(current.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

int main(int argc, char *argv[]) {
    // Created before the application and, as the first local, destroyed last, so it covers the
    // whole run.
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    // Set before the tests run, because they look up the journal's default path in this process.
    QApplication::setApplicationName(historyApplicationName);
    JournalWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "JournalWindowTest.moc"
