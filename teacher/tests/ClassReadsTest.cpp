// The teacher's reads of the class server, on the private server, against the same rows
// in the children's own journals: the week's figures, the fact maps and the CSV are what
// the home window makes of them, a teacher reads its own class alone, and a child's copy
// is the child's journal again.
#include "ClassReads.h"
#include "ClassChildCopy.h"
#include "ClassConnection.h"
#include "ClassCsvExport.h"
#include "ClassFixture.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "ProgressPeriod.h"
#include "ProgressSummary.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Both the server's reads and the home summaries get this threshold; with two different ones their
// fluent facts could not be compared.
constexpr int thresholdMs = HistoryStore::defaultFluencyThresholdMs;
const char *const child = "child";
const char *const teacher = "teacher";

// The summary over the whole journal, the home side of the comparisons of fact grids and of the
// child's copy.
ProgressSummary everything(HistoryStore &store) {
    const PeriodBounds all = periodBounds(ProgressPeriod::Everything, QDate::currentDate());
    return ProgressSummary::ofPeriod(store, all.from, all.until, thresholdMs);
}

// Skipping empty parts drops the piece after the last line break, so the size of the list is the
// number of lines, header included.
QStringList csvLines(const QByteArray &csv) {
    QStringList lines = QString::fromUtf8(csv).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return lines;
}

// Class 4b: ada, who practised the last three weeks, O'Brien, who practised today, and
// carl, who never did; class 5a: zed. Each child's rows are in a journal of its own, as
// on its computer, and on the server, sent by the child.
class ClassReadsTest : public ::testing::Test {
protected:
    // The order matters: classes exist before their members, and members before ship, which
    // connects with the child's own login.
    void SetUp() override {
        fixture = std::make_unique<ClassFixture>();
        if (!fixture->unavailable().isEmpty()) {
            // The skip returns from SetUp, and GoogleTest then leaves the test's body out, so no
            // test runs without a server.
            GTEST_SKIP() << qPrintable(fixture->unavailable());
        }
        const QDate today = QDate::currentDate();
        HistoryFixture::writeFewWeeks(journal(ada), today);
        HistoryFixture obrien(journal(oBrien));
        obrien.session(QDateTime(today, QTime(8, 5)));
        // Five entries, of which three are judged: 56 and 7 are right, 8 is wrong. The tests below
        // count on these numbers and times, so a change here changes the expected 3, 2, 1050 and
        // 525, and the 5 lines of the CSV.
        obrien.answer("8x7", QStringLiteral("56"), 1200);
        obrien.answer("3+4", QStringLiteral("7"), 900);
        obrien.answer("3+4", QStringLiteral("8"), 900);
        obrien.solve("9x9");
        obrien.answer("12-5", QString(), 700); // Enter with nothing typed
        HistoryFixture zedRows(journal(zed));
        zedRows.session(QDateTime(today, QTime(9, 0)));
        // The only row of class 5a, hence the single right answer and single CSV row expected for
        // its teacher.
        zedRows.answer("8x7", QStringLiteral("56"), 1000);
        ASSERT_TRUE(fixture->addClass(QStringLiteral("4b")));
        ASSERT_TRUE(fixture->addClass(QStringLiteral("5a")));
        ASSERT_TRUE(fixture->addMember(fixture->login(teacherA), QStringLiteral("4b"), teacher));
        ASSERT_TRUE(fixture->addMember(fixture->login(teacherB), QStringLiteral("5a"), teacher));
        // carl becomes a member but is not shipped below, as he has no rows; he stands for the
        // child who never practised.
        for (const QString &name : {ada, oBrien, carl}) {
            ASSERT_TRUE(fixture->addMember(fixture->login(name), QStringLiteral("4b"), child));
        }
        ASSERT_TRUE(fixture->addMember(fixture->login(zed), QStringLiteral("5a"), child));
        for (const QString &name : {ada, oBrien, zed}) {
            // ship uses child number 1 by default, the number under which the CSV test gives the
            // child's name.
            ASSERT_TRUE(fixture->ship(fixture->login(name), journal(name)));
        }
    }

    // Opens the store on first use and keeps it, so callers with the same name share one store and
    // whatever child was last set on it. For carl this makes an empty journal the first time a
    // test asks for it.
    HistoryStore &journal(const QString &name) {
        std::unique_ptr<HistoryStore> &store = journals[name];
        if (!store) {
            store = std::make_unique<HistoryStore>(dir.filePath(name + QStringLiteral(".sqlite")));
        }
        return *store;
    }

