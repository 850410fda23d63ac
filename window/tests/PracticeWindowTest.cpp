// The drill window of a child who practises by plan: once the plan is read from
// the journal (after the first paint), Go draws the fact it has due; without a
// plan, with a journal that cannot be read, or with a fact set that the ranges
// share nothing with, Go draws by chance and the child sees nothing of it.

#include "DrillWindowDriver.h"
#include "FactSet.h"
#include "HistoryStore.h"
#include "PracticePlanner.h"
#include "PrivateUserFolders.h"
#include "RandomGenerator.h"
#include "SettingsStore.h"

#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

namespace {

const int ben = 2;
const QTimeZone zone(3600);
const QDateTime today(QDate(2026, 12, 22), QTime(10, 0), zone);
const QDateTime yesterday = today.addDays(-1);
const QString goMessage = QStringLiteral("Type the Answer and press the Enter key to continue");

// Draws the same values for every run, and counts them.
class CountingGenerator final : public RandomGenerator {
public:
    void reseed(double) override {}
    float draw() override {
        ++draws;
        return 0.5f;
    }
    int draws = 0;
};

JudgedAnswer answerAt(std::int64_t session, int minute, std::int16_t num1, std::int16_t num2,
                      bool right) {
    const std::int32_t product = std::int32_t{num1} * num2;
    return {.session = session,
            .at = yesterday.addSecs(60 * minute),
            .op = OpType::Multi,
            .drawnAs = OpType::Multi,
            .num1 = num1,
            .num2 = num2,
            .typed = QString::number(right ? product : product + 1),
            .expected = product,
            .verdict = right ? Verdict::Correct : Verdict::Wrong,
            .tryNumber = 1,
            .clock = QStringLiteral("00.10"),
            .thinkMs = 900,
            .answerMs = 1500};
}

} // namespace

class PracticeWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { window.reset(); }

    void goDrawsTheDueFactByPlanAndByChanceWithoutOne_data();
    void goDrawsTheDueFactByPlanAndByChanceWithoutOne();
    void whatThePlanCannotUseLeavesTheDrawToChanceAndShowsNothing_data();
    void whatThePlanCannotUseLeavesTheDrawToChanceAndShowsNothing();

private:
    // Yesterday Ben missed 7 x 8 and then got three other facts right: 7 x 8 is due.
    static void writeJournal(const HistoryStore::PracticeChoice &choice);
    // Shows Ben's window with the planner's random source and clock fixed, and waits
    // for the plan to be read; then chooses multiplication of 2 to 9 and presses Go.
    // Checks that the problem drawn is one of those and that the child was shown
    // what Go always shows.
    void playUntilGo();

    CountingGenerator random;
    std::unique_ptr<frmAbacuro> window;
};

void PracticeWindowTest::init() {
    const QString journal = HistoryStore::defaultFilePath();
    QDir(QFileInfo(journal).path()).removeRecursively();
}

void PracticeWindowTest::writeJournal(const HistoryStore::PracticeChoice &choice) {
    HistoryStore store(HistoryStore::defaultFilePath());
    const auto session =
        store.beginSession(yesterday, SessionCause::ProgramStart, DrillRanges::defaults(), ben);
    QVERIFY(session);
    QCOMPARE(store.recordAnswer(answerAt(*session, 1, 8, 7, false)), JournalStatus::Ok);
    QCOMPARE(store.recordAnswer(answerAt(*session, 2, 4, 3, true)), JournalStatus::Ok);
    QCOMPARE(store.recordAnswer(answerAt(*session, 3, 5, 3, true)), JournalStatus::Ok);
    QCOMPARE(store.recordAnswer(answerAt(*session, 4, 6, 2, true)), JournalStatus::Ok);
    QCOMPARE(store.setPracticeChoice(ben, choice), JournalStatus::Ok);
}

void PracticeWindowTest::playUntilGo() {
    random.draws = 0;
    window = std::make_unique<frmAbacuro>(SettingsStore::forChild(ben), QStringLiteral("Ben"), ben);
    window->practiceDraw().usePlannerRandom(random);
    window->practiceDraw().useClock([] { return today; });
    QVERIFY(DrillWindowDriver::showAndOpenJournal(*window));
    QTRY_VERIFY_WITH_TIMEOUT(window->practiceDraw().isSettled(), 10000);
    window->ranges().multiLow = 2;
    window->ranges().multiHigh = 9;
    DrillWindowDriver::chooseAndGo(*window, OpType::Multi);

    const DrillSession &session = window->engine().session();
    QVERIFY(session.num1 >= 2 && session.num1 <= 9 && session.num2 >= 2 && session.num2 <= 9);
    QVERIFY(session.num1 >= session.num2);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblInfo"))->text(), goMessage);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblStartInfo"))->text(), QString());
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lbltotDone"))->text(),
             QStringLiteral("1"));
}

