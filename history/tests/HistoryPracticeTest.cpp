/*
 * Tests what a journal file keeps per child: the fluency threshold and practice choice, and the
 * list of tries a practice plan works from. The fixture gives a test its own folder, and the tests
 * write through one HistoryStore, close it, and read back through a new one, so that what is
 * compared has come from the file and not from memory. Where a store must leave the file alone,
 * its raw bytes are compared before and after. States a store does not write itself, such as a
 * newer schema version or a malformed option, are made over a separate SQL connection.
 */
#include "HistoryStore.h"
#include "JournalSamples.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include <atomic>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

using JournalSamples::morning;
using Status = HistoryStore::Status;
using Choice = HistoryStore::PracticeChoice;

// For the messages of failed comparisons.
void PrintTo(const Choice &c, std::ostream *out) {
    *out << "{" << (c.plan ? "plan" : "plain") << ", facts \"" << c.factSet.toStdString() << "\"}";
}

// Stands outside the unnamed namespace because GoogleTest finds PrintTo through the namespace of
// the argument's type, and that lookup would not see it inside. The correct flag is looked at
// before the solved one, so a try with both set would print as right.
void PrintTo(const PracticeTry &t, std::ostream *out) {
    *out << "{" << static_cast<int>(t.fact.op) << ": " << t.fact.first << ", " << t.fact.second
         << (t.correct  ? " right"
             : t.solved ? " solved"
                        : " wrong")
         << ", think " << (t.thinkMs ? std::to_string(*t.thinkMs) : std::string("none")) << ", at "
         << t.atUtcMs << " ms, day " << t.localDay << "}";
}

namespace {

// Each test gets a journal file in a folder of its own.
class PracticeJournal : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on without its
    // folder.
    void SetUp() override { ASSERT_TRUE(data.isValid()); }

    QString file() const { return data.path() + QStringLiteral("/history.sqlite"); }

    // Runs sql on the file itself, past the store, with a connection of the test's own.
    void change(const QString &sql) const {
        {
            // The connection and the query live in a block of their own because Qt wants every
            // object using a connection gone before removeDatabase is called on its name. The name
            // can then be used again by the next call.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
            db.setDatabaseName(file());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test"));
    }

    // The file's bytes as they lie.
    QByteArray bytes() const {
        QFile f(file());
        // A file that cannot be opened reads as no bytes at all.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Removes the folder when the fixture is destroyed, which is after the stores local to a test
    // body have closed their files.
    QTemporaryDir data;
};

// ---- Each child's practice options ----

struct OptionsCase {
    const char *name;
    // Returns nothing because the ASSERT macros used in these lambdas need a void function. A
    // failed one leaves only the lambda, and the case's comparisons still run.
    std::function<void(HistoryStore &)> set;
    int thresholdOfFirst;
    int thresholdOfSecond;
    Choice choiceOfFirst;
    Choice choiceOfSecond;
};

const Choice plain;
// Defined before the table below, which copies it while being built: objects at this level are
// initialised in the order they stand in.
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
         // The reverse order of the case before: child 2 has its 4000 first, and the later 1800
         // must not overwrite it. A child without a value of its own, such as child 3, follows to
         // 1800.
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
         // A fact set is stored first so that the empty one has something to replace. If an empty
         // set were taken as no change, the sevens would still be read back.
         ASSERT_EQ(s.setPracticeChoice(1, planOverSevens), Status::Ok);
         ASSERT_EQ(s.setPracticeChoice(1, {.plan = true, .factSet = {}}), Status::Ok);
     },
     3000, 3000, Choice{.plan = true, .factSet = {}}, plain},
};

