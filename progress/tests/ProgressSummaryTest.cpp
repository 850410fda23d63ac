#include "ProgressSummary.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "ProgressPeriod.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTime>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A journal in a temporary folder, with a fixture writer on it.
struct FixtureJournal {
    QTemporaryDir dir;
    std::unique_ptr<HistoryStore> store =
        std::make_unique<HistoryStore>(dir.filePath(QStringLiteral("history.sqlite")));
    HistoryFixture write{*store};

    ProgressSummary everything(int thresholdMs = HistoryStore::defaultFluencyThresholdMs) {
        const PeriodBounds all = periodBounds(ProgressPeriod::Everything, QDate(2026, 12, 22));
        return ProgressSummary::of(store->entries(all.from, all.until), thresholdMs);
    }
};

QDateTime at(int day, int hour = 17) {
    return QDateTime(QDate(2026, 12, day), QTime(hour, 0));
}

const ProgressSummary::OperationFigures &figuresOf(const ProgressSummary &s, OpType op) {
    for (const auto &f : s.operations) {
        if (f.op == op) {
            return f;
        }
    }
    throw std::logic_error("no figures for the operation");
}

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
    EXPECT_EQ(s.answers, 7);
    EXPECT_EQ(s.daysPractised, 2);
    EXPECT_EQ(s.problemsDone, 5); // four right answers and one solve
    EXPECT_EQ(s.drillSeconds, 12 + 72 + 7);

    const auto &multi = figuresOf(s, OpType::Multi);
    EXPECT_EQ(multi.judged, 3);
    EXPECT_EQ(multi.correct, 2);
    EXPECT_EQ(multi.medianCorrectMs, 4000); // of 5000 and 3000
    const auto &add = figuresOf(s, OpType::Add);
    EXPECT_EQ(add.judged, 2);
    EXPECT_EQ(add.correct, 1);
    EXPECT_EQ(add.medianCorrectMs, 1000);
    const auto &minus = figuresOf(s, OpType::Minus);
    EXPECT_EQ(minus.judged, 1);
    EXPECT_EQ(minus.correct, 1);

    ASSERT_EQ(s.days.size(), 2u);
    EXPECT_EQ(s.days[0].day, QDate(2026, 12, 20));
    EXPECT_EQ(s.days[0].problemsDone, 4);
    EXPECT_EQ(s.days[0].judged, 4);
    EXPECT_DOUBLE_EQ(s.days[0].accuracy().value(), 75.0);
    EXPECT_EQ(s.days[0].medianCorrectMs, 2000); // of 5000, 1000 and 2000
    EXPECT_EQ(s.days[1].day, QDate(2026, 12, 21));
    EXPECT_DOUBLE_EQ(s.days[1].accuracy().value(), 50.0);
    EXPECT_EQ(s.days[1].medianCorrectMs, 3000);
}

TEST(ProgressSummary, AnEmptyPeriodHasNoFiguresAndNoGrid) {
    FixtureJournal j;
    const ProgressSummary s = j.everything();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.daysPractised, 0);
    EXPECT_TRUE(s.days.empty());
    EXPECT_TRUE(s.toPractise.empty());
    EXPECT_TRUE(s.grids.empty());
}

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
    const PeriodBounds all = periodBounds(ProgressPeriod::Everything, today);
    EXPECT_LT(all.from, QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_GT(all.until, QDateTime(QDate(2100, 1, 1), QTime(0, 0)));
}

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

TEST(ProgressSummary, NamesTheProblemsToPractiseMostWrongFirstThenSlowest) {
    FixtureJournal j;
    j.write.session(at(21));
    for (const auto &[typed, ms] : std::vector<std::pair<const char *, int>>{
             {"54", 8000}, {"58", 6200}, {"54", 5000}, {"56", 7000}, {"56", 4000}}) {
        j.write.answer("8x7", QString::fromLatin1(typed), ms);
    }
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
    std::vector<std::pair<const char *, int>> tries; // typed answer to 7x6, answer ms
    int thresholdMs;
    Fluency shown;
};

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
        EXPECT_EQ(grid.at(7, 7), Fluency::NotMet) << c.name;
    }
}

TEST(ProgressSummary, ASolveCountsAsAFactNotYetKnown) {
    FixtureJournal j;
    j.write.session(at(21));
    j.write.answer("5+4", QStringLiteral("9"), 1000);
    j.write.solve("5+4");
    EXPECT_EQ(j.everything().grids.at(0).at(4, 5), Fluency::Wrong);
}

TEST(ProgressSummary, ShowsAGridOnlyWhereEveryProblemLiesWithinOneToTwelve) {
    FixtureJournal j;
    j.write.session(at(21));
    j.write.answer("5+4", QStringLiteral("9"), 1000);
    j.write.answer("13+4", QStringLiteral("17"), 1000);
    j.write.answer("3x4", QStringLiteral("12"), 1000);
    j.write.answer("9-4", QStringLiteral("5"), 1000);
    const ProgressSummary s = j.everything();
    ASSERT_EQ(s.grids.size(), 1u);
    EXPECT_EQ(s.grids[0].op, OpType::Multi);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