void PracticeWindowTest::goDrawsTheDueFactByPlanAndByChanceWithoutOne_data() {
    QTest::addColumn<bool>("plan");
    QTest::newRow("a plan over every fact draws the missed fact, larger first") << true;
    QTest::newRow("plain drill draws by chance") << false;
}

void PracticeWindowTest::goDrawsTheDueFactByPlanAndByChanceWithoutOne() {
    QFETCH(bool, plan);
    writeJournal({.plan = plan, .factSet = {}});
    playUntilGo();
    if (QTest::currentTestFailed()) {
        return;
    }
    const DrillSession &session = window->engine().session();
    QCOMPARE(window->practiceDraw().isPlanning(), plan);
    QCOMPARE(window->engine().chooser() != nullptr, plan);
    if (plan) {
        QCOMPARE(session.num1, 8);
        QCOMPARE(session.num2, 7);
    } else {
        QCOMPARE(random.draws, 0);
    }

    // Each try is the plan's as it is judged or solved: the plan lived through them
    // stands where one rebuilt from the journal that kept them stands.
    const FactKey due = FactKey::of(OpType::Multi, 8, 7);
    const auto answer = [&](int offBy) {
        DrillWindowDriver::type(*window,
                                std::to_string(session.num1 * session.num2 + offBy) + "\r");
    };
    answer(0);
    if (plan) {
        QVERIFY(FactKey::of(OpType::Multi, session.num1, session.num2) != due);
    }
    answer(1);
    window->findChild<QPushButton *>(QStringLiteral("cmdSolve"))->click();
    answer(0);
    QCOMPARE(window->engine().session().rightCount, 2);
    QCOMPARE(window->engine().session().wrongCount, 1);
    QVERIFY(DrillWindowDriver::waitForAnswersWritten(*window, 4));
    if (!plan) {
        return;
    }
    HistoryStore reader(HistoryStore::defaultFilePath(), HistoryStore::Access::ToRead);
    PracticePlanner rebuilt(random, {.facts = {}, .thresholdMs = reader.fluencyThresholdMs(ben)});
    rebuilt.load(reader.practiceTries(ben));
    QCOMPARE(reader.practiceTries(ben).size(), 4u + 4u);
    const PracticePlanner &lived = *window->practiceDraw().plan();
    for (std::int16_t a = 2; a <= 9; ++a) {
        for (std::int16_t b = 2; b <= a; ++b) {
            const FactKey fact = FactKey::of(OpType::Multi, a, b);
            QVERIFY2(lived.state(fact) == rebuilt.state(fact),
                     qPrintable(QStringLiteral("%1 x %2").arg(a).arg(b)));
        }
    }
}

void PracticeWindowTest::whatThePlanCannotUseLeavesTheDrawToChanceAndShowsNothing_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("a folder where the journal should be") << QStringLiteral("folder");
    QTest::newRow("a fact set that cannot be read") << QStringLiteral("unreadable set");
    QTest::newRow("a fact set the ranges share nothing with") << QStringLiteral("set outside");
}

void PracticeWindowTest::whatThePlanCannotUseLeavesTheDrawToChanceAndShowsNothing() {
    QFETCH(QString, failure);
    if (failure == QStringLiteral("folder")) {
        QVERIFY(QDir().mkpath(HistoryStore::defaultFilePath()));
    } else if (failure == QStringLiteral("unreadable set")) {
        writeJournal({.plan = true, .factSet = QStringLiteral("\x01 not a fact set")});
    } else {
        FactSet twenties;
        twenties.addTable(OpType::Multi, 20);
        writeJournal({.plan = true, .factSet = QString::fromStdString(twenties.toText())});
    }
    playUntilGo();
    if (QTest::currentTestFailed()) {
        return;
    }
    const DrillSession &session = window->engine().session();
    QCOMPARE(window->practiceDraw().isPlanning(), failure == QStringLiteral("set outside"));
    QCOMPARE(random.draws, 0);
    DrillWindowDriver::type(*window, std::to_string(session.num1 * session.num2) + "\r");
    QCOMPARE(window->engine().session().rightCount, 1);
}

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    PracticeWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PracticeWindowTest.moc"