    // The teacher's own connection.
    std::unique_ptr<ClassConnection> as(const QString &name) {
        // Connects through the text a teacher would give, parsed as such. It serves for a child's
        // login as well. A failed connection is reported but still returned, since an ASSERT
        // cannot be used in a function that returns a value.
        auto connection = std::make_unique<ClassConnection>(
            ClassConnectInfo::parse(fixture->as(fixture->login(name))));
        EXPECT_TRUE(connection->isOpen()) << qPrintable(connection->reason());
        return connection;
    }

    std::optional<ClassFigures> figuresOf(const QString &name) {
        // The connection is held in a variable so that it outlives the read that uses its
        // database.
        const std::unique_ptr<ClassConnection> connection = as(name);
        QString problem;
        std::optional<ClassFigures> figures =
            ClassReads(connection->database()).figures(QDate::currentDate(), thresholdMs, &problem);
        EXPECT_TRUE(figures) << qPrintable(problem);
        return figures;
    }

    // The child's rows copied into a journal file by the teacher; none when it failed.
    std::unique_ptr<HistoryStore> copyOf(const QString &name, const QString &teacherName) {
        // Both names are in the path, so copies of one child made by two teachers do not share a
        // file.
        const QString path = dir.filePath(name + QStringLiteral("-copy-") + teacherName);
        QString problem;
        // The temporary connection lives until the whole condition has been evaluated, which
        // covers the copy.
        if (!ClassChildCopy::copy(as(teacherName)->database(), fixture->login(name), path,
                                  &problem)) {
            ADD_FAILURE() << qPrintable(problem);
            return nullptr;
        }
        return std::make_unique<HistoryStore>(path, HistoryStore::Access::ToRead);
    }

    const QString ada = QStringLiteral("ada");
    // The apostrophe puts the quoting of names to the test.
    const QString oBrien = QStringLiteral("O'Brien");
    const QString carl = QStringLiteral("carl");
    const QString zed = QStringLiteral("zed");
    const QString teacherA = QStringLiteral("teacher_4b");
    const QString teacherB = QStringLiteral("teacher_5a");
    // Declared before journals and so destroyed after them: the stores are gone before their
    // directory is removed.
    QTemporaryDir dir;
    std::map<QString, std::unique_ptr<HistoryStore>> journals;
    std::unique_ptr<ClassFixture> fixture;
};

// The expected figures are worked out from the local journals by the home window's own summary,
// and each child is looked up by login, so the order of the list does not matter.
TEST_F(ClassReadsTest, EachChildsWeekIsCountedAsTheHomeWindowCountsIt) {
    const std::optional<ClassFigures> figures = figuresOf(teacherA);
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->classes, QStringList{QStringLiteral("4b")});
    // carl, who never practised, is listed too, with nothing.
    ASSERT_EQ(figures->children.size(), 3u);
    const PeriodBounds week = periodBounds(ProgressPeriod::LastWeek, QDate::currentDate());
    for (const QString &name : {ada, oBrien, carl}) {
        SCOPED_TRACE(name.toStdString());
        const auto found = std::find_if(
            figures->children.begin(), figures->children.end(),
            [&](const ClassFigures::Child &c) { return c.login == fixture->login(name); });
        ASSERT_NE(found, figures->children.end());
        const ProgressSummary home =
            ProgressSummary::ofPeriod(journal(name), week.from, week.until, thresholdMs);
        // The home summary counts by operation while the class figures hold one total for each
        // child, so the operations are added up first.
        int judged = 0;
        int correct = 0;
        for (const auto &op : home.operations) {
            judged += op.judged;
            correct += op.correct;
        }
        EXPECT_EQ(found->daysPractised, home.daysPractised);
        EXPECT_EQ(found->problemsDone, home.problemsDone);
        EXPECT_EQ(found->judged, judged);
        EXPECT_EQ(found->correct, correct);
        EXPECT_EQ(found->medianCorrectMs, home.medianCorrectMs);
    }
    // What the fixture holds, so that the comparison above compares something.
    const auto obrien = std::find_if(
        figures->children.begin(), figures->children.end(),
        [&](const ClassFigures::Child &c) { return c.login == fixture->login(oBrien); });
    // The loop above has already asserted that this login is in the list, so the iterator can be
    // followed.
    EXPECT_EQ(obrien->daysPractised, 1);
    EXPECT_EQ(obrien->judged, 3); // the solve and the empty Enter are no tries
    EXPECT_EQ(obrien->correct, 2);
    // The middle of the right answers' 1200 and 900 ms. The wrong answer's 900 is left out; with
    // it the median would be 900.
    EXPECT_EQ(obrien->medianCorrectMs, 1050);
    EXPECT_EQ(obrien->medianThinkMs, 525); // of 600 and 450: the fixture thinks half of each answer
}