TEST_F(PracticeJournal, EachChildKeepsItsOwnThresholdAndPracticeChoice) {
    for (const OptionsCase &c : optionsCases) {
        // Each case starts without a file, or options of the case before would leak into it. The
        // result is ignored, as there is nothing to remove on the first round.
        QFile::remove(file());
        {
            HistoryStore store(file());
            c.set(store);
            // As set, and as read by a store opened anew, to write or to read only.
            EXPECT_EQ(store.fluencyThresholdMs(1), c.thresholdOfFirst) << c.name;
        }
        for (const auto access : {HistoryStore::Access::ToWrite, HistoryStore::Access::ToRead}) {
            HistoryStore store(file(), access);
            // The call without a child must agree with the one for child 1, since the account's
            // threshold and the first child's are the same value.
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
    // Shared by both kinds of refusal, so it asks only for a status other than Ok; the callers
    // check the exact one. The values offered differ from those stored, 1000 against 4000 for
    // instance, so a write that slipped through would show in the reads that follow.
    const auto refuses = [&](HistoryStore &store, const char *name) {
        EXPECT_NE(store.setFluencyThresholdMs(2, 1000), Status::Ok) << name;
        EXPECT_NE(store.setPracticeChoice(2, plain), Status::Ok) << name;
        EXPECT_NE(store.setPracticeChoice(1, planOverSevens), Status::Ok) << name;
        EXPECT_EQ(store.fluencyThresholdMs(2), 4000) << name;
        EXPECT_EQ(store.practiceChoice(2), planOverSevens) << name;
        EXPECT_EQ(store.practiceChoice(1), plain) << name;
    };
    const QByteArray before = bytes();
    {
        HistoryStore store(file(), HistoryStore::Access::ToRead);
        EXPECT_EQ(store.setPracticeChoice(2, plain), Status::ReadOnly);
        refuses(store, "opened to read only");
    }
    EXPECT_EQ(bytes(), before);

    change(QStringLiteral("PRAGMA user_version = %1").arg(HistoryStore::schemaVersion + 1));
    // Taken anew because raising the version has itself changed the file.
    const QByteArray newer = bytes();
    {
        HistoryStore store(file());
        ASSERT_EQ(store.status(), Status::NewerSchema);
        EXPECT_EQ(store.setFluencyThresholdMs(2, 1000), Status::NewerSchema);
        EXPECT_EQ(store.setPracticeChoice(2, plain), Status::NewerSchema);
        refuses(store, "of a newer schema");
    }
    EXPECT_EQ(bytes(), newer);
}

TEST_F(PracticeJournal, AThresholdThatIsNoNumberReadsAsTheOneItFallsBackTo) {
    {
        HistoryStore store(file());
        ASSERT_EQ(store.setFluencyThresholdMs(2600), Status::Ok);
        ASSERT_EQ(store.setFluencyThresholdMs(2, 4000), Status::Ok);
    }
    change(QStringLiteral("UPDATE options SET value = 'slow' WHERE name LIKE '%.child.2'"));
    // Stays open across the second change, so the expectations after it also require that a
    // threshold is read from the file at each call and not remembered.
    HistoryStore store(file());
    EXPECT_EQ(store.fluencyThresholdMs(2), 2600);
    change(QStringLiteral("UPDATE options SET value = '' WHERE name = 'fluency_threshold_ms'"));
    // Falls back twice: child 2's own value is still 'slow', and the account's is now empty, which
    // leaves the default.
    EXPECT_EQ(store.fluencyThresholdMs(2), HistoryStore::defaultFluencyThresholdMs);
    EXPECT_EQ(store.fluencyThresholdMs(1), HistoryStore::defaultFluencyThresholdMs);
}

// ---- A child's tries, for a practice plan ----

// The sample answer, to num1 op num2 drawn as drawnAs, typed at `at`.
JudgedAnswer judged(std::int64_t session, const QDateTime &at, OpType op, OpType drawnAs,
                    std::int16_t num1, std::int16_t num2, const char *typed,
                    std::optional<std::int64_t> thinkMs) {
    JudgedAnswer a = JournalSamples::answer(session, 0);
    a.at = at;
    a.op = op;
    a.drawnAs = drawnAs;
    a.num1 = num1;
    a.num2 = num2;
    a.typed = QString::fromLatin1(typed);
    a.expected = resultOf(op, num1, num2);
    // An empty text converts to 0, so it is wrong for 7 - 3 but correct for 0 + 0. The entry made
    // before the first problem is therefore left out of the tries for what it was drawn as, not
    // for its verdict.
    a.verdict = a.typed.toInt() == a.expected ? Verdict::Correct : Verdict::Wrong;
    a.thinkMs = thinkMs;
    return a;
}

// Solve pressed at `at` on num1 op num2, drawn as drawnAs.
SolvedProblem solvedAt(std::int64_t session, const QDateTime &at, OpType op, std::int16_t num1,
                       std::int16_t num2, OpType drawnAs) {
    // Built by way of judged so that the expected result and the clock are filled in alike; the
    // empty text and its verdict are dropped. Note that drawnAs comes last here but before the
    // numbers in judged.
    const JudgedAnswer a = judged(session, at, op, drawnAs, num1, num2, "", std::nullopt);
    return {a.session, a.at, a.op, a.drawnAs, a.num1, a.num2, a.expected, a.clock};
}

// The day is taken from the time's own offset while the instant is in UTC, so the two can name
// different dates.
PracticeTry tryAt(const QDateTime &at, FactKey fact, bool correct, bool solved,
                  std::optional<std::int64_t> thinkMs) {
    return {.fact = fact,
            .correct = correct,
            .solved = solved,
            .thinkMs = thinkMs,
            .atUtcMs = at.toMSecsSinceEpoch(),
            .localDay = at.date().toJulianDay()};
}

TEST_F(PracticeJournal, EachChildsTriesComeOldestFirstAsFactsLeavingOutWhatIsNoTry) {
    // Just after midnight at UTC+01:00: the local day is the 22nd, the UTC one the 21st.
    const QDateTime night(QDate(2026, 12, 22), QTime(0, 30), QTimeZone(3600));
    const QDateTime earlier = night.addSecs(-60);
    HistoryStore store(file());
    const auto first =
        store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults(), 1);
    const auto second =
        store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults(), 2);
    ASSERT_TRUE(first && second);
    const auto write = [&](const JournalEntry &entry) {
        ASSERT_EQ(std::visit(
                      [&](const auto &e) {
                          // The visitor is compiled for each type an entry can hold, and the
                          // branch chosen at compile time keeps one type from being passed to the
                          // other's record function.
                          if constexpr (std::is_same_v<std::decay_t<decltype(e)>, JudgedAnswer>) {
                              return store.recordAnswer(e);
                          } else {
                              return store.recordSolve(e);
                          }
                      },
                      entry),
                  Status::Ok);
    };
    // The first child's, in the order written.
    write(judged(*first, morning(1), OpType::Add, OpType::Add, 3, 8, "11", 900));
    write(judged(*first, morning(2), OpType::Minus, OpType::Minus, 7, 3, "5", 2400));
    write(judged(*first, morning(3), OpType::Minus, OpType::Minus, 7, 3, "", std::nullopt));
    write(solvedAt(*first, morning(4), OpType::Minus, 7, 3, OpType::Minus));
    // Judged after the operation was changed under the problem: no try at a fact.
    write(judged(*first, morning(5), OpType::Add, OpType::Minus, 9, 4, "13", 700));
    write(solvedAt(*first, morning(6), OpType::Multi, 9, 4, OpType::Multi));
    // Enter before the first problem: the 0 + 0 the game judges.
    write(judged(*first, morning(7), OpType::Add, OpType::None, 0, 0, "", std::nullopt));
    // Written last, happened first (the clock was put back).
    write(judged(*first, night, OpType::Multi, OpType::Multi, 4, 9, "36", 1200));
    write(judged(*first, earlier, OpType::Multi, OpType::Multi, 9, 4, "35", 3100));
    // The second child's.
    write(judged(*second, morning(8), OpType::Multi, OpType::Multi, 6, 7, "42", 1500));
    // Drawn as a multiplication but solved as an addition, so it is left out just as a judged
    // answer with a changed operation is.
    write(solvedAt(*second, morning(9), OpType::Add, 6, 7, OpType::Multi));

    // Seven of the nine entries written: those of morning(5) and morning(7) are missing, and the
    // two written last come first. The larger number leads in a sum or product, so 3 + 8 becomes
    // 8, 3, and both 4 x 9 and 9 x 4 become the fact 9, 4.
    const std::vector<PracticeTry> firstTries = {
        tryAt(earlier, {OpType::Multi, 9, 4}, false, false, 3100),
        tryAt(night, {OpType::Multi, 9, 4}, true, false, 1200),
        tryAt(morning(1), {OpType::Add, 8, 3}, true, false, 900),
        tryAt(morning(2), {OpType::Minus, 7, 3}, false, false, 2400),
        tryAt(morning(3), {OpType::Minus, 7, 3}, false, false, std::nullopt),
        tryAt(morning(4), {OpType::Minus, 7, 3}, false, true, std::nullopt),
        tryAt(morning(6), {OpType::Multi, 9, 4}, false, true, std::nullopt),
    };
    const std::vector<PracticeTry> secondTries = {
        tryAt(morning(8), {OpType::Multi, 7, 6}, true, false, 1500),
    };
    // Checks the expected value itself: 00:29 at UTC+01:00 is 23:29 UTC on the 21st, yet the try
    // must count for the 22nd.
    EXPECT_EQ(firstTries[0].localDay, QDate(2026, 12, 22).toJulianDay());
    store.setChild(2); // no part in it
    EXPECT_EQ(store.practiceTries(1), firstTries);
    EXPECT_EQ(store.practiceTries(2), secondTries);
    EXPECT_TRUE(store.practiceTries(3).empty());
    // An empty list alone could also mean a failed read; the status shows that child 3 simply has
    // no tries.
    EXPECT_EQ(store.status(), Status::Ok);
    // The same through the interface the game uses, on a store opened to read only.
    HistoryStore reader(file(), HistoryStore::Access::ToRead);
    JournalStore &journal = reader;
    std::atomic<bool> stop{false};
    EXPECT_EQ(journal.practiceTries(1, stop), firstTries);
    EXPECT_EQ(journal.practiceTries(2, stop), secondTries);
    // Stopped: nothing more is read.
    stop = true;
    EXPECT_TRUE(journal.practiceTries(1, stop).empty());
}

