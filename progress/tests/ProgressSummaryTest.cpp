/*
 * Checks the figures drawn from a drill journal: counts, medians, the problems to practise and the
 * coloured fact grids. A test begins a session, writes answers through the fixture, reads entries
 * and problems back from the store, and compares the summary with numbers worked out by hand. The
 * drill clock and the time of day run on from the session's start, so the order of the writes
 * matters. The last test takes the other road, through the store's period reading and tallies that
 * can be merged, and holds it to the same result as the plain sum over entries.
 */
#include "ProgressSummary.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "ProgressPeriod.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// A journal in a temporary folder, with a fixture writer on it.
struct FixtureJournal {
    // The order of the members matters: the store needs the folder's path and the writer needs the
    // store, and they are torn down in reverse, so the journal is closed before its folder is
    // removed.
    QTemporaryDir dir;
    std::unique_ptr<HistoryStore> store =
        std::make_unique<HistoryStore>(dir.filePath(QStringLiteral("history.sqlite")));
    HistoryFixture write{*store};

    // Reads entries and problems between the same two bounds, as the summary needs both halves of
    // one period. The date given hardly matters here, since the bounds of Everything reach far to
    // either side of it.
    ProgressSummary everything(int thresholdMs = HistoryStore::defaultFluencyThresholdMs) {
        const PeriodBounds all = periodBounds(ProgressPeriod::Everything, QDate(2026, 12, 22));
        return ProgressSummary::of(store->entries(all.from, all.until),
                                   store->problems(all.from, all.until), thresholdMs);
    }
};

// A full hour in December 2026. The tests use the 20th and 21st, both before the 22nd that
// everything() takes as today.
QDateTime at(int day, int hour = 17) {
    return QDateTime(QDate(2026, 12, day), QTime(hour, 0));
}

// The reference points into the summary, so the summary must be a variable that outlives it where
// the result is kept, as in the tests that hold it in a name.
const ProgressSummary::OperationFigures &figuresOf(const ProgressSummary &s, OpType op) {
    for (const auto &f : s.operations) {
        if (f.op == op) {
            return f;
        }
    }
    // Thrown rather than returned as empty figures, so that an operation missing from the summary
    // fails the test by name and is not mistaken for one with zero tries.
    throw std::logic_error("no figures for the operation");
}

// Two sessions on one day and one on the next, to tell sums by session, by day and by operation
// apart.
TEST(ProgressSummary, SumsDaysProblemsDrillTimeAndEachOperation) {
    FixtureJournal j;
    j.write.session(at(20));
    j.write.answer("8x7", QStringLiteral("54"), 6000); // 00.06
    j.write.answer("8x7", QStringLiteral("56"), 5000); // 00.11
    j.write.answer("3+4", QStringLiteral("7"), 1000);  // 00.12
    j.write.session(at(20, 19));
    j.write.answer("9-4", QStringLiteral("5"), 2000); // 00.02
    j.write.solve("9-4", 70000);                      // 01.12
    j.write.session(at(21));
    j.write.answer("8x7", QStringLiteral("56"), 3000); // 00.03
    j.write.answer("3+4", QStringLiteral("8"), 4000);  // 00.07

    const ProgressSummary s = j.everything();
    // Six typed answers and the solve: a solve counts here, though it is not judged as an answer
    // further down.
    EXPECT_EQ(s.answers, 7);
    EXPECT_EQ(s.daysPractised, 2);
    EXPECT_EQ(s.problemsDone, 5); // four right answers and one solve
    // The clock starts again with each session, so its last reading stands for the whole session:
    // 6 + 5 + 1 = 12, 2 + 70 = 72 and 3 + 4 = 7 seconds, 91 in all.
    EXPECT_EQ(s.drillSeconds, 12 + 72 + 7);

    const auto &multi = figuresOf(s, OpType::Multi);
    // The three tries of 8 x 7 from both days. The wrong 54 counts as judged, but its 6000 ms stay
    // out of the median of right answers.
    EXPECT_EQ(multi.judged, 3);
    EXPECT_EQ(multi.correct, 2);
    EXPECT_EQ(multi.medianCorrectMs, 4000); // of 5000 and 3000
    const auto &add = figuresOf(s, OpType::Add);
    EXPECT_EQ(add.judged, 2);
    EXPECT_EQ(add.correct, 1);
    EXPECT_EQ(add.medianCorrectMs, 1000);
    const auto &minus = figuresOf(s, OpType::Minus);
    // The solve of 9 - 4 adds nothing here; only the typed 5 was judged.
    EXPECT_EQ(minus.judged, 1);
    EXPECT_EQ(minus.correct, 1);

    // An assertion and not an expectation, as the lines below index into the list and must not run
    // on a shorter one.
    ASSERT_EQ(s.days.size(), 2u);
    EXPECT_EQ(s.days[0].day, QDate(2026, 12, 20));
    // Both sessions of the 20th fall into one day: the right answers to 8 x 7, 3 + 4 and 9 - 4,
    // and the solve.
    EXPECT_EQ(s.days[0].problemsDone, 4);
    EXPECT_EQ(s.days[0].judged, 4);
    // Three right of four judged; the solve is in neither number.
    EXPECT_DOUBLE_EQ(s.days[0].accuracy().value(), 75.0);
    EXPECT_EQ(s.days[0].medianCorrectMs, 2000); // of 5000, 1000 and 2000
    EXPECT_EQ(s.days[1].day, QDate(2026, 12, 21));
    // One right and one wrong on the 21st. The median below is then the time of the single right
    // answer, not the mean with the wrong one's 4000 ms.
    EXPECT_DOUBLE_EQ(s.days[1].accuracy().value(), 50.0);
    EXPECT_EQ(s.days[1].medianCorrectMs, 3000);
}

