// The journal as the drill fills it: an engine on a fake view, timed on a
// clock the test moves, writes through JournalObserver and JournalWriter
// into a real file, which is then read back field by field.

#include "JournalObserver.h"
#include "FakeDrillView.h"
#include "FakeMonotonicClock.h"
#include "HistoryStore.h"
#include "JournalWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

// 2026-12-22 08:15:00 at UTC+01:00, one second later at each reading.
class SteppingWallClock {
public:
    QDateTime operator()() { return start.addSecs(readings++); }
    QDateTime reading(int n) const { return start.addSecs(n); }

private:
    QDateTime start{QDate(2026, 12, 22), QTime(8, 15), QTimeZone(3600)};
    int readings = 0;
};

// The instant and the offset: QDateTime's == compares instants only.
std::string stamp(const QDateTime &at) {
    return at.toString(Qt::ISODateWithMs).toStdString();
}

// An engine whose events go into a journal file of the test's own.
struct JournalledDrill {
    QTemporaryDir folder;
    QString file = folder.path() + QStringLiteral("/history.sqlite");
    JournalWriter writer{file};
    SteppingWallClock wall;
    FakeMonotonicClock clock;
    // The ranges are read only once the harness below is made.
    JournalObserver journal{writer, [this] { return h.engine.ranges(); },
                            [this] { return wall(); }};
    EngineHarness h{clock, journal};

    JournalledDrill() { writer.open(); }
    void wait(std::int64_t ms) { clock.advance(ms); }
};

const DrillRanges everyProblem{
    .addHigh = 999, .addLow = 1, .minusHigh = 999, .minusLow = 1, .multiHigh = 999, .multiLow = 1};

