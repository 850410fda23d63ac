#include "SessionReport.h"
#include "BuildReport.h"
#include "DrillEventRecords.h"
#include "DrillObserver.h"
#include "FakeDrillView.h"
#include "FakeMonotonicClock.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "ReportDay.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTime>

#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps what the engine reports in a real journal, stamped with a wall clock that runs
// with the test's monotonic clock, as the game's journal does.
class JournalingObserver final : public DrillObserver {
public:
    JournalingObserver(HistoryStore &store, const FakeMonotonicClock &clock)
        : store(store), clock(clock) {
        session =
            store.beginSession(now(), SessionCause::ProgramStart, DrillRanges::defaults()).value();
    }

    QDateTime now() const { return origin.addMSecs(clock.now); }

    void problemDrawn(const ProblemDrawn &p) override {
        DrawnProblem problem = DrillEventRecords::problem(p, now());
        problem.session = session;
        store.recordProblem(problem);
    }
    void answerJudged(const AnswerJudged &a) override {
        JudgedAnswer answer = DrillEventRecords::answer(a, now());
        answer.session = session;
        store.recordAnswer(answer);
    }
    void problemSolved(const ProblemSolved &s) override {
        SolvedProblem solve = DrillEventRecords::solve(s, now());
        solve.session = session;
        store.recordSolve(solve);
    }
    void sessionReset() override {
        session = store.beginSession(now(), SessionCause::Reset, DrillRanges::defaults()).value();
    }

    HistoryStore &store;
    const FakeMonotonicClock &clock;
    // Late in the evening, so that a long drill runs past midnight into the next date.
    const QDateTime origin = QDateTime(QDate(2026, 12, 21), QTime(23, 59, 50));
    std::int64_t session = 0;
};

// A drill played on the real engine, journalled as it goes.
struct JournalledDrill {
    QTemporaryDir dir;
    HistoryStore store{dir.filePath(QStringLiteral("history.sqlite"))};
    FakeMonotonicClock clock;
    std::unique_ptr<JournalingObserver> observer =
        std::make_unique<JournalingObserver>(store, clock);
    EngineHarness h{clock, *observer};

    // Today's Report as the game builds it from the engine's own session now.
    std::string gameReport() const {
        const DrillSession &s = h.engine.session();
        return BuildReport(reportDay(observer->now().date()), s.drillLog, s.probCount, s.rightCount,
                           s.wrongCount, h.view.label(DrillLabel::Score), h.engine.clockText());
    }
};

// Plays keys after a pause of waitMs, each key one act of the child: digits, '\b' and
// '\r' as typed; '+', '-', 'x' choose an operation; 'G' presses Go (drawing problem, or
// 1 and 1 when it is empty); 'S' presses Solve; 'R' presses Reset; 'A' types the right
// answer to what is on screen and Enter; 'W' types a wrong one and Enter; 'C' changes
// the ranges, as the range dialog's OK does; 'T' lets the drill clock tick ten seconds.
struct Step {
    std::int64_t waitMs;
    std::string_view keys;
    std::string_view problem = {};
};

std::int32_t onScreenResult(const DrillSession &s) {
    switch (s.opType) {
    case OpType::Add:
        return s.num1 + s.num2;
    case OpType::Minus:
        return s.num1 - s.num2;
    case OpType::Multi:
        return s.num1 * s.num2;
    case OpType::None:
        break;
    }
    return 0;
}

struct ReportCase {
    const char *name;
    std::vector<Step> steps;
};

