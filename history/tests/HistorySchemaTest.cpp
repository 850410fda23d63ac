#include "HistorySchema.h"

#include "HistoryStore.h"
#include "JournalRows.h"
#include "JournalSamples.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

namespace {

// A real SQLite file of its own in a temporary folder, for each test.
class Schema : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schema-test"));
        db.setDatabaseName(folder.filePath(QStringLiteral("history.sqlite")));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    void TearDown() override {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("schema-test"));
    }

    // An empty file again.
    void fresh() {
        db.close();
        ASSERT_TRUE(QFile::remove(db.databaseName()));
        ASSERT_TRUE(db.open());
    }

    // Runs statements separated by ';'.
    void run(const QString &statements) {
        for (const QString &statement : statements.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(statement))
                << statement.toStdString() << ": " << query.lastError().text().toStdString();
        }
    }

    void upgrade() {
        QSqlError failure;
        ASSERT_TRUE(HistorySchema(db).upgrade(&failure)) << failure.text().toStdString();
    }

    QTemporaryDir folder;
    QSqlDatabase db;
};

struct HoldsCase {
    const char *name;
    const char *sql; // run on an empty file first
    bool holds;
    const char *detail; // a part of the reason given when it does not hold the journal
};

const HoldsCase holdsCases[] = {
    {"an empty file", "", true, ""},
    {"an empty file that says it has a version", "PRAGMA user_version = 3", false, ""},
    {"the journal's tables at a version", "@journal", true, ""},
    {"the journal's tables at a newer version", "@journal;PRAGMA user_version = 9", true, ""},
    {"the journal's tables without a version", "@journal;PRAGMA user_version = 0", false,
     "sessions"},
    {"sessions without answers", "CREATE TABLE sessions (id INTEGER);PRAGMA user_version = 2",
     false, "sessions"},
    {"another program's tables with a version of its own",
     "CREATE TABLE recipes (name TEXT);PRAGMA user_version = 7", false, "recipes"},
};

TEST_F(Schema, AFileHoldsTheJournalOnlyWithItsVersionAndItsSessionsAndAnswers) {
    for (const HoldsCase &c : holdsCases) {
        fresh();
        QString sql = QString::fromLatin1(c.sql);
        if (sql.startsWith(QLatin1Char('@'))) {
            upgrade();
            sql = sql.section(QLatin1Char(';'), 1);
        }
        run(sql);
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
        int version = -1;
        QString detail;
        EXPECT_EQ(HistorySchema(db).holdsJournal(&version, &detail), c.holds) << c.name;
        EXPECT_EQ(version, query.value(0).toInt()) << c.name;
        EXPECT_TRUE(detail.contains(QString::fromLatin1(c.detail)))
            << c.name << ": " << detail.toStdString();
    }
}

// Two copies of the program open a new file at once: one looks at it while it is
// empty, the other makes the journal's tables, then the first asks whether the file
// holds the journal. It does: what the first saw before is not what it judges by.
TEST_F(Schema, AJournalMadeByAnotherCopyAfterAFirstLookIsTheJournal) {
    QSqlQuery firstLook(db);
    ASSERT_TRUE(firstLook.exec(QStringLiteral("PRAGMA user_version")) && firstLook.next());
    ASSERT_EQ(firstLook.value(0).toInt(), 0);
    firstLook = QSqlQuery();
    {
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-copy"));
        other.setDatabaseName(db.databaseName());
        ASSERT_TRUE(other.open());
        QSqlQuery begin(other);
        ASSERT_TRUE(begin.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QSqlError failure;
        ASSERT_TRUE(HistorySchema(other).upgrade(&failure)) << failure.text().toStdString();
        ASSERT_TRUE(begin.exec(QStringLiteral("COMMIT")));
        begin = QSqlQuery();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-copy"));

    int version = 0;
    QString detail;
    EXPECT_TRUE(HistorySchema(db).holdsJournal(&version, &detail)) << detail.toStdString();
    EXPECT_EQ(version, HistoryStore::schemaVersion);
}

using DigestRow = std::tuple<qint64, qint64, qint64, qint64, int>;

// The problems' digest as the file keeps it, by session and day.
std::vector<DigestRow> problemDigests(const QSqlDatabase &db) {
    std::vector<DigestRow> rows;
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT session, day, first_utc_ms, last_utc_ms, done "
                                          "FROM problem_digests ORDER BY session, day")));
    while (query.next()) {
        rows.emplace_back(query.value(0).toLongLong(), query.value(1).toLongLong(),
                          query.value(2).toLongLong(), query.value(3).toLongLong(),
                          query.value(4).toInt());
    }
    return rows;
}