// Tries the boundary between classes through the figures, a child's copy and the CSV, and then
// with a child's login in place of a teacher's.
TEST_F(ClassReadsTest, ATeacherReadsItsOwnClassAlone) {
    const std::optional<ClassFigures> figures = figuresOf(teacherB);
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->classes, QStringList{QStringLiteral("5a")});
    ASSERT_EQ(figures->children.size(), 1u);
    EXPECT_EQ(figures->children.front().login, fixture->login(zed));
    EXPECT_EQ(figures->children.front().correct, 1);
    for (const ClassFigures::FactMap &map : figures->factMaps) {
        EXPECT_EQ(map.children, 1);
    }
    // A child of another class copied by this teacher is no row at all.
    const std::unique_ptr<HistoryStore> copy = copyOf(ada, teacherB);
    // The copy succeeds and is empty: rows of another class are left out without an error, unlike
    // the child's read below, which is refused outright.
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->sessions().empty());
    // Nor in its export.
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    const ClassCsvExport::Outcome done = ClassCsvExport::write(as(teacherB)->database(), csv);
    EXPECT_TRUE(done.written) << qPrintable(done.problem);
    EXPECT_EQ(done.rows, 1);
    EXPECT_FALSE(csv.data().contains(fixture->login(ada).toUtf8()));
    // A child reads no class's figures: the server refuses it the class's children.
    QString refused;
    EXPECT_FALSE(
        ClassReads(as(ada)->database()).figures(QDate::currentDate(), thresholdMs, &refused));
    // The words are PostgreSQL's English message, so this check depends on the language of the
    // server's messages.
    EXPECT_TRUE(refused.contains(QStringLiteral("permission denied"))) << qPrintable(refused);
}

// Rebuilds each map from the children's home grids, one added to a cell for each child fluent
// there, and compares it whole with the server's count.
TEST_F(ClassReadsTest, EachFactCountsTheChildrenWhoseHomeGridShowsItFluent) {
    const std::optional<ClassFigures> figures = figuresOf(teacherA);
    ASSERT_TRUE(figures);
    ASSERT_EQ(figures->factMaps.size(), 2u);
    int fluentCells = 0;
    for (const ClassFigures::FactMap &map : figures->factMaps) {
        SCOPED_TRACE(static_cast<int>(map.op));
        // The size of the class, not of those who practised: carl is counted.
        EXPECT_EQ(map.children, 3);
        // The braces set the cells to zero, which the additions below start from.
        std::array<std::array<int, FactGrid::size>, FactGrid::size> expected{};
        for (const QString &name : {ada, oBrien, carl}) {
            // grids is a data member, so the loop keeps the whole temporary summary alive. A
            // function returning a reference into it would not do that before C++23.
            for (const FactGrid &grid : everything(journal(name)).grids) {
                if (grid.op != map.op) {
                    continue;
                }
                for (int a = 1; a <= FactGrid::size; ++a) {
                    for (int b = 1; b <= FactGrid::size; ++b) {
                        // at takes the numbers of the fact, from 1, and the array counts from 0: 8
                        // x 7 is added to expected[7][6].
                        expected[a - 1][b - 1] += grid.at(a, b) == Fluency::Fluent ? 1 : 0;
                    }
                }
            }
        }
        EXPECT_EQ(map.fluent, expected);
        for (const auto &row : map.fluent) {
            for (const int n : row) {
                fluentCells += n;
            }
        }
    }
    // 8 x 7 and 7 x 8 are one fact: ada's latest tries hold a wrong one, O'Brien's one try
    // is right and quick. 3 + 1: ada's quick. 3 + 4: O'Brien's latest try is wrong.
    const ClassFigures::FactMap &add = figures->factMaps[0];
    const ClassFigures::FactMap &multiply = figures->factMaps[1];
    EXPECT_EQ(add.op, OpType::Add);
    EXPECT_EQ(multiply.op, OpType::Multi);
    EXPECT_EQ(multiply.at(8, 7), 1);
    EXPECT_EQ(multiply.at(7, 8), 1);
    EXPECT_EQ(multiply.at(9, 9), 0); // solved: no right try
    EXPECT_EQ(add.at(3, 1), 1);
    EXPECT_EQ(add.at(3, 4), 0);
    // Two sides that are both all zeros would pass the comparison above; this makes sure there
    // were fluent facts to compare.
    EXPECT_GT(fluentCells, 4);
}

