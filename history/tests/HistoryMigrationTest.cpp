// A journal of the third schema, written by the code of that schema and kept as a
// fixture (fixtures/README.md says how it was made), brought to this schema on a
// copy: everything it held reads back as before, and all of it is the first child's.

#include "HistoryStore.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

using Status = HistoryStore::Status;

namespace {

const QDateTime everFrom(QDate(1960, 1, 1), QTime(0, 0));
const QDateTime everUntil(QDate(2100, 1, 1), QTime(0, 0));
// The fixture's third day (a range change in it), and the fourth at UTC+02:00.
const QDateTime fromThirdDay(QDate(2026, 12, 16), QTime(0, 0));
const QDateTime untilFifthDay(QDate(2026, 12, 18), QTime(0, 0));

// Everything the store reads of a journal, as the progress window and its report
// read it.
struct Figures {
    std::vector<JournalSession> sessions;
    std::vector<std::vector<RangeChange>> rangeChanges;
    std::vector<std::vector<DrawnProblem>> problems;
    std::vector<std::vector<JournalEntry>> entries;
    std::vector<JournalEntry> everyEntry;
    std::vector<JournalEntry> someDays;
    std::vector<DrawnProblem> problemsOfSomeDays;
    std::vector<EntryFacts> facts;
    std::vector<EntryFacts> factsOfSomeDays;
    std::vector<HistoryStore::DoneOnDay> done;
    std::vector<HistoryStore::DoneOnDay> doneOnSomeDays;
    std::vector<HistoryStore::SessionTally> tallies;
    HistoryStore::Extent extent;
    int fluencyThresholdMs = 0;
    QByteArray csv;
    friend bool operator==(const Figures &, const Figures &) = default;
};

Figures figuresOf(HistoryStore &store) {
    Figures f;
    f.sessions = store.sessions();
    for (const JournalSession &session : f.sessions) {
        f.rangeChanges.push_back(store.rangeChanges(session.id));
        f.problems.push_back(store.problems(session.id));
        f.entries.push_back(store.entries(session.id));
    }
    f.everyEntry = store.entries(everFrom, everUntil);
    f.someDays = store.entries(fromThirdDay, untilFifthDay);
    f.problemsOfSomeDays = store.problems(fromThirdDay, untilFifthDay);
    f.facts = store.entryFacts(everFrom, everUntil);
    f.factsOfSomeDays = store.entryFacts(fromThirdDay, untilFifthDay);
    f.done = store.problemsDone(everFrom, everUntil);
    f.doneOnSomeDays = store.problemsDone(fromThirdDay, untilFifthDay);
    f.tallies = store.sessionTallies();
    f.extent = store.extent();
    f.fluencyThresholdMs = store.fluencyThresholdMs();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(store.exportCsv(buffer));
    f.csv = buffer.data();
    EXPECT_EQ(store.status(), Status::Ok) << store.problem().toStdString();
    return f;
}

class Migration : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(JOURNAL_FIXTURES "/journal-schema3.sqlite"), file()));
        ASSERT_TRUE(
            QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

    QString file() const { return folder.filePath(QStringLiteral("history.sqlite")); }

    // Asks the file itself, past the store; a row's columns joined by '|', rows by ';'.
    QString ask(const QString &sql) const {
        QStringList rows;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("migration"));
            db.setDatabaseName(file());
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
            while (query.next()) {
                QStringList columns;
                for (int c = 0; c < query.record().count(); ++c) {
                    const QVariant value = query.value(c);
                    columns << (value.typeId() == QMetaType::QByteArray
                                    ? QString::fromLatin1(value.toByteArray().toHex())
                                    : value.toString());
                }
                rows << columns.join(QLatin1Char('|'));
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("migration"));
        return rows.join(QLatin1Char(';'));
    }

    QByteArray hash() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(Migration, AJournalOfTheThirdSchemaReadsAsBeforeAndIsTheFirstChilds) {
    const QString digestsSql = QStringLiteral(
        "SELECT session, block, first_utc_ms, last_utc_ms, correct, wrong, solved, data FROM "
        "answer_digests ORDER BY session, block; SELECT * FROM problem_digests ORDER BY id");
    const QString answerDigests = ask(digestsSql.section(QLatin1Char(';'), 0, 0));
    const QString problemDigests = ask(digestsSql.section(QLatin1Char(';'), 1));
    ASSERT_EQ(ask(QStringLiteral("PRAGMA user_version")), QStringLiteral("3"));

    // Read as it lies, to read only: never brought to this schema.
    Figures before;
    {
        HistoryStore store(file(), JournalStore::Access::ToRead);
        ASSERT_EQ(store.status(), Status::Ok);
        before = figuresOf(store);
        // Every session of a file without children is the first child's.
        store.setChild(1);
        EXPECT_EQ(figuresOf(store), before);
        store.setChild(2);
        EXPECT_TRUE(store.sessions().empty());
        EXPECT_TRUE(store.entryFacts(everFrom, everUntil).empty());
        EXPECT_TRUE(store.sessionTallies().empty());
        EXPECT_FALSE(store.hasSession(before.sessions.front().id));
        EXPECT_EQ(store.extent(), HistoryStore::Extent{});
    }
    ASSERT_EQ(ask(QStringLiteral("PRAGMA user_version")), QStringLiteral("3"));
    // What the fixture holds, so that a fixture that lost some of it is noticed.
    ASSERT_EQ(before.sessions.size(), 5u);
    EXPECT_EQ(before.everyEntry.size(), 95u);
    EXPECT_EQ(before.facts.size(), 95u);
    EXPECT_EQ(before.problemsOfSomeDays.size(), 24u);
    EXPECT_EQ(before.rangeChanges[2].size(), 1u);
    EXPECT_EQ(std::count_if(before.facts.begin(), before.facts.end(),
                            [](const EntryFacts &f) { return f.nothingTyped; }),
              15);
    EXPECT_EQ(std::count_if(
                  before.everyEntry.begin(), before.everyEntry.end(),
                  [](const JournalEntry &e) { return std::holds_alternative<SolvedProblem>(e); }),
              10);
    EXPECT_EQ(before.tallies.size(), 5u);
    EXPECT_EQ(before.fluencyThresholdMs, 2500);

    {
        HistoryStore store(file());
        ASSERT_EQ(store.status(), Status::Ok) << store.problem().toStdString();
        EXPECT_TRUE(store.canWrite());
        EXPECT_EQ(figuresOf(store), before);
        for (const JournalSession &session : store.sessions()) {
            EXPECT_EQ(session.child, 1) << session.id;
        }
        store.setChild(1);
        EXPECT_EQ(figuresOf(store), before);
        store.setChild(2);
        EXPECT_TRUE(store.sessions().empty());
        EXPECT_TRUE(store.entries(everFrom, everUntil).empty());
        EXPECT_TRUE(store.problemsDone(everFrom, everUntil).empty());
    }
    EXPECT_EQ(ask(QStringLiteral("PRAGMA user_version")), QStringLiteral("4"));
    EXPECT_EQ(ask(QStringLiteral("SELECT DISTINCT child FROM sessions")), QStringLiteral("1"));
    // The digests as the third schema's code packed them: not packed again, nor twice.
    EXPECT_EQ(ask(digestsSql.section(QLatin1Char(';'), 0, 0)), answerDigests);
    EXPECT_EQ(ask(digestsSql.section(QLatin1Char(';'), 1)), problemDigests);
    EXPECT_EQ(ask(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));

    // A session begun now is numbered after the fixture's, for the child it is told.
    {
        HistoryStore store(file());
        const auto session = store.beginSession(QDateTime::currentDateTime(), SessionCause::Reset,
                                                DrillRanges::defaults(), 2);
        ASSERT_TRUE(session);
        EXPECT_EQ(*session, before.sessions.back().id + 1);
        store.setChild(2);
        ASSERT_EQ(store.sessions().size(), 1u);
        EXPECT_EQ(store.sessions().front().child, 2);
    }
}

