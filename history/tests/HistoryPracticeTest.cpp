#include "HistoryStore.h"
#include "JournalSamples.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

using JournalSamples::morning;
using Status = HistoryStore::Status;
using Choice = HistoryStore::PracticeChoice;

// For the messages of failed comparisons.
void PrintTo(const Choice &c, std::ostream *out) {
    *out << "{" << (c.plan ? "plan" : "plain") << ", facts \"" << c.factSet.toStdString() << "\"}";
}

namespace {

// Each test gets a journal file in a folder of its own.
class PracticeJournal : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(data.isValid()); }

    QString file() const { return data.path() + QStringLiteral("/history.sqlite"); }

    // Runs sql on the file itself, past the store, with a connection of the test's own.
    void change(const QString &sql) const {
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
            db.setDatabaseName(file());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test"));
    }

    QByteArray hash() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    }

    QTemporaryDir data;
};

// ---- Each child's practice options ----

struct OptionsCase {
    const char *name;
    std::function<void(HistoryStore &)> set;
    int thresholdOfFirst;
    int thresholdOfSecond;
    Choice choiceOfFirst;
    Choice choiceOfSecond;
};

const Choice plain;
const Choice planOverSevens{.plan = true, .factSet = QStringLiteral("table multiply 7")};

const std::vector<OptionsCase> optionsCases = {
    {"nothing set: the defaults, plain drill for all", [](HistoryStore &) {}, 3000, 3000, plain,
     plain},
    {"the account's threshold is the first child's and the others' until set",
     [](HistoryStore &s) { ASSERT_EQ(s.setFluencyThresholdMs(2500), Status::Ok); }, 2500, 2500,
     plain, plain},
    {"the first child's threshold is the account's",
     [](HistoryStore &s) { ASSERT_EQ(s.setFluencyThresholdMs(1, 2200), Status::Ok); }, 2200, 2200,
     plain, plain},
    {"a second child's threshold is its own",
     [](HistoryStore &s) {
         ASSERT_EQ(s.setFluencyThresholdMs(2500), Status::Ok);
         ASSERT_EQ(s.setFluencyThresholdMs(2, 4000), Status::Ok);
     },
     2500, 4000, plain, plain},
    {"a second child's threshold stays when the account's changes",
     [](HistoryStore &s) {
         ASSERT_EQ(s.setFluencyThresholdMs(2, 4000), Status::Ok);
         ASSERT_EQ(s.setFluencyThresholdMs(1, 1800), Status::Ok);
     },
     1800, 4000, plain, plain},
    {"a plan for one child leaves the other's plain drill",
     [](HistoryStore &s) { ASSERT_EQ(s.setPracticeChoice(2, planOverSevens), Status::Ok); }, 3000,
     3000, plain, planOverSevens},
    {"a plan switched off again keeps its fact set",
     [](HistoryStore &s) {
         ASSERT_EQ(s.setPracticeChoice(1, planOverSevens), Status::Ok);
         ASSERT_EQ(s.setPracticeChoice(1, {.plan = false, .factSet = planOverSevens.factSet}),
                   Status::Ok);
     },
     3000, 3000, Choice{.plan = false, .factSet = planOverSevens.factSet}, plain},
    {"a plan over every fact",
     [](HistoryStore &s) {
         ASSERT_EQ(s.setPracticeChoice(1, planOverSevens), Status::Ok);
         ASSERT_EQ(s.setPracticeChoice(1, {.plan = true, .factSet = {}}), Status::Ok);
     },
     3000, 3000, Choice{.plan = true, .factSet = {}}, plain},
};