// Builds the expected lines from each child's home export, with the login as the child's name. The
// order by time is checked first and the content afterwards, with both lists sorted as text.
TEST_F(ClassReadsTest, TheCsvHoldsTheHomeExportsLinesWithEachChildsLogin) {
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    const ClassCsvExport::Outcome done = ClassCsvExport::write(as(teacherA)->database(), csv);
    ASSERT_TRUE(done.written) << qPrintable(done.problem);
    QStringList expected;
    QString header;
    for (const QString &name : {ada, oBrien}) {
        QBuffer home;
        home.open(QIODevice::WriteOnly);
        JournalStore::ExportChoice choice;
        choice.childNames[1] = fixture->login(name);
        ASSERT_TRUE(journal(name).exportCsv(home, nullptr, choice));
        QStringList lines = csvLines(home.data());
        header = lines.takeFirst();
        expected << lines;
    }
    QStringList lines = csvLines(csv.data());
    ASSERT_FALSE(lines.isEmpty());
    // Takes the header off, so that the count of rows and the times below concern data lines
    // alone.
    EXPECT_EQ(lines.takeFirst(), header);
    EXPECT_TRUE(header.endsWith(QStringLiteral(",child")));
    EXPECT_EQ(done.rows, lines.size());
    // Oldest first across the children, as the home export has each child's.
    QStringList times;
    for (const QString &line : lines) {
        times << line.section(QLatin1Char(','), 0, 0);
    }
    QStringList sortedTimes = times;
    // Compares instants, not text: 10:00 at +02:00 comes before 09:30 at +01:00, though its text
    // sorts after it.
    std::sort(sortedTimes.begin(), sortedTimes.end(), [](const QString &a, const QString &b) {
        return QDateTime::fromString(a, Qt::ISODate) < QDateTime::fromString(b, Qt::ISODate);
    });
    EXPECT_EQ(times, sortedTimes);
    // expected holds all of ada's lines and then O'Brien's, while the export mixes them by time,
    // so both are sorted before they are compared.
    expected.sort();
    lines.sort();
    EXPECT_EQ(lines, expected);
    // All five entries are lines here, the solve and the empty Enter too, though the week's
    // figures count only three tries.
    EXPECT_EQ(lines.filter(QStringLiteral(",") + fixture->login(oBrien)).size(), 5);
}

TEST_F(ClassReadsTest, AChildsCopyShowsWhatItsOwnJournalShows) {
    const std::unique_ptr<HistoryStore> copied = copyOf(ada, teacherA);
    ASSERT_TRUE(copied);
    HistoryStore &copy = *copied;
    HistoryStore &own = journal(ada);
    // ship left this store set to child 1. Clearing that puts it on a par with the copy, on which
    // no child has been set.
    own.setChild(std::nullopt);
    ASSERT_EQ(copy.sessions().size(), own.sessions().size());
    const PeriodBounds all = periodBounds(ProgressPeriod::Everything, QDate::currentDate());
    // Entries are compared by number only, problems one by one.
    EXPECT_EQ(copy.entries(all.from, all.until).size(), own.entries(all.from, all.until).size());
    EXPECT_EQ(copy.problems(all.from, all.until), own.problems(all.from, all.until));
    const ProgressSummary fromCopy = everything(copy);
    const ProgressSummary fromOwn = everything(own);
    EXPECT_EQ(fromCopy.answers, fromOwn.answers);
    EXPECT_EQ(fromCopy.daysPractised, fromOwn.daysPractised);
    EXPECT_EQ(fromCopy.problemsDone, fromOwn.problemsDone);
    EXPECT_EQ(fromCopy.drillSeconds, fromOwn.drillSeconds);
    EXPECT_EQ(fromCopy.medianCorrectMs, fromOwn.medianCorrectMs);
    // Asserted, not just expected, because the loop uses the same index in both lists.
    ASSERT_EQ(fromCopy.toPractise.size(), fromOwn.toPractise.size());
    for (std::size_t i = 0; i < fromOwn.toPractise.size(); ++i) {
        EXPECT_EQ(fromCopy.toPractise[i].words(), fromOwn.toPractise[i].words());
    }
    ASSERT_EQ(fromCopy.grids.size(), fromOwn.grids.size());
    for (std::size_t i = 0; i < fromOwn.grids.size(); ++i) {
        EXPECT_EQ(fromCopy.grids[i].cells, fromOwn.grids[i].cells);
    }
}

} // namespace

int main(int argc, char **argv) {
    // Qt finds its SQL drivers as plugins through the application object, so it has to exist
    // before a test opens a database.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