// This schema's file as a program of the third schema meets it, and as this one meets
// a newer one: read, as it is (every child's sessions), and never changed.
TEST_F(Migration, AFileOfANewerSchemaIsReadButNeverChanged) {
    Figures migrated;
    {
        HistoryStore store(file());
        ASSERT_TRUE(store.beginSession(QDateTime::currentDateTime(), SessionCause::Reset,
                                       DrillRanges::defaults(), 2));
        migrated = figuresOf(store);
    }
    ask(QStringLiteral("PRAGMA user_version = %1").arg(HistoryStore::schemaVersion + 1));
    const QByteArray before = hash();
    {
        HistoryStore store(file());
        EXPECT_EQ(store.status(), Status::NewerSchema);
        EXPECT_FALSE(store.canWrite());
        EXPECT_EQ(store.sessions(), migrated.sessions);
        EXPECT_EQ(store.entries(everFrom, everUntil), migrated.everyEntry);
        EXPECT_EQ(store.sessionTallies(), migrated.tallies);
        store.setChild(2);
        ASSERT_EQ(store.sessions().size(), 1u);
        EXPECT_FALSE(store.beginSession(QDateTime::currentDateTime(), SessionCause::Reset,
                                        DrillRanges::defaults(), 2));
        EXPECT_EQ(store.erase(2), Status::NewerSchema);
    }
    EXPECT_EQ(hash(), before);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