TEST(SessionReport, IsTodaysReportAsTheGameShowedItAfterEachEvent) {
    const std::vector<ReportCase> cases = {
        {"a right and a wrong answer",
         {{1000, "G", "12+7"}, {2500, "T19\r"}, {1800, "W"}, {900, "A"}}},
        {"a Go that replaced an unanswered problem",
         {{1000, "G", "8x7"}, {3000, "TG", "9x4"}, {4000, "36\r"}, {1200, "T54\r"}}},
        {"a Solve between answers",
         {{1000, "G", "15-8"}, {2000, "W"}, {3000, "TS"}, {1500, "A"}, {1100, "W"}}},
        {"a change of operation before Enter",
         {{1000, "G", "9-4"}, {2000, "+13\r"}, {1000, "T"}, {1500, "x"}, {800, "W"}}},
        {"a range change during the session",
         {{1000, "G", "6+5"}, {2000, "11\r"}, {1000, "C"}, {1300, "TW"}, {1400, "A"}}},
        {"an empty Enter is logged as 0", {{1000, "G", "3+4"}, {1500, "\r"}, {1500, "T7\r"}}},
        {"a Reset with the problem still on screen",
         {{1000, "G", "3+4"}, {1500, "T7\r"}, {1000, "R"}, {1200, "A"}, {900, "TW"}}},
        {"a right answer before any problem is drawn", {{1000, "+"}, {1200, "0\r"}}},
        {"a Solve without a try ends the session",
         {{1000, "G", "8x7"}, {2000, "W"}, {1500, "A"}, {3000, "TS"}}},
        {"a Go that replaces a problem ends the session",
         {{1000, "G", "8x7"}, {2000, "A"}, {1500, "TG", "9x4"}, {2500, "TG", "5x5"}}},
        {"a Reset, then a Go before any answer",
         {{1000, "G", "3+4"}, {1500, "7\r"}, {1000, "TR"}, {1200, "W"}, {900, "G"}}},
    };
    for (const ReportCase &c : cases) {
        JournalledDrill d;
        int judged = 0;
        int events = 0;
        for (const Step &step : c.steps) {
            d.clock.advance(step.waitMs);
            for (const char key : step.keys) {
                std::optional<std::string> typed;
                switch (key) {
                case '+':
                case '-':
                case 'x':
                    d.h.choose(opOf(key));
                    break;
                case 'G':
                    if (!step.problem.empty()) {
                        d.h.choose(opOf(step.problem[step.problem.find_first_of("+-x", 1)]));
                        d.h.queueProblem(step.problem);
                    }
                    d.h.engine.imgGo_Click();
                    break;
                case 'S':
                    d.h.engine.cmdSolve_Click();
                    break;
                case 'R':
                    d.h.engine.cmdReset_Click();
                    break;
                case 'C': {
                    DrillRanges ranges = d.h.engine.ranges();
                    ranges.addHigh = 50;
                    d.h.engine.ranges() = ranges;
                    d.store.recordRangeChange({.session = d.observer->session,
                                               .at = d.observer->now(),
                                               .ranges = ranges});
                    break;
                }
                case 'T':
                    d.h.ticks(10);
                    break;
                case 'A':
                    typed = std::to_string(onScreenResult(d.h.engine.session())) + "\r";
                    break;
                case 'W':
                    typed = std::to_string(onScreenResult(d.h.engine.session()) + 1) + "\r";
                    break;
                default:
                    typed = std::string(1, key);
                }
                if (typed) {
                    d.h.type(*typed);
                    // A key takes a moment; Enter is never in the millisecond of the draw.
                    d.clock.advance(1);
                }
                if (key == '\r' || key == 'A' || key == 'W') {
                    ++judged;
                }
                // After each event the report reads as the game's would; until a judged
                // answer, there is none, as the game has only its message.
                if (std::string_view("\rAWGSR").find(key) == std::string_view::npos) {
                    continue;
                }
                ++events;
                const std::optional<std::string> rebuilt =
                    sessionReport(d.store, d.observer->session);
                if (d.h.engine.session().drillLog.empty()) {
                    EXPECT_FALSE(rebuilt.has_value()) << c.name << ", event " << events;
                } else {
                    ASSERT_TRUE(rebuilt.has_value()) << c.name << ", event " << events;
                    EXPECT_EQ(*rebuilt, d.gameReport()) << c.name << ", event " << events;
                }
            }
        }
        EXPECT_GT(judged, 0) << c.name;
    }
}

TEST(SessionReport, AProblemKeptWithoutItsClockTakesTheLastEntrysClock) {
    // A right answer, then the problem it drew: the draw is the last event, with the
    // answer's clock, which journals of before did not keep with the draw.
    JournalledDrill d;
    d.clock.advance(1000);
    d.h.choose(OpType::Add);
    d.h.queueProblem("12+7");
    d.h.engine.imgGo_Click();
    d.h.ticks(12);
    d.clock.advance(3000);
    d.h.queueProblem("3+4");
    d.h.type("19\r");
    std::vector<DrawnProblem> problems = d.store.problems(d.observer->session);
    ASSERT_EQ(problems.size(), 2u);
    for (DrawnProblem &problem : problems) {
        problem.clock.clear();
    }
    const std::optional<std::string> rebuilt =
        sessionReport(problems, d.store.entries(d.observer->session));
    ASSERT_TRUE(rebuilt.has_value());
    EXPECT_EQ(*rebuilt, d.gameReport());
    EXPECT_NE(rebuilt->find("00.12"), std::string::npos) << *rebuilt;
}

TEST(SessionReport, ASessionWithoutAJudgedAnswerHasNone) {
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
    HistoryFixture f(store);
    const std::int64_t solvesOnly = f.session(QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
    f.solve("7x8");
    const std::int64_t nothing = f.session(QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
    EXPECT_FALSE(sessionReport(store, solvesOnly).has_value());
    EXPECT_FALSE(sessionReport(store, nothing).has_value());
}

TEST(SessionReport, RoundsTheScoreHalfToEvenAsTheGameDoes) {
    // One right of eight is 12.5 %, shown as 12 %; three of eight, 37.5 %, as 38 %.
    struct Case {
        int right;
        const char *score;
    };
    for (const Case &c : {Case{1, "12 %"}, Case{3, "38 %"}, Case{8, "100 %"}}) {
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
        HistoryFixture f(store);
        const std::int64_t session = f.session(QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
        for (int n = 0; n < 8; ++n) {
            f.answer("2+2", n < c.right ? QStringLiteral("4") : QStringLiteral("5"), 1000);
        }
        const std::string report = sessionReport(store, session).value();
        EXPECT_NE(report.find(std::string("Score: ") + c.score), std::string::npos)
            << c.right << " right of 8:\n"
            << report;
    }
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