// The problems of one evening at the given offset from UTC, and of the next
// morning at another: days that begin at other instants in UTC.
std::vector<DrawnProblem> problemsAcrossMidnight(std::int64_t session) {
    struct Draw {
        QDate date;
        QTime time;
        int offsetSeconds;
        std::int16_t probCount;
    };
    const Draw draws[] = {
        {QDate(2026, 12, 22), QTime(23, 58, 0), 3600, 1},
        {QDate(2026, 12, 22), QTime(23, 59, 59), 3600, 2},
        {QDate(2026, 12, 23), QTime(0, 0, 1), 3600, 3},
        // Later in UTC than the next one, yet of the day before in its own clock.
        {QDate(2026, 12, 22), QTime(23, 30, 0), -5 * 3600, 4},
        {QDate(2026, 12, 23), QTime(4, 0, 0), 0, 5},
    };
    std::vector<DrawnProblem> problems;
    for (const Draw &d : draws) {
        problems.push_back({.session = session,
                            .at = QDateTime(d.date, d.time, QTimeZone(d.offsetSeconds)),
                            .op = OpType::Add,
                            .num1 = 3,
                            .num2 = 4,
                            .probCount = d.probCount,
                            .clock = QStringLiteral("00.10")});
    }
    return problems;
}

// The problems kept by the second schema are counted when the file is brought to this
// one exactly as each problem written since is counted as it is written, and both by
// the local day the store reads back from the problem's time.
TEST_F(Schema, TheBackFillOfAnOlderFileCountsTheDaysAsEachWriteDoes) {
    upgrade();
    QSqlQuery session(db);
    session.prepare(JournalRows::insertSessionSql());
    JournalRows::bindSession(session, JournalSamples::morning(), SessionCause::ProgramStart,
                             DrillRanges::defaults(), 1);
    ASSERT_TRUE(session.exec());
    const std::int64_t id = session.lastInsertId().toLongLong();
    const std::vector<DrawnProblem> problems = problemsAcrossMidnight(id);
    for (const DrawnProblem &problem : problems) {
        QSqlQuery insert(db);
        insert.prepare(JournalRows::insertProblemSql());
        JournalRows::bindProblem(insert, problem);
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }
    const std::vector<DigestRow> written = problemDigests(db);

    std::vector<DigestRow> expected;
    for (const DrawnProblem &problem : problems) {
        const std::int64_t day = JournalRows::writtenDay(problem.at);
        const qint64 ms = problem.at.toMSecsSinceEpoch();
        auto found = std::find_if(expected.begin(), expected.end(),
                                  [&](const DigestRow &row) { return std::get<1>(row) == day; });
        if (found == expected.end()) {
            expected.emplace_back(id, day, ms, ms, 0);
            found = expected.end() - 1;
        }
        std::get<2>(*found) = std::min(std::get<2>(*found), ms);
        std::get<3>(*found) = std::max(std::get<3>(*found), ms);
        std::get<4>(*found) += problem.finishesOneBefore() ? 1 : 0;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
    ASSERT_EQ(written.size(), 2u); // the evening and the next day

    // The same file as the second schema kept it.
    run(QStringLiteral("DROP INDEX sessions_by_child;ALTER TABLE sessions DROP COLUMN child;"
                       "DROP TRIGGER problem_digests_of_each;DROP TABLE problem_digests;"
                       "ALTER TABLE problems DROP COLUMN clock;PRAGMA user_version = 2"));
    upgrade();
    EXPECT_EQ(problemDigests(db), written);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