TEST_F(PracticeJournal, EachChildKeepsItsOwnThresholdAndPracticeChoice) {
    for (const OptionsCase &c : optionsCases) {
        QFile::remove(file());
        {
            HistoryStore store(file());
            c.set(store);
            // As set, and as read by a store opened anew, to write or to read only.
            EXPECT_EQ(store.fluencyThresholdMs(1), c.thresholdOfFirst) << c.name;
        }
        for (const auto access : {HistoryStore::Access::ToWrite, HistoryStore::Access::ToRead}) {
            HistoryStore store(file(), access);
            EXPECT_EQ(store.fluencyThresholdMs(), c.thresholdOfFirst) << c.name;
            EXPECT_EQ(store.fluencyThresholdMs(1), c.thresholdOfFirst) << c.name;
            EXPECT_EQ(store.fluencyThresholdMs(2), c.thresholdOfSecond) << c.name;
            EXPECT_EQ(store.practiceChoice(1), c.choiceOfFirst) << c.name;
            EXPECT_EQ(store.practiceChoice(2), c.choiceOfSecond) << c.name;
            // A third child has set nothing: the account's threshold, plain drill.
            EXPECT_EQ(store.fluencyThresholdMs(3), c.thresholdOfFirst) << c.name;
            EXPECT_EQ(store.practiceChoice(3), plain) << c.name;
            EXPECT_EQ(store.status(), Status::Ok) << c.name;
        }
    }
}

TEST_F(PracticeJournal, AStoreThatMayNotWriteRefusesTheOptionsAndLeavesTheFile) {
    {
        HistoryStore store(file());
        ASSERT_EQ(store.setFluencyThresholdMs(2, 4000), Status::Ok);
        ASSERT_EQ(store.setPracticeChoice(2, planOverSevens), Status::Ok);
    }
    const auto refuses = [&](HistoryStore &store, const char *name) {
        EXPECT_NE(store.setFluencyThresholdMs(2, 1000), Status::Ok) << name;
        EXPECT_NE(store.setPracticeChoice(2, plain), Status::Ok) << name;
        EXPECT_NE(store.setPracticeChoice(1, planOverSevens), Status::Ok) << name;
        EXPECT_EQ(store.fluencyThresholdMs(2), 4000) << name;
        EXPECT_EQ(store.practiceChoice(2), planOverSevens) << name;
        EXPECT_EQ(store.practiceChoice(1), plain) << name;
    };
    const QByteArray before = hash();
    {
        HistoryStore store(file(), HistoryStore::Access::ToRead);
        EXPECT_EQ(store.setPracticeChoice(2, plain), Status::ReadOnly);
        refuses(store, "opened to read only");
    }
    EXPECT_EQ(hash(), before);

    change(QStringLiteral("PRAGMA user_version = %1").arg(HistoryStore::schemaVersion + 1));
    const QByteArray newer = hash();
    {
        HistoryStore store(file());
        ASSERT_EQ(store.status(), Status::NewerSchema);
        EXPECT_EQ(store.setFluencyThresholdMs(2, 1000), Status::NewerSchema);
        EXPECT_EQ(store.setPracticeChoice(2, plain), Status::NewerSchema);
        refuses(store, "of a newer schema");
    }
    EXPECT_EQ(hash(), newer);
}

TEST_F(PracticeJournal, AThresholdThatIsNoNumberReadsAsTheOneItFallsBackTo) {
    {
        HistoryStore store(file());
        ASSERT_EQ(store.setFluencyThresholdMs(2600), Status::Ok);
        ASSERT_EQ(store.setFluencyThresholdMs(2, 4000), Status::Ok);
    }
    change(QStringLiteral("UPDATE options SET value = 'slow' WHERE name LIKE '%.child.2'"));
    HistoryStore store(file());
    EXPECT_EQ(store.fluencyThresholdMs(2), 2600);
    change(QStringLiteral("UPDATE options SET value = '' WHERE name = 'fluency_threshold_ms'"));
    EXPECT_EQ(store.fluencyThresholdMs(2), HistoryStore::defaultFluencyThresholdMs);
    EXPECT_EQ(store.fluencyThresholdMs(1), HistoryStore::defaultFluencyThresholdMs);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(historyApplicationName);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