TEST_F(PracticeJournal, AJournalThatCannotBeReadGivesNoTriesAndSaysWhy) {
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Not a database, as SQLite files begin with a fixed header. The block closes the file, so
        // the bytes are written out before the store opens it.
        f.write(QByteArray(8192, 'x'));
    }
    HistoryStore reader(file(), HistoryStore::Access::ToRead);
    EXPECT_TRUE(reader.practiceTries(1).empty());
    EXPECT_NE(reader.status(), Status::Ok);
    // The options still answer after the failed read, with the values of a child that has set
    // nothing.
    EXPECT_EQ(reader.practiceChoice(1), plain);
    EXPECT_EQ(reader.fluencyThresholdMs(1), HistoryStore::defaultFluencyThresholdMs);
    // A missing file: nothing kept yet, and nothing made.
    HistoryStore none(data.path() + QStringLiteral("/none.sqlite"), HistoryStore::Access::ToRead);
    EXPECT_TRUE(none.practiceTries(1).empty());
    // SQLite creates a missing file when opened in its usual mode, so reading must not leave one
    // behind.
    EXPECT_FALSE(QFile::exists(data.path() + QStringLiteral("/none.sqlite")));
}

} // namespace

int main(int argc, char **argv) {
    // Must exist before the tests open a database, because Qt uses the application object to find
    // its plugins, the SQL drivers among them.
    const QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