// A journal without a session still gives a summary. Its lists are empty rather than filled with
// zeros, which lets a caller tell no practice from poor practice.
TEST(ProgressSummary, AnEmptyPeriodHasNoFiguresAndNoGrid) {
    FixtureJournal j;
    const ProgressSummary s = j.everything();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.daysPractised, 0);
    EXPECT_TRUE(s.days.empty());
    EXPECT_TRUE(s.toPractise.empty());
    EXPECT_TRUE(s.grids.empty());
}

// The bounds run from the midnight that begins the first day to the midnight that ends today. A
// week up to the 22nd thus begins on the 16th, seven days with today, and a month is thirty days:
// eight in November and twenty-two in December.
TEST(ProgressSummary, PeriodsCountTodayAsOneOfTheirDays) {
    const QDate today(2026, 12, 22);
    struct Case {
        ProgressPeriod period;
        QDate firstDay;
    };
    for (const Case &c : {Case{ProgressPeriod::LastWeek, QDate(2026, 12, 16)},
                          Case{ProgressPeriod::LastMonth, QDate(2026, 11, 23)}}) {
        const PeriodBounds b = periodBounds(c.period, today);
        EXPECT_EQ(b.from, QDateTime(c.firstDay, QTime(0, 0))) << periodName(c.period).toStdString();
        EXPECT_EQ(b.until, QDateTime(QDate(2026, 12, 23), QTime(0, 0)));
    }
    // Everything has bounds too, so the same queries serve it. They are checked only loosely, as
    // lying beyond any date a journal is likely to hold.
    const PeriodBounds all = periodBounds(ProgressPeriod::Everything, today);
    EXPECT_LT(all.from, QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_GT(all.until, QDateTime(QDate(2100, 1, 1), QTime(0, 0)));
}

// The part before the point is minutes and the part after it seconds, not a decimal fraction:
// 03.27 is 3 * 60 + 27 = 207. Minutes may pass 99, and a text that is empty or has no digits gives
// no value instead of zero.
TEST(ProgressSummary, ReadsTheDrillClockAsMinutesAndSeconds) {
    struct Case {
        const char *clock;
        std::optional<std::int64_t> seconds;
    };
    for (const Case &c : {Case{"00.00", 0}, Case{"03.27", 207}, Case{"120.05", 7205},
                          Case{"", std::nullopt}, Case{"ab.cd", std::nullopt}}) {
        EXPECT_EQ(clockSeconds(QString::fromLatin1(c.clock)), c.seconds) << c.clock;
    }
}

// Wrong tries decide the order first: three for 8 x 7, one for 12 - 5, none for 9 + 8, which is
// listed for its slowness alone.
TEST(ProgressSummary, NamesTheProblemsToPractiseMostWrongFirstThenSlowest) {
    FixtureJournal j;
    j.write.session(at(21));
    for (const auto &[typed, ms] : std::vector<std::pair<const char *, int>>{
             {"54", 8000}, {"58", 6200}, {"54", 5000}, {"56", 7000}, {"56", 4000}}) {
        // The typed text decides the verdict: 54 and 58 are wrong and 56 is right. The median in
        // the list is taken over wrong and right tries alike, so 4000, 5000, 6200, 7000 and 8000
        // give the 6.2 s.
        j.write.answer("8x7", QString::fromLatin1(typed), ms);
    }
    // Two tries have no middle one, so the mean of 2000 and 2400 is shown as 2.2 s.
    j.write.answer("12-5", QStringLiteral("6"), 2000);
    j.write.answer("12-5", QStringLiteral("7"), 2400);
    j.write.answer("9+8", QStringLiteral("17"), 4500); // right but slow
    j.write.answer("2+2", QStringLiteral("4"), 900);   // right and quick: not listed

    const ProgressSummary s = j.everything();
    std::vector<std::string> words;
    for (const ProblemToPractise &p : s.toPractise) {
        words.push_back(p.words().toStdString());
    }
    EXPECT_EQ(words, (std::vector<std::string>{"8 x 7: 3 wrong of 5 tries, median 6.2 s",
                                               "12 - 5: 1 wrong of 2 tries, median 2.2 s",
                                               "9 + 8: 0 wrong of 1 try, median 4.5 s"}));
}

// One fact's latest tries and what its cell shows.
struct FluencyCase {
    const char *name;
    // In the order they are typed, the latest last; the cases depend on that order.
    std::vector<std::pair<const char *, int>> tries; // typed answer to 7x6, answer ms
    int thresholdMs;
    Fluency shown;
};

// A wrong answer among the latest three outweighs the right ones around it, and one slow right
// answer is enough for Slow, even where the median would be quick. A time equal to the threshold
// still counts as quick, as 3000 at 3000 shows, and fewer than three tries can be fluent.
TEST(ProgressSummary, ColoursAFactByItsLatestThreeTries) {
    const std::vector<FluencyCase> cases = {
        {"three quick right answers",
         {{"42", 1000}, {"42", 2000}, {"42", 3000}},
         3000,
         Fluency::Fluent},
        {"one right answer past the threshold", {{"42", 1000}, {"42", 3100}}, 3000, Fluency::Slow},
        {"the same answers with a longer threshold",
         {{"42", 1000}, {"42", 3100}},
         4000,
         Fluency::Fluent},
        {"a wrong answer among the latest three",
         {{"42", 1000}, {"41", 900}, {"42", 1000}},
         3000,
         Fluency::Wrong},
        {"a wrong answer before the latest three",
         {{"41", 1000}, {"42", 1000}, {"42", 1000}, {"42", 1000}},
         3000,
         Fluency::Fluent},
    };
    for (const FluencyCase &c : cases) {
        // A new journal for each case, since tries left from the case before would be among the
        // latest three.
        FixtureJournal j;
        j.write.session(at(21));
        for (const auto &[typed, ms] : c.tries) {
            j.write.answer("7x6", QString::fromLatin1(typed), ms);
        }
        const ProgressSummary s = j.everything(c.thresholdMs);
        ASSERT_EQ(s.grids.size(), 1u) << c.name;
        const FactGrid &grid = s.grids[0];
        EXPECT_EQ(grid.op, OpType::Multi) << c.name;
        EXPECT_EQ(grid.at(7, 6), c.shown) << c.name;
        EXPECT_EQ(grid.at(6, 7), c.shown) << c.name << ": 6 x 7 is the same fact";
        // A neighbouring cell that was never asked stays unmet, so the colour has not spilled over
        // to the rest of the row.
        EXPECT_EQ(grid.at(7, 7), Fluency::NotMet) << c.name;
    }
}

// The right answer was quick, yet the solve after it turns the cell to Wrong. The cell is read as
// 4 + 5 though 5 + 4 was asked, as addition shares its facts both ways round too.
TEST(ProgressSummary, ASolveCountsAsAFactNotYetKnown) {
    FixtureJournal j;
    j.write.session(at(21));
    j.write.answer("5+4", QStringLiteral("9"), 1000);
    j.write.solve("5+4");
    EXPECT_EQ(j.everything().grids.at(0).at(4, 5), Fluency::Wrong);
}

// What the period holds, and which grids it shows with how many problems left out.
struct GridCase {
    const char *name;
    // An empty typed text stands for Enter pressed on an empty field, which is a different thing
    // from a solve.
    std::vector<std::pair<const char *, const char *>> answers; // problem, typed ("S": Solve)
    // In the order the summary lists them, addition before multiplication; empty where no grid is
    // expected at all.
    std::vector<std::pair<OpType, int>> grids;                  // operation, problems outside
};

// A grid appears only when at least one problem of its operation lies within 1 to 12, both ends
// included. Problems beyond are counted once each however often they were met: in the first case
// 13 + 4 comes twice, and with 18 + 15 and the solved 21 + 5 makes three. With nothing inside, the
// problems beyond do not bring up a grid by themselves.
TEST(ProgressSummary, ShowsTheFactsWithinOneToTwelveAndCountsTheProblemsBeyond) {
    const std::vector<GridCase> cases = {
        {"the default addition range, 5 to 25",
         {{"5+4", "9"}, {"13+4", "17"}, {"18+15", "33"}, {"13+4", "16"}, {"21+5", "S"}},
         {{OpType::Add, 3}}},
        {"one big multiplication beside the tables",
         {{"3x4", "12"}, {"18x15", "270"}, {"9-4", "5"}},
         {{OpType::Multi, 1}}},
        {"only problems beyond", {{"18x15", "270"}, {"13+4", "17"}}, {}},
        {"every problem within",
         {{"12+12", "24"}, {"1x1", "1"}},
         {{OpType::Add, 0}, {OpType::Multi, 0}}},
        {"an Enter with nothing typed is no problem met",
         {{"5+4", "9"}, {"13+4", ""}},
         {{OpType::Add, 0}}},
        {"a subtraction has no grid", {{"9-4", "5"}, {"30-2", "28"}}, {}},
    };
    for (const GridCase &c : cases) {
        FixtureJournal j;
        j.write.session(at(21));
        for (const auto &[problem, typed] : c.answers) {
            // Compared as text through a string_view, because comparing two character pointers
            // would compare addresses.
            if (std::string_view(typed) == "S") {
                j.write.solve(problem);
            } else {
                j.write.answer(problem, QString::fromLatin1(typed), 1000);
            }
        }
        const ProgressSummary s = j.everything();
        // Collected into one list and compared whole, so that an extra grid or a changed order
        // fails as well as a wrong count.
        std::vector<std::pair<OpType, int>> shown;
        for (const FactGrid &grid : s.grids) {
            shown.emplace_back(grid.op, grid.outside);
        }
        EXPECT_EQ(shown, c.grids) << c.name;
    }
    // The facts within are shown as they went.
    FixtureJournal j;
    j.write.session(at(21));
    j.write.answer("5+4", QStringLiteral("9"), 1000);
    j.write.answer("13+4", QStringLiteral("17"), 1000);
    const ProgressSummary s = j.everything();
    ASSERT_EQ(s.grids.size(), 1u);
    EXPECT_EQ(s.grids[0].at(5, 4), Fluency::Fluent);
}

// Misses set the order: 8 x 7 has two, one wrong and one solve, 6 x 7 has two solves, 5 + 21 one
// and 9 + 8 none. A problem that was only solved has no tries, so its words carry neither a count
// of wrong answers nor a median.
TEST(ProgressSummary, ListsTheProblemsSolvedWithHelpAmongThoseToPractise) {
    FixtureJournal j;
    j.write.session(at(21));
    j.write.solve("5+21");                             // given up at once
    j.write.answer("8x7", QStringLiteral("54"), 3000); // wrong, then given up
    j.write.solve("8x7");
    j.write.solve("6x7");
    j.write.solve("6x7");
    j.write.answer("9+8", QStringLiteral("17"), 4500); // right but slow
    j.write.answer("2+2", QStringLiteral("4"), 900);   // right and quick: not listed
    const ProgressSummary s = j.everything();
    std::vector<std::string> words;
    for (const ProblemToPractise &p : s.toPractise) {
        words.push_back(p.words().toStdString());
    }
    // Each wrong try and each solve is a miss; the most missed first.
    EXPECT_EQ(words, (std::vector<std::string>{"8 x 7: 1 wrong of 1 try, median 3.0 s, solved "
                                               "with help",
                                               "6 x 7: solved with help 2 times",
                                               "5 + 21: solved with help",
                                               "9 + 8: 0 wrong of 1 try, median 4.5 s"}));
    // Addition comes first, brought up by 9 + 8 and 2 + 2 and not by 5 + 21, which lies beyond
    // twelve; multiplication is therefore at index 1.
    ASSERT_EQ(s.grids.size(), 2u);
    EXPECT_EQ(s.grids[1].op, OpType::Multi);
    EXPECT_EQ(s.grids[1].at(6, 7), Fluency::Wrong) << "a fact solved with help is not fluent";
    // A solve is no judged answer.
    EXPECT_EQ(figuresOf(s, OpType::Multi).judged, 1);
}

// An empty Enter counts among the answers and in a figure of its own, but stays out of the judged
// tries, the accuracy, the practice list and the grid colours. Otherwise the two on 8 x 7 would
// make it a problem to practise.
TEST(ProgressSummary, AnEnterWithNothingTypedIsNoTryButIsCounted) {
    FixtureJournal j;
    j.write.session(at(21));
    j.write.answer("8x7", QString(), 900);
    j.write.answer("8x7", QString(), 700);
    j.write.answer("8x7", QStringLiteral("56"), 1500);
    j.write.answer("7-7", QString(), 800); // judged right, as the game judges it 0
    j.write.answer("3+4", QStringLiteral("7"), 1200);
    const ProgressSummary s = j.everything();
    EXPECT_EQ(s.emptyEnters, 3);
    EXPECT_EQ(s.answers, 5);
    const auto &multi = figuresOf(s, OpType::Multi);
    EXPECT_EQ(multi.judged, 1);
    EXPECT_EQ(multi.correct, 1);
    // Minus still has an entry, with nothing judged in it: the empty Enter on 7 - 7 is not a try,
    // even though it was right.
    EXPECT_EQ(figuresOf(s, OpType::Minus).judged, 0);
    ASSERT_EQ(s.days.size(), 1u);
    EXPECT_EQ(s.days[0].judged, 2);
    EXPECT_DOUBLE_EQ(s.days[0].accuracy().value(), 100.0);
    EXPECT_TRUE(s.toPractise.empty());
    EXPECT_EQ(s.grids.at(1).at(8, 7), Fluency::Fluent);
    // They are problems done all the same: the 7 - 7 was judged right and moved on.
    EXPECT_EQ(s.problemsDone, 3);
}

// These Enters fall on the 0 x 0 that stands before the first draw. They are counted as answers,
// but 0 x 0 must not show up as practised, nor as a problem outside the 1 to 12 grid.
TEST(ProgressSummary, AnEnterBeforeTheFirstProblemIsNoPractisedFact) {
    FixtureJournal j;
    j.write.session(at(21));
    j.write.enterBeforeGo("0x0", QStringLiteral("5"), 900); // wrong: 0 x 0 is 0
    j.write.enterBeforeGo("0x0", QString(), 600);           // right, and the first draw
    j.write.answer("3x4", QStringLiteral("12"), 1200);
    const ProgressSummary s = j.everything();
    EXPECT_EQ(s.answers, 3);
    EXPECT_EQ(s.emptyEnters, 1);
    EXPECT_EQ(figuresOf(s, OpType::Multi).judged, 1);
    EXPECT_TRUE(s.toPractise.empty());
    ASSERT_EQ(s.grids.size(), 1u);
    EXPECT_EQ(s.grids[0].outside, 0);
    EXPECT_EQ(s.days.at(0).judged, 1);
}

// Holds the summary's count against the tallies kept by session, with the same problems split once
// by day and once by session.
TEST(ProgressSummary, CountsTheProblemsDoneAsTheSessionsReportsDo) {
    FixtureJournal j;
    const QDate day(2026, 12, 21);
    // Right after a wrong try, solved, replaced by Go: each done once the next is drawn.
    j.write.session(QDateTime(day, QTime(17, 0)));
    j.write.answer("8x7", QStringLiteral("54"), 3000);
    j.write.answer("8x7", QStringLiteral("56"), 2000);
    j.write.solve("6x7");
    // The two presses of Go add one problem done each, which with 8 x 7 and 6 x 7 makes the four
    // of this session.
    j.write.go("9x9");
    j.write.go("4x4");
    j.write.answer("4x4", QStringLiteral("15"), 2000); // on screen, not done
    // Past midnight: each problem counts on the day it was done.
    j.write.session(QDateTime(day, QTime(23, 59, 55)));
    // Starting at 23:59:55, the first answer ends at 23:59:57, the second at 00:00:01 and the
    // third at 00:00:03, so one problem belongs to the 21st and two to the 22nd.
    j.write.answer("2+2", QStringLiteral("4"), 2000);
    j.write.answer("3+3", QStringLiteral("6"), 4000);
    j.write.answer("4+4", QStringLiteral("8"), 2000);
    const ProgressSummary s = j.everything();
    EXPECT_EQ(s.problemsDone, 4 + 3);
    ASSERT_EQ(s.days.size(), 2u);
    EXPECT_EQ(s.days[0].problemsDone, 4 + 1);
    EXPECT_EQ(s.days[1].day, day.addDays(1));
    EXPECT_EQ(s.days[1].problemsDone, 2);
    std::vector<int> bySession;
    for (const HistoryStore::SessionTally &tally : j.store->sessionTallies()) {
        bySession.push_back(tally.problemsDone);
    }
    // By session the three problems around midnight stay together, where the days split them into
    // one and two.
    EXPECT_EQ(bySession, (std::vector<int>{4, 3}));
}

// The times are given unsorted and the median sorts them: 500, 2000000, 65536 and 900 have 900 and
// 65536 in the middle, which gives 33218. A half millisecond is dropped, so 65535 and 65536 give
// 65535.
TEST(ProgressSummary, TakesTheMedianOfAnyAnswerTimes) {
    struct Case {
        std::vector<int> ms;
        std::int64_t median;
    };
    // The middle one, or the mean of the middle two, at any length of time.
    for (const Case &c : {Case{{1000}, 1000}, Case{{3000, 1000}, 2000}, Case{{0, 0, 1}, 0},
                          Case{{65535, 65536}, 65535}, Case{{1000, 70000, 80000}, 70000},
                          Case{{70000, 90000}, 80000}, Case{{500, 2000000, 65536, 900}, 33218}}) {
        FixtureJournal j;
        j.write.session(at(21));
        for (const int ms : c.ms) {
            j.write.answer("7x6", QStringLiteral("42"), ms);
        }
        const ProgressSummary s = j.everything();
        EXPECT_EQ(figuresOf(s, OpType::Multi).medianCorrectMs, c.median) << c.ms.size();
        ASSERT_EQ(s.days.size(), 1u);
        EXPECT_EQ(s.days[0].medianCorrectMs, c.median) << c.ms.size();
        // As each answer is right, slowness alone can put 7 x 6 on the list: it is there exactly
        // when the median lies above the default threshold.
        ASSERT_EQ(s.toPractise.empty(), c.median <= HistoryStore::defaultFluencyThresholdMs);
    }
}

// Fourteen problems for ten places. Equal numbers of wrong tries are ordered by the longer median,
// so of the three with two wrong 2 + 11 takes the last place and 2 + 10 and 2 + 9 drop out. Being
// slow does not outweigh being wrong: 2 + 12 at 9 s and 3 + 3 at 9.5 s are left off.
TEST(ProgressSummary, ListsTheTenMostWrongWhenMoreWereWrong) {
    FixtureJournal j;
    j.write.session(at(21));
    struct Tried {
        const char *problem;
        int wrong;
        int ms; // of every try, the right one last
    };
    for (const Tried &t : std::vector<Tried>{{"2+1", 6, 1000},
                                             {"2+2", 5, 1000},
                                             {"2+3", 5, 2000},
                                             {"2+4", 4, 1000},
                                             {"2+5", 4, 3000},
                                             {"2+6", 4, 2000},
                                             {"2+7", 3, 1000},
                                             {"1+7", 3, 1000},
                                             {"2+8", 3, 5000},
                                             {"2+9", 2, 1500},
                                             {"2+10", 2, 2500},
                                             {"2+11", 2, 4000},
                                             {"2+12", 1, 9000},
                                             {"3+3", 0, 9500}}) {
        const int result = WrittenProblem::of(t.problem).result;
        // One more than the result is certain to be wrong. All tries of a problem take the same
        // time, so the median is that time whatever their number.
        for (int n = 0; n < t.wrong; ++n) {
            j.write.answer(t.problem, QString::number(result + 1), t.ms);
        }
        j.write.answer(t.problem, QString::number(result), t.ms);
    }
    const ProgressSummary s = j.everything();
    std::vector<std::string> words;
    for (const ProblemToPractise &p : s.toPractise) {
        words.push_back(p.words().toStdString());
    }
    // Equal in wrong tries and median, the problems keep the order of their operands.
    EXPECT_EQ(
        words,
        (std::vector<std::string>{
            "2 + 1: 6 wrong of 7 tries, median 1.0 s", "2 + 3: 5 wrong of 6 tries, median 2.0 s",
            "2 + 2: 5 wrong of 6 tries, median 1.0 s", "2 + 5: 4 wrong of 5 tries, median 3.0 s",
            "2 + 6: 4 wrong of 5 tries, median 2.0 s", "2 + 4: 4 wrong of 5 tries, median 1.0 s",
            "2 + 8: 3 wrong of 4 tries, median 5.0 s", "1 + 7: 3 wrong of 4 tries, median 1.0 s",
            "2 + 7: 3 wrong of 4 tries, median 1.0 s",
            "2 + 11: 2 wrong of 3 tries, median 4.0 s"}));
}

// Every figure of a summary, in words, to compare two.
std::string described(const ProgressSummary &s) {
    // Built as text so that a failed comparison prints both summaries and the differing figure can
    // be read off.
    std::string out = std::to_string(s.answers) + " answers, " + std::to_string(s.daysPractised) +
                      " days, " + std::to_string(s.problemsDone) + " done, " +
                      std::to_string(s.drillSeconds) + " s\n";
    // A missing median is written as a word, so that it cannot compare equal to a median of 0 ms.
    const auto ms = [](const std::optional<std::int64_t> &v) {
        return v ? std::to_string(*v) : std::string("none");
    };
    for (const auto &op : s.operations) {
        out += std::to_string(static_cast<int>(op.op)) + ": " + std::to_string(op.correct) + "/" +
               std::to_string(op.judged) + ", " + ms(op.medianCorrectMs) + "\n";
    }
    for (const auto &day : s.days) {
        out += day.day.toString(Qt::ISODate).toStdString() + ": " +
               std::to_string(day.problemsDone) + " done, " + std::to_string(day.correct) + "/" +
               std::to_string(day.judged) + ", " + ms(day.medianCorrectMs) + "\n";
    }
    for (const ProblemToPractise &p : s.toPractise) {
        out += p.words().toStdString() + "\n";
    }
    out += std::to_string(s.emptyEnters) + " empty Enters\n";
    for (const FactGrid &grid : s.grids) {
        out += std::to_string(static_cast<int>(grid.op)) + " (" + std::to_string(grid.outside) +
               " outside):";
        // Facts are numbered from 1, not 0. Both halves of the grid are written out, so a cell
        // that differs from its mirror image would show as well.
        for (int a = 1; a <= FactGrid::size; ++a) {
            for (int b = 1; b <= FactGrid::size; ++b) {
                out += std::to_string(static_cast<int>(grid.at(a, b)));
            }
        }
        out += "\n";
    }
    return out;
}

// Compares three ways to one summary: the plain sum over entries as the yardstick, the store's own
// reading of a period, and tallies filled out of order and then merged.
TEST(ProgressSummary, AddsUpTheSameFromTheDigestAndInAnyOrder) {
    FixtureJournal j;
    const QDate today(2026, 12, 22);
    HistoryFixture::writeFewWeeks(*j.store, today);
    // 7 x 7 wrong at first and then right: its latest tries are the right ones. And a
    // second game at the same time as another, whose answers fall between the other's.
    j.write.session(QDateTime(today.addDays(-12), QTime(9, 0)));
    for (int n = 0; n < 3; ++n) {
        j.write.answer("7x7", QStringLiteral("48"), 2000);
    }
    j.write.session(QDateTime(today.addDays(-1), QTime(9, 0)));
    // A second store on the same file, as a second running game would have. The two writers take
    // turns in the loop below, so the order of writing is not the order of time.
    HistoryStore game(j.store->filePath());
    HistoryFixture other(game);
    other.session(QDateTime(today.addDays(-1), QTime(9, 0, 1)));
    for (int n = 0; n < 4; ++n) {
        j.write.answer("7x7", QStringLiteral("49"), 1000 + n);
        other.answer("5x5", QStringLiteral("25"), 1500 + 2000 * n);
    }
    other.solve("9x9");

    // Different thresholds recolour the same tries: the last three of 5 x 5 take 3500, 5500 and
    // 7500 ms, slow at 1000 and 3000 but fluent at 10000.
    for (const int thresholdMs : {1000, 3000, 10000}) {
        const PeriodBounds all = periodBounds(ProgressPeriod::Everything, today);
        const ProgressSummary expected =
            ProgressSummary::of(j.store->entries(all.from, all.until),
                                j.store->problems(all.from, all.until), thresholdMs);
        // With no grids on either side the comparison of colours would pass without checking
        // anything.
        ASSERT_FALSE(expected.grids.empty());
        EXPECT_EQ(described(ProgressSummary::ofPeriod(*j.store, all.from, all.until, thresholdMs)),
                  described(expected));
        // A period that cuts the journal: the wrong 7 x 7 answers of twelve days ago fall outside
        // this week, the right ones of yesterday inside.
        const PeriodBounds week = periodBounds(ProgressPeriod::LastWeek, today);
        EXPECT_EQ(
            described(ProgressSummary::ofPeriod(*j.store, week.from, week.until, thresholdMs)),
            described(ProgressSummary::of(j.store->entries(week.from, week.until),
                                          j.store->problems(week.from, week.until), thresholdMs)));

        // Shuffled and shared among three tallies, each entry with its place in time.
        const std::vector<EntryFacts> facts = j.store->entryFacts(all.from, all.until);
        std::vector<std::size_t> order(facts.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        // A fixed seed, so that a failure comes back with the same order on the next run.
        std::shuffle(order.begin(), order.end(), std::mt19937(7));
        std::vector<ProgressSummary::Tally> tallies(3);
        for (std::size_t i = 0; i < order.size(); ++i) {
            // The second argument is the entry's place in time, not the order of adding. Without
            // it a tally could not tell the latest three tries, and the early wrong answers to 7 x
            // 7 could colour the cell.
            tallies[i % 3].add(facts[order[i]], static_cast<std::int64_t>(order[i]));
        }
        for (const HistoryStore::DoneOnDay &done : j.store->problemsDone(all.from, all.until)) {
            // The problems done come as counts by day, apart from the entries, and go into one
            // tally only; in two of them they would be counted twice after the merge.
            tallies[2].addProblemsDone(done.localDay, done.problems);
        }
        // Merged in a chain, the third into the first and that into the second, so a tally that
        // already took in another is itself merged. Only the second is read afterwards, as the
        // others have been moved from.
        tallies[0].add(std::move(tallies[2]));
        tallies[1].add(std::move(tallies[0]));
        EXPECT_EQ(described(tallies[1].summary(thresholdMs)), described(expected)) << thresholdMs;
    }
}

} // namespace

int main(int argc, char **argv) {
    // Created before any test, so that the Qt parts behind the journal have their application
    // object for as long as the tests run.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