TEST(JournalObserver, ADrillFromStartToResetIsWrittenFieldByField) {
    JournalledDrill d;
    const DrillRanges changed = [] {
        DrillRanges r = everyProblem;
        r.addHigh = 50;
        return r;
    }();

    // Reading 0: the program's session.
    d.journal.sessionBegan(SessionCause::ProgramStart);
    d.h.ticks(3);
    // Reading 1: Go shows 12+7.
    d.h.pose("12+7");
    // Reading 2: "18" is wrong; thought 800 ms, answered after 1200 ms.
    d.wait(800);
    d.h.type("1");
    d.wait(400);
    d.h.type("8\r");
    // Reading 3: minus chosen before Enter, so 12-7 = 5 is judged right as a
    // second try; Enter without a pause after the digit. Reading 4: 20-4 follows.
    d.h.ticks(2);
    d.wait(300);
    d.h.choose(OpType::Minus);
    d.h.type("5");
    d.h.queueProblem("20-4");
    d.wait(700);
    d.h.type("\r");
    // Reading 5: Solve shows 16; reading 6: 9-3 follows.
    d.h.queueProblem("9-3");
    d.h.engine.cmdSolve_Click();
    // Reading 7: the range dialog raised the highest sum.
    d.h.engine.ranges() = changed;
    d.journal.rangesChanged();
    // Reading 8: Reset begins a new session with the ranges now in effect.
    d.h.engine.cmdReset_Click();
    // Reading 9: Enter without digits; the clock label, and so the log line,
    // shows the old time until the next tick.
    d.wait(2500);
    d.h.type("\r");
    ASSERT_TRUE(d.writer.flush(5000));
    EXPECT_EQ(d.writer.status(), HistoryStore::Status::Ok);
    EXPECT_EQ(d.writer.answersWritten(), 4);

    HistoryStore store(d.file);
    const std::vector<JournalSession> sessions = store.sessions();
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].cause, SessionCause::ProgramStart);
    EXPECT_EQ(stamp(sessions[0].startedAt), stamp(d.wall.reading(0)));
    EXPECT_EQ(sessions[0].ranges, everyProblem);
    EXPECT_EQ(sessions[1].cause, SessionCause::Reset);
    EXPECT_EQ(stamp(sessions[1].startedAt), stamp(d.wall.reading(8)));
    EXPECT_EQ(sessions[1].ranges, changed);
    const std::int64_t first = sessions[0].id;
    const std::int64_t second = sessions[1].id;

    EXPECT_EQ(
        store.rangeChanges(first),
        (std::vector<RangeChange>{{.session = first, .at = d.wall.reading(7), .ranges = changed}}));
    EXPECT_TRUE(store.rangeChanges(second).empty());

    const std::vector<DrawnProblem> drawn = store.problems(first);
    const std::vector<DrawnProblem> expectedDrawn = {
        {.session = first,
         .at = d.wall.reading(1),
         .op = OpType::Add,
         .num1 = 12,
         .num2 = 7,
         .probCount = 1,
         .clock = QStringLiteral("00.03")},
        {.session = first,
         .at = d.wall.reading(4),
         .op = OpType::Minus,
         .num1 = 20,
         .num2 = 4,
         .probCount = 2,
         .clock = QStringLiteral("00.05")},
        {.session = first,
         .at = d.wall.reading(6),
         .op = OpType::Minus,
         .num1 = 9,
         .num2 = 3,
         .probCount = 3,
         .clock = QStringLiteral("00.05")},
    };
    EXPECT_EQ(drawn, expectedDrawn);
    ASSERT_EQ(drawn.size(), expectedDrawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(stamp(drawn[i].at), stamp(expectedDrawn[i].at)) << "problem " << i;
    }
    EXPECT_TRUE(store.problems(second).empty());

    const std::vector<JournalEntry> entries = store.entries(first);
    const std::vector<JournalEntry> expectedEntries = {
        JudgedAnswer{.session = first,
                     .at = d.wall.reading(2),
                     .op = OpType::Add,
                     .drawnAs = OpType::Add,
                     .num1 = 12,
                     .num2 = 7,
                     .typed = QStringLiteral("18"),
                     .expected = 19,
                     .verdict = Verdict::Wrong,
                     .tryNumber = 1,
                     .clock = QStringLiteral("00.03"),
                     .thinkMs = 800,
                     .answerMs = 1200},
        JudgedAnswer{.session = first,
                     .at = d.wall.reading(3),
                     .op = OpType::Minus,
                     .drawnAs = OpType::Add,
                     .num1 = 12,
                     .num2 = 7,
                     .typed = QStringLiteral("5"),
                     .expected = 5,
                     .verdict = Verdict::Correct,
                     .tryNumber = 2,
                     .clock = QStringLiteral("00.05"),
                     .thinkMs = 300,
                     .answerMs = 1000},
        SolvedProblem{.session = first,
                      .at = d.wall.reading(5),
                      .op = OpType::Minus,
                      .drawnAs = OpType::Minus,
                      .num1 = 20,
                      .num2 = 4,
                      .result = 16,
                      .clock = QStringLiteral("00.05")},
    };
    EXPECT_EQ(entries, expectedEntries);
    ASSERT_EQ(entries.size(), expectedEntries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto at = [](const JournalEntry &e) {
            return std::visit([](const auto &line) { return line.at; }, e);
        };
        EXPECT_EQ(stamp(at(entries[i])), stamp(at(expectedEntries[i]))) << "entry " << i;
    }

    EXPECT_EQ(store.entries(second),
              (std::vector<JournalEntry>{JudgedAnswer{.session = second,
                                                      .at = d.wall.reading(9),
                                                      .op = OpType::Minus,
                                                      .drawnAs = OpType::Minus,
                                                      .num1 = 9,
                                                      .num2 = 3,
                                                      .typed = QString(),
                                                      .expected = 6,
                                                      .verdict = Verdict::Wrong,
                                                      .tryNumber = 1,
                                                      .clock = QStringLiteral("00.05"),
                                                      .thinkMs = std::nullopt,
                                                      .answerMs = 2500}}));
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
